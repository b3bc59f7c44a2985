/*
 * Builds a two-level editor: the dashboards of one managed table, and the content items of the
 * picked dashboard. Control runs downwards: the host's Initialize fills the dashboard list, a
 * selection there hands id and table name to the content widget, and a selection in that widget
 * binds one item to its form. Each widget holds the record being edited in a shared pointer, and
 * while that is null the save methods do nothing. TableName has to be set before a dashboard is
 * picked, since it is handed on at that moment.
 */
#include "features/dashboards/TableMainDashboards.h"

#include "controls/editor/FieldBinding.h"
#include "controls/editor/Fields.h"
#include "controls/editor/RecordSaver.h"
#include "controls/inputs/SelectBoxString.h"
#include "core/Error.h"
#include "features/dashboards/ViewChooser.h"
#include "store/tables/exports/KorvaneTableMainDashboardItem.h"
#include "store/tables/exports/KorvaneTableMainDashboardMain.h"
#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/ValueTable.h"

#include <QComboBox>

namespace korvane {
namespace {

using M = KorvaneTableMainDashboardMain;
using I = KorvaneTableMainDashboardItem;

// Shows the stored name without picking it; a name that is not offered leaves the choice as it was.
void ShowChoice(QComboBox* box, const QString& text)
{
    if (text.isEmpty())
        return;
    const int found = box->findText(text);
    if (found >= 0)
        box->setCurrentIndex(found);
}

} // namespace

TableMainDashboardsContent::TableMainDashboardsContent()
    : m_list(new ValueTable<KorvaneTableMainDashboardItemPtr>("listViewContent")),
      m_form(new QWidget),
      m_fieldName(ui::ComboBox("comboFieldName", {})),
      m_viewFieldName(ui::ComboBox("comboViewFieldName", {}))
{
    m_list->SetColumns(
        {{.title = "Inhalt", .text = [](const KorvaneTableMainDashboardItemPtr& item) { return item->ContentName; }}});
    m_list->SetKey([](const KorvaneTableMainDashboardItemPtr& item) { return item->Id; });
    m_list->SetUnsaved([](const KorvaneTableMainDashboardItemPtr& item) { return RecordSaver::IsUnsaved(*item); });
    m_list->SetEmptyText("widgets", "Noch keine Inhalte");
    ui::Column{Form{Field(&I::ContentName).Caption("Name"),
                    NumberField(&I::RowSpan).Caption("Zeilen"),
                    NumberField(&I::ColumnSpan).Caption("Spalten"),
                    TextChoiceField(&I::RelationTableName).Caption("Sicht").Named("selectViewName").Keep(m_viewName),
                    {"Feld der Tabelle", m_fieldName},
                    {"Feld der Sicht", m_viewFieldName},
                    Field(&I::FieldCategoryAxis).Caption("Kategorieachse").Named("categoryAxis"),
                    Field(&I::FieldNumericalAxis).Caption("Werteachse").Named("numericalAxis")},
               ui::Row{ui::OnCommand(ui::Button("btnContentSave", "Speichern", "save"), this,
                                     &TableMainDashboardsContent::Save),
                       ui::Stretch()},
               ui::Stretch()}
        .AttachTo(m_form);
    m_form->setObjectName("gridContent");
    // There is no item to edit yet; ShowSelected enables the form with the first one.
    m_form->setEnabled(false);
    QPushButton* add = ui::OnClick(ui::Button("btnContentAdd", "Neu", "add"), this, &TableMainDashboardsContent::Add);
    ui::Row{ui::Column{add, ui::Grow(m_list)}, ui::Grow(m_form)}.AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &TableMainDashboardsContent::ShowSelected);
    // m_viewName is null until the form above has been built and Keep has filled it, so this
    // connection has to come after it.
    connect(m_viewName, &SelectBoxString::Changed, this, &TableMainDashboardsContent::SaveView);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex. Filling the
    // boxes and showing stored names through ShowChoice therefore writes nothing back.
    connect(m_fieldName, &QComboBox::activated, this, [this] { SaveField(m_fieldName); });
    connect(m_viewFieldName, &QComboBox::activated, this, [this] { SaveField(m_viewFieldName); });
}

