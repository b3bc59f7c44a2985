/*
 * Builds the editor of a table record from four tabs: its own fields, its user-defined columns,
 * its views and its dashboards. The column list is wired to AddColumn and EditColumn, which work
 * on the stored records and then reload the list. The dashboards do not follow the record by
 * themselves; ShowDashboards passes it on whenever RecordChanged is emitted.
 */
#include "features/catalogues/TableMainView.h"

#include "controls/editor/RelatedList.h"
#include "controls/editor/dialogs/CustomColumnDialog.h"
#include "controls/list/RecordListView.h"
#include "controls/list/nListView.h"
#include "features/catalogues/TableMainRelationView.h"
#include "features/dashboards/TableMainDashboards.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

// These names are the choices offered for TableObject on the first tab.
const QStringList ManagedTables{"KorvaneAbsence", "KorvaneActivity",  "KorvaneCampaign",  "KorvaneCategory",
                                "KorvaneCompany", "KorvaneCustomer",  "KorvaneDirectory", "KorvaneEmployee",
                                "KorvaneExport",  "KorvaneForms",     "KorvaneGroup",     "KorvaneOpportunity",
                                "KorvaneOrders",  "KorvaneOrderItem", "KorvanePerson",    "KorvaneQualification",
                                "KorvaneUser"};

} // namespace

// The two lists given to ForColumns are matched by position, so "ColumnType" is headed "Typ". A
// column added to one needs its caption at the same place in the other.
TableMainView::TableMainView()
    : m_columns((new RelatedList(&KorvaneTableAdditionalFields::TableMainId, "TABLEMAINVIEW.DETAILVIEW"))
                    ->Showing(DefaultTemplates::ForColumns({"Id", "ColumnName", "ColumnType", "ColumnHeader"},
                                                           {"Nr.", "Spalte", "Typ", "Beschriftung"}))),
      m_dashboards(new TableMainDashboards)
{
    AddTab("Tabelle",
           Form{Section("Tabelle"),
                TextChoiceField(&R::TableObject, ManagedTables).Named("listboxObjectNames").Caption("Tabellenobjekt"),
                Field(&R::Description), Switch(&R::LogChanges).Caption("Änderungen protokollieren")});
    m_columns->List()->SetHeader("Benutzerdefinierte Spalten");
    m_columns->List()->SetAddButtonVisible(true);
    m_columns->List()->View()->State()->SetEmptyText("view_column", "Keine benutzerdefinierten Spalten");
    connect(m_columns->List(), &nListView::AddRecord, this, &TableMainView::AddColumn);
    connect(m_columns->List()->View(), &RecordListView::RowActivated, this, &TableMainView::EditColumn);
    AddTab("Spalten", m_columns);
    AddTab("Sichten", new TableMainRelationView);
    AddTab("Dashboards", m_dashboards);
    connect(this, &RecordEditor::RecordChanged, this, &TableMainView::ShowDashboards);
}

void TableMainView::ShowDashboards()
{
    // Without a current record the dashboards are not touched. TableName is set first, so that it
    // is already in place when Initialize runs.
    if (const auto table = Current()) {
        m_dashboards->TableName = table->TableObject;
        m_dashboards->Initialize(table->Id);
    }
}

Handler TableMainView::AddColumn()
{
    const auto table = Current();
    if (!table)
        co_return;
    // The column is stored straight away under a placeholder name and type, and is renamed
    // afterwards through EditColumn. There is no dialog before the insert.
    const auto column = std::make_shared<KorvaneTableAdditionalFields>();
    column->TableMainId = table->Id;
    column->ColumnName = "neueSpalte";
    column->ColumnType = "VARCHAR";
    co_await column->Insert();
    co_await m_columns->Reload();
}

Handler TableMainView::EditColumn()
{
    const auto column = std::dynamic_pointer_cast<KorvaneTableAdditionalFields>(m_columns->List()->View()->Current());
    // The cast gives null when no row is current or the row is of another type; the && then stops
    // before a dialog is created. The list is read again only if the dialog returns true.
    if (column && co_await (new CustomColumnDialog(column))->ShowAsync())
        co_await m_columns->Reload();
}

} // namespace korvane
