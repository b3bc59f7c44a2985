/*
 * Lists activities with the records they are linked to, creates new ones, links them and opens
 * linked records. The list is built from the assignments: FillList reads those first and then the
 * activities they point to, so an activity without an assignment does not appear. AddActivity
 * therefore writes an anchor assignment along with the activity. AddActivity and Assign write to
 * the store first, then extend a copy of the shown rows and set it back without reading the list
 * again.
 */
#include "features/crm/ActivityControl.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/pickers/SelectionListDialog.h"
#include "core/Format.h"
#include "store/NewRows.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneActivityAssignment.h"
#include "ui/Buttons.h"
#include "ui/Menus.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

using Assignment = KorvaneActivityAssignment;

/// The assignment by which a new activity is listed; it names no record.
constexpr int NoObject = -1;

// Table name, then the name of its menu entry. A table added here also needs a branch in
// DisplayText, or its assignments are described by table name and number.
const std::pair<const char*, const char*> Assignable[] = {
    {"KorvaneCustomer", "addCustomer"}, {"KorvaneOrders", "addOrder"},      {"KorvaneEmployee", "addEmployee"},
    {"KorvanePerson", "addPerson"},     {"KorvaneCampaign", "addCampaign"}, {"KorvaneOpportunity", "addOpportunity"},
};

// Anchors are skipped, so an activity with nothing but its anchor gets an empty cell; an anchor
// and two campaigns named A and B give "A · B".
QString Assigned(const ActivityControl::Row& row)
{
    QStringList texts;
    for (const KorvaneActivityAssignmentPtr& assignment : row.assignments) {
        if (assignment->ObjectId != NoObject)
            texts << assignment->Description;
    }
    return texts.join(" · ");
}

/// The activity stands in the list only through its assignment.
Task<> InsertWithAnchor(NewRows* rows, KorvaneActivityPtr activity, KorvaneActivityAssignmentPtr anchor)
{
    // The order matters: the anchor takes the activity's Id after the insert, so it points to the
    // stored activity.
    co_await rows->Insert(activity);
    anchor->ActivityId = activity->Id;
    co_await rows->Insert(anchor);
}

} // namespace

ActivityControl::ActivityControl()
    : Page("Aktivitäten und Zuordnungen"),
      m_list(new ValueTable<Row>(
          "listViewActivity",
          {{.title = "Aktivität", .text = [](const Row& row) { return row.activity->Name; }, .width = 320},
           {.title = "Termin",
            .text = [](const Row& row) { return FormatDateTime(row.activity->DueDate); },
            .width = 140},
           {.title = "Zugeordnet", .text = Assigned}})),
      m_addLink(ui::Button("addLink", "Zuordnen", "link"))
{
    m_list->SetKey([](const Row& row) { return row.activity->Id; });
    m_list->SetEmptyText("task_alt", "Keine Aktivitäten");
    m_list->setToolTip("Ein Doppelklick öffnet einen zugeordneten Datensatz.");
    m_addLink->setEnabled(false);
    Header()->AddAction(
        ui::OnClick(ui::Button("addActivity", "Neue Aktivität", "add"), this, &ActivityControl::AddActivity));
    Header()->AddAction(ui::OnClick(m_addLink, this, &ActivityControl::OfferTables));
    SetContent(ui::Card(m_list, 0));
    // Assign needs a current row, so the button starts disabled and follows the selection.
    connect(m_list, &ValueTableBase::CurrentChanged, this,
            [this] { m_addLink->setEnabled(m_list->Current().has_value()); });
    connect(m_list, &ValueTableBase::RowActivated, this, &ActivityControl::OfferAssigned);
}

void ActivityControl::OnNavigatedTo(int)
{
    FillList();
}

// An unknown table gives its name and the number, such as "Foo 12". In a known table, a missing
// record or one with Id 0 gives an empty text, which OfferAssigned later replaces by the table's
// title.
Task<QString> ActivityControl::DisplayText(QString tableName, int id)
{
    const TableInfo* table = FindTable(tableName);
    const TablePtr record = table ? co_await Table::Get(*table, id) : nullptr;
    if (!record || record->Id == 0)
        co_return table ? QString("") : tableName + " " + QString::number(id);
    const auto text = [&](const char* column) { return record->FieldText(column); };
    if (tableName == u"KorvaneCustomer")
        co_return text("Name") + ", " + text("City");
    if (tableName == u"KorvaneOrders")
        co_return text("OrderNumber") + ", " + text("ShortDescription");
    if (tableName == u"KorvaneEmployee" || tableName == u"KorvanePerson")
        co_return text("FirstName") + " " + text("LastName") + ", " + text("City");
    if (tableName == u"KorvaneCampaign" || tableName == u"KorvaneOpportunity")
        co_return text("Name");
    // Reached for a known table without a branch above, although the record exists.
    co_return tableName + " " + QString::number(id);
}