Guarded<> TableMainDashboardsContent::Initialize()
{
    // A catch handler cannot contain co_await, so the text is carried out of it and told
    // afterwards.
    QString failure;
    try {
        // If this read fails, the field box keeps its former entries, because it is cleared only
        // after the views have arrived.
        ViewChooser::Offer(m_viewName, co_await ViewChooser::ViewNames());
        m_fieldName->clear();
        m_fieldName->addItems(co_await ViewChooser::ColumnNames(TableName));
    } catch (const Error& error) {
        failure = MessageOf(error);
    }
    if (!failure.isEmpty())
        co_await ui::Tell(failure, "ich bekomme die Views nicht!");
}

// Reads the items of the dashboard that MainDashboardID names once both waits are over, which need
// not be the one set when the call was made. The wait for RecordSaver comes before the read, so
// that saves under way are finished when the rows are fetched.
Guarded<> TableMainDashboardsContent::Refresh()
{
    co_await m_load.Begin();
    co_await RecordSaver::WhenIdle();
    m_list->SetRows(co_await Table::Select<I>(Where(&I::DashboardMainId, MainDashboardID)));
}

// The name is taken by value, since a reference could dangle while the coroutine is suspended. An
// empty name leaves the box empty, as ColumnNames then answers no names.
Guarded<> TableMainDashboardsContent::FillViewFieldNames(QString relationTableName)
{
    m_viewFieldName->clear();
    m_viewFieldName->addItems(co_await ViewChooser::ColumnNames(relationTableName));
}

// The zero id stops Add, and the null item stops Save, SaveView and SaveField, so that nothing
// more is written for the former dashboard.
void TableMainDashboardsContent::Clear()
{
    MainDashboardID = 0;
    m_item = nullptr;
    FieldBinding::UnbindAll(m_form);
    m_viewFieldName->clear();
    m_list->SetRows({});
}

Guarded<> TableMainDashboardsContent::Add()
{
    if (MainDashboardID == 0)
        co_return;
    auto item = std::make_shared<I>();
    item->DashboardMainId = MainDashboardID;
    item->ContentName = "neuer Inhalt";
    // The row is inserted first and the list read afterwards, so that the new item arrives with
    // the rows from the store.
    co_await item->Insert();
    co_await Refresh();
}

Guarded<> TableMainDashboardsContent::Save()
{
    if (!m_item)
        co_return;
    // Moves what is typed in the form into the record; without it the save could miss the last
    // edit.
    FieldBinding::CommitAll(m_form);
    co_await RecordSaver::Save(m_item);
    m_list->Refresh();
}

Guarded<> TableMainDashboardsContent::ShowSelected()
{
    // Without a current row nothing changes: the item shown last stays bound.
    const std::optional<KorvaneTableMainDashboardItemPtr> item = m_list->Current();
    if (!item)
        co_return;
    // The columns of the item's view are filled in before the stored names are shown, because
    // ShowChoice can pick only a name that the box already offers.
    co_await FillViewFieldNames((*item)->RelationTableName);
    ShowChoice(m_fieldName, (*item)->FieldName);
    ShowChoice(m_viewFieldName, (*item)->ViewFieldName);
    m_item = *item;
    FieldBinding::BindAll(m_form, m_item);
    m_form->setEnabled(true);
}

Guarded<> TableMainDashboardsContent::SaveView()
{
    if (!m_item)
        co_return;
    // A local pointer keeps the same record through both awaits, even if another selection
    // replaces m_item meanwhile.
    const KorvaneTableMainDashboardItemPtr item = m_item;
    co_await item->SaveColumns({&I::RelationTableName});
    co_await FillViewFieldNames(item->RelationTableName);
}

