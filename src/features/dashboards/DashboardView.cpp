/*
 * Lets an administrator edit dashboard definitions: the fields of the definition, the roles that
 * see it and its items. Each tab is a panel that gets the bound record through Load. The roles tab
 * writes its ticks back into the record as a list of ids and reports the edit. The items tab keeps
 * item records of their own, inserts and removes them at once, and passes the selected one to the
 * detail editor beside the list.
 */
#include "features/dashboards/DashboardView.h"

#include "controls/editor/Fields.h"
#include "controls/editor/RecordPanel.h"
#include "controls/list/ListPage.h"
#include "core/Log.h"
#include "features/dashboards/DashboardViewDetail.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/ValueTable.h"

namespace korvane {
namespace {

using M = KorvaneDashboardMain;
using Item = KorvaneDashboardItems;

/// The roles that see the definition, ticked in the order of the role list.
class RolesPanel : public RecordPanel
{
public:
    RolesPanel() : m_list(new ValueTable<KorvaneUserRolePtr>("listBox"))
    {
        // Ticking goes through Mark instead of setting the flag alone, because the id list of the
        // record must change with it.
        m_list->SetColumns({{.title = "Rolle",
                             .text = [](const KorvaneUserRolePtr& role) { return role->Name; },
                             .checked = [](const KorvaneUserRolePtr& role) { return role->IsSelected; },
                             .setChecked = [this](KorvaneUserRolePtr& role, bool on) { Mark(role, on); }}});
        m_list->SetEmptyText("group", "Keine Rollen");
        ui::Column{ui::Grow(m_list)}.AttachTo(this);
    }

protected:
    Handler Load(TablePtr record) override
    {
        // The roles are the same for every definition, so they are read for the first record and
        // reused for the later ones.
        if (!m_loaded) {
            try {
                m_roles = co_await Table::Select<KorvaneUserRole>();
            } catch (const Error& error) {
                Log::LogError(error, "DashboardView UserControl_Loaded");
            }
            m_loaded = true;
        }
        // The panel is used with dashboard definitions only, which the static cast relies on.
        const QStringList ids = std::static_pointer_cast<M>(record)->AssignedRoles.split(';', Qt::SkipEmptyParts);
        // Sets the flag on every role, ticked or not, so that no tick of the previously shown
        // definition is left over.
        for (const KorvaneUserRolePtr& role : m_roles)
            role->IsSelected = ids.contains(QString::number(role->Id));
        m_list->SetRows(m_roles);
    }

private:
    // Writes the whole list anew from the ticks: with 3, 5 and 8 ticked, taking away 5 leaves
    // "3;8". An id that belongs to none of the roles read is not carried over.
    void Mark(const KorvaneUserRolePtr& role, bool on)
    {
        role->IsSelected = on;
        QStringList ids;
        for (const KorvaneUserRolePtr& each : m_roles) {
            if (each->IsSelected)
                ids << QString::number(each->Id);
        }
        std::static_pointer_cast<M>(Record())->AssignedRoles = ids.join(';');
        emit RecordEdited();
    }

    ValueTable<KorvaneUserRolePtr>* m_list;
    // The IsSelected flags of these records are the ticks of the list, and they always refer to
    // the definition loaded last.
    Records<KorvaneUserRole> m_roles;
    bool m_loaded = false;
};

/// The items of the definition, and the editor of the selected one.
class ItemsPanel : public RecordPanel
{
public:
    ItemsPanel() : m_list(new ValueTable<KorvaneDashboardItemsPtr>("listViewDashboardItems"))
    {
        m_list->SetColumns(
            {{.title = "Element", .text = [](const KorvaneDashboardItemsPtr& item) { return item->ItemName; }},
             {.title = "Art",
              .text =
                  [](const KorvaneDashboardItemsPtr& item) {
                      // Every type but "chart" is labelled as a list.
                      return item->DashboardType == "chart" ? QString("Grafik") : QString("Liste");
                  },
              .width = 70}});
        m_list->SetEmptyText("dashboard", "Noch keine Elemente");
        QPushButton* add = ui::Button("btnRelationAdd", "Neu", "add");
        ui::AttachMenu(add, [this] {
            return MenuEntries{
                {"new_list", "neue Liste", "table_chart", [this] { AddItem("neue Liste", "list"); }},
                {"new_graphic", "neue Grafik", "insert_chart", [this] { AddItem("neue Grafik", "chart"); }}};
        });
        QPushButton* remove =
            ui::OnClick(ui::Button("btnRelationRemove", "Entfernen", "delete"), this, &ItemsPanel::Remove);
        ui::Column{
            ui::Split(ui::Column{ui::Row{add, remove, ui::Stretch()}, ui::Grow(m_list)}.ToWidget(), m_detail, 240)}
            .AttachTo(this);
        // The selection drives the detail editor. In return a saved item refreshes the list, which
        // shows its name and type.
        connect(m_list, &ValueTableBase::CurrentChanged, this, &ItemsPanel::ShowSelected);
        connect(m_detail, &DashboardViewDetail::ItemSaved, m_list, &ValueTableBase::Refresh);
    }

protected:
    Handler Load(TablePtr record) override
    {
        m_list->SetRows(co_await Table::Select<Item>(Where(&Item::DashboardMainId, record->Id)));
        // Called directly so that the detail editor matches the new rows even if filling the list
        // reports no change of selection.
        ShowSelected();
    }

