/*
 * Lists a related table and reports the records picked there as one string of ids. SetTableName
 * empties the list, refuses tables that are unknown or not meant to be listed, and otherwise loads
 * all records. The button and the activation of a row share one way out, TakeRecordAndGo.
 */
#include "controls/filters/FlyoutContentRelation.h"

#include "controls/list/RecordListView.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

#include <QPushButton>
#include <QSet>

namespace korvane {
namespace {

/// The related tables small enough to be listed whole. Customers and service objects are typed by number.
bool IsListed(const QString& tableName)
{
    static const QSet<QString> listed{"KorvaneWorkingTime", "KorvaneCalendar",  "KorvaneServiceRegion",
                                      "KorvaneEmployee",    "KorvaneCompany",   "KorvaneQualification",
                                      "KorvaneOrderType",   "KorvaneOrderState"};
    return listed.contains(tableName);
}

} // namespace

FlyoutContentRelation::FlyoutContentRelation() : m_list(new RecordListView("listview"))
{
    setObjectName("flyoutContentRelation");
    auto* ok = ui::OnCommand(ui::PrimaryButton("btnOk", "Übernehmen"), this, &FlyoutContentRelation::TakeRecordAndGo);
    auto* cancel = ui::OnClick(ui::Button("btnCancel", "Abbrechen"), this, &FlyoutContentRelation::CancelPressed);
    ui::Column{ui::Grow(m_list), ui::Row{ui::Stretch(), ok, cancel}}.AttachTo(this);
    connect(m_list, &RecordListView::RowActivated, this, &FlyoutContentRelation::TakeRecordAndGo);
}

void FlyoutContentRelation::SetMultiSelect(bool multiple)
{
    m_list->setSelectionMode(multiple ? QListView::MultiSelection : QListView::SingleSelection);
}

Handler FlyoutContentRelation::SetTableName(QString tableName)
{
    co_await m_load.Begin();
    // The old rows go before the table is checked, so a refused name cannot leave another table's
    // ids to be picked.
    m_list->SetRecords({});
    const TableInfo* table = FindTable(tableName);
    if (!table || !IsListed(tableName)) {
        m_list->State()->SetEmptyText("pin", "Zu viele Einträge zum Auswählen",
                                      "Geben Sie die Nummer im Wertefeld ein.");
        co_return;
    }
    // Lives until the coroutine ends, so the list is marked busy during the read; the refusal
    // above returns before it.
    const BusyScope busy(m_list->State());
    // The templates depend on the table, which can differ from call to call.
    m_list->SetTemplates(DefaultTemplates::ForList(*table));
    const auto records = co_await Table::Select(*table);
    m_list->SetRecords(records);
}

// Selected ids 4 and 9 go out as "4|9", the form that an IN condition's value has elsewhere. With
// nothing selected no signal is sent.
void FlyoutContentRelation::TakeRecordAndGo()
{
    QStringList ids;
    for (const int id : m_list->SelectedIds())
        ids << QString::number(id);
    if (!ids.isEmpty())
        emit MultiOkPressed(ids.join(u'|'));
}

} // namespace korvane