Guarded<> TableMainDashboardsContent::SaveField(QComboBox* box)
{
    if (!m_item)
        co_return;
    // The two field boxes stand in the form as plain widgets without a record field, so the picked
    // text is passed on here. The box decides the column: m_fieldName writes FieldName, the other
    // one ViewFieldName.
    if (box == m_fieldName)
        co_await m_item->SaveValues({{&I::FieldName, box->currentText()}});
    else
        co_await m_item->SaveValues({{&I::ViewFieldName, box->currentText()}});
}

TableMainDashboards::TableMainDashboards()
    : m_list(new ValueTable<KorvaneTableMainDashboardMainPtr>("listViewRelation")),
      m_detail(new QWidget),
      m_content(new TableMainDashboardsContent)
{
    setObjectName("tableMainDashboards");
    m_content->setObjectName("tableMainDashboardsContent");
    m_list->SetColumns({{.title = "Dashboard",
                         .text = [](const KorvaneTableMainDashboardMainPtr& main) { return main->DashboardName; }}});
    m_list->SetKey([](const KorvaneTableMainDashboardMainPtr& main) { return main->Id; });
    m_list->SetUnsaved([](const KorvaneTableMainDashboardMainPtr& main) { return RecordSaver::IsUnsaved(*main); });
    m_list->SetEmptyText("dashboard", "Noch keine Dashboards");
    ui::Column{
        Form{Field(&M::DashboardName).Caption("Name")},
        ui::Row{ui::OnCommand(ui::PrimaryButton("btnSave", "Speichern", "save"), this, &TableMainDashboards::Save),
                ui::Stretch()}}
        .AttachTo(m_detail);
    m_detail->setObjectName("gridDetail");
    m_detail->setEnabled(false);
    QPushButton* add = ui::OnClick(ui::Button("btnRelationAdd", "Neu", "add"), this, &TableMainDashboards::Add);
    ui::Row{ui::Column{add, ui::Grow(m_list)}, ui::Grow(ui::Column{m_detail, ui::Grow(m_content)}.ToWidget())}
        .Margins(theme::Gap)
        .AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &TableMainDashboards::ShowSelected);
}

Guarded<> TableMainDashboards::Initialize(int tableId)
{
    // A read for a table that was left meanwhile fills nothing.
    co_await m_load.Begin();
    // m_tableId starts at 0, so a first Initialize(7) clears. A second Initialize(7), as Add makes
    // it, only reads the list again and leaves the bound dashboard in place.
    if (tableId != m_tableId) {
        // A dashboard of the previous table is neither edited nor given content under this one.
        m_dashboard = nullptr;
        FieldBinding::UnbindAll(m_detail);
        m_content->Clear();
    }
    // Set before the next wait, so that a dashboard added in the meantime already belongs to the
    // new table.
    m_tableId = tableId;
    co_await RecordSaver::WhenIdle();
    m_list->SetRows(co_await Table::Select<M>(Where(&M::TableMainId, tableId)));
}

Guarded<> TableMainDashboards::Add()
{
    auto dashboard = std::make_shared<M>();
    dashboard->TableMainId = m_tableId;
    dashboard->DashboardName = "neues Dashboard";
    co_await dashboard->Insert();
    co_await Initialize(m_tableId);
}

Guarded<> TableMainDashboards::Save()
{
    if (!m_dashboard)
        co_return;
    // As with the items, the form's edits go into the record before it is saved, and the list is
    // redrawn afterwards to show the new name.
    FieldBinding::CommitAll(m_detail);
    co_await RecordSaver::Save(m_dashboard);
    m_list->Refresh();
}

Guarded<> TableMainDashboards::ShowSelected()
{
    const std::optional<KorvaneTableMainDashboardMainPtr> dashboard = m_list->Current();
    if (!dashboard)
        co_return;
    m_dashboard = *dashboard;
    FieldBinding::BindAll(m_detail, m_dashboard);
    m_detail->setEnabled(true);
    // Id and table name are set before the two calls below, which read them: Initialize takes the
    // columns of TableName, Refresh the items of MainDashboardID.
    m_content->MainDashboardID = m_dashboard->Id;
    m_content->TableName = TableName;
    co_await m_content->Initialize();
    co_await m_content->Refresh();
}

} // namespace korvane