    // Empties the detail editor as well, so that no item of the former definition can be edited
    // there.
    void Clear() override
    {
        m_list->SetRows({});
        m_detail->SetItem(nullptr);
    }

private:
    // Name and type are taken by value because the coroutine needs its own copies beyond the
    // await.
    Handler AddItem(QString name, QString type)
    {
        const auto definition = std::static_pointer_cast<M>(Record());
        if (!definition)
            co_return;
        auto item = std::make_shared<Item>();
        item->DashboardMainId = definition->Id;
        item->ItemName = name;
        item->DashboardType = type;
        // Stored cells count from 1, so a new item takes the top left cell, which exists in a grid
        // of any size.
        item->GridRow = item->GridColumn = item->GridRowSpan = item->GridColumnSpan = 1;
        // A layout without columns, which DashboardLayout::Read accepts and returns as an empty
        // list.
        item->LayoutDefinition = "<root/>";
        co_await item->Insert();
        // Works on a copy of the rows, as the list takes a complete set. The item joins it only
        // after the insert.
        auto rows = m_list->Rows();
        rows.push_back(item);
        m_list->SetRows(rows);
        // Compares pointers, so the very record just added is selected, even beside others of the
        // same name.
        m_list->Select([&](const KorvaneDashboardItemsPtr& each) { return each == item; });
    }

    Handler Remove()
    {
        // Holds its own pointer to the item, so that the same record is removed from the server
        // and from the list even if the selection changes during the await.
        const std::optional<KorvaneDashboardItemsPtr> item = m_list->Current();
        if (!item)
            co_return;
        co_await (*item)->Remove(); // a refusal is said, and the item stays in the list
        auto rows = m_list->Rows();
        std::erase(rows, *item);
        m_list->SetRows(rows);
    }

    // Runs on each change of selection and after a load. Without a selected item or a bound
    // definition it empties the detail editor.
    Handler ShowSelected()
    {
        const std::optional<KorvaneDashboardItemsPtr> item = m_list->Current();
        if (!item || !Record()) {
            co_await m_detail->SetItem(nullptr);
            co_return;
        }
        // The table name is set and awaited before the item, so that the editor already has the
        // table when the item arrives.
        co_await m_detail->SetDashboardTableName(std::static_pointer_cast<M>(Record())->DashboardTableName);
        co_await m_detail->SetItem(*item);
    }

    ValueTable<KorvaneDashboardItemsPtr>* m_list;
    DashboardViewDetail* m_detail = new DashboardViewDetail;
};

} // namespace

// The table decides where a dashboard turns up. The home page asks only for KorvaneCompany and
// KorvaneEmployee, so the home switch has no use there for the other two. Row and column counts
// below 1 are built as 1.
DashboardView::DashboardView()
{
    AddTab("Dashboard",
           Form{ui::Section("Dashboard"), Field(&R::DashboardName).Caption("Name"),
                Field(&R::DashboardShortName).Caption("Kurzname"),
                NotesField(&R::DashboardDescription, 2).Caption("Beschreibung"),
                // Stored at once, like every other choice, so that it does not wait for some later save.
                TextChoiceField(&R::DashboardTableName,
                                {"KorvaneCompany", "KorvaneCustomer", "KorvaneEmployee", "KorvaneOrders"})
                    .Caption("Tabelle")
                    .Named("selectTableName"),
                ui::Section("Raster"), NumberField(&R::GridRowCount).Caption("Zeilen"),
                NumberField(&R::GridColumnCount).Caption("Spalten"), Switch(&R::HomePage).Caption("Startseite")});
    AddTab("Rollen", new RolesPanel);
    AddTab("Elemente", new ItemsPanel);
}

void RegisterDashboardDefinitionPage()
{
    // A new definition starts without roles, and GetDashboards passes over such a one, so nobody
    // sees it until a role is ticked.
    ListPage::Register<DashboardView>({.pageName = "DashboardPage",
                                       .table = &KorvaneDashboardMain::StaticInfo(),
                                       .listKey = "DASHBOARDPAGE.LISTVIEW",
                                       .newValues = {{&KorvaneDashboardMain::DashboardName, "neues Dashboard"},
                                                     {&KorvaneDashboardMain::AssignedRoles, ""}}});
}

} // namespace korvane