/// Each activity once, in the order of its first assignment; the activities are read in one request.
Handler ActivityControl::FillList()
{
    const BusyScope busy(m_list->State());
    const auto assignments = co_await Table::Select<Assignment>();
    std::vector<int> ids;
    for (const KorvaneActivityAssignmentPtr& assignment : assignments) {
        // Keeps first-seen order: assignments to activities 5, 3 and 5 give the ids 5, 3.
        if (std::ranges::find(ids, assignment->ActivityId) == ids.end())
            ids.push_back(assignment->ActivityId);
    }
    const auto activities = co_await Table::GetByIds<KorvaneActivity>(ids);
    std::vector<Row> rows;
    for (const int id : ids) {
        // An assignment whose activity was not found yields no row.
        if (const KorvaneActivityPtr activity = activities.value(id)) {
            Row row{activity, {}};
            // The anchor is copied too, so readers of a row's assignments have to skip NoObject
            // themselves.
            std::ranges::copy_if(assignments, std::back_inserter(row.assignments),
                                 [id](const auto& assignment) { return assignment->ActivityId == id; });
            rows.push_back(std::move(row));
        }
    }
    m_list->SetRows(std::move(rows));
}

Handler ActivityControl::AddActivity()
{
    auto activity = std::make_shared<KorvaneActivity>();
    activity->Name = "neue Aktivität";
    activity->DueDate = activity->StartDateTime = activity->EndDateTime = LocalTime::Now();
    auto anchor = std::make_shared<Assignment>();
    anchor->ObjectName = m_objectName;
    anchor->ObjectId = NoObject;
    anchor->Description = co_await DisplayText(m_objectName, NoObject);
    // InsertWithAnchor takes its pointers by value, so its coroutine keeps both records alive
    // after the lambda has returned.
    co_await Together([=](NewRows* rows) { return InsertWithAnchor(rows, activity, anchor); });
    auto rows = m_list->Rows();
    // Reached once both inserts have succeeded; the anchor goes into the row as it would after
    // FillList.
    rows.push_back({activity, {anchor}});
    m_list->SetRows(std::move(rows));
}

void ActivityControl::OfferTables()
{
    MenuEntries entries;
    for (const auto& [table, name] : Assignable) {
        // The action copies a pointer to a string literal, which stays valid after this loop and
        // after the menu has closed.
        entries.push_back({.name = name,
                           .text = RecordRegistry::Title(table),
                           .icon = RecordRegistry::Icon(table),
                           .action = [this, table] { Assign(table); }});
    }
    ui::ShowMenuBelow(m_addLink, entries);
}

Handler ActivityControl::Assign(QString tableName)
{
    // This copy is kept across the dialog, so the link goes to the activity that was current at
    // the start, even if the selection changes meanwhile.
    const auto row = m_list->Current();
    if (!row)
        co_return;
    const TableInfo* table = FindTable(tableName);
    // The second argument differs per table: "KorvaneOrders" gives "KORVANEORDERSACTIVITYLINK".
    const auto picked = co_await (new SelectionListDialog(*table, tableName.toUpper() + "ACTIVITYLINK"))->ShowAsync();
    if (!picked || picked->ResultId == 0)
        co_return;
    auto assignment = std::make_shared<Assignment>();
    assignment->ActivityId = row->activity->Id;
    assignment->ObjectName = tableName;
    assignment->ObjectId = picked->ResultId;
    assignment->Description = co_await DisplayText(tableName, picked->ResultId);
    co_await assignment->Insert();
    // The rows are fetched after the awaits, as the list may have changed since, and the activity
    // is found by its pointer rather than by position.
    auto rows = m_list->Rows();
    for (Row& shown : rows) {
        if (shown.activity == row->activity)
            shown.assignments.push_back(assignment);
    }
    m_list->SetRows(std::move(rows));
}

void ActivityControl::OfferAssigned()
{
    const auto row = m_list->Current();
    if (!row)
        return;
    MenuEntries entries;
    for (const KorvaneActivityAssignmentPtr& assignment : row->assignments) {
        if (assignment->ObjectId == NoObject)
            continue;
        entries.push_back({.text = assignment->Description.isEmpty() ? RecordRegistry::Title(assignment->ObjectName)
                                                                     : assignment->Description,
                           .icon = RecordRegistry::Icon(assignment->ObjectName),
                           .action = [name = assignment->ObjectName, id = assignment->ObjectId] {
                               // Name and id are copied into the action, so it does not depend on
                               // the assignment or the row when it runs.
                               Detach(RecordRegistry::OpenInDialog(name, id));
                           }});
    }
    // An activity with just its anchor opens no menu instead of an empty one.
    if (!entries.empty())
        ui::ShowMenu(m_list, QCursor::pos(), entries);
}

} // namespace korvane
