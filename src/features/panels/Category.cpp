/*
 * Lists the category assignments of the bound record and lets the user add one, give it a value or
 * remove it. Load fills the list through AssignmentsOf, which replaces the names copied into the
 * assignments by the current ones. The two menus are read in coroutines that share m_offer, and
 * picking an entry calls Add or SetValue. Changes go to the database first; after that SetValue
 * and RemoveSelected read the list again, while Add appends its row itself if the panel may still
 * show it.
 */
#include "features/panels/Category.h"

#include "store/Generell.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/StateOverlay.h"

#include <QToolButton>

namespace korvane {

namespace {

using Assignment = KorvaneCategory2Object;

Task<Records<Assignment>> AssignmentsOf(TablePtr record)
{
    // An id says something only together with its table: customer 7 and order 7 would share
    // assignments if the name were left out.
    auto assignments = co_await Table::Select<Assignment>(
        Where(&Assignment::ObjectName, record->Info().Name()).And(&Assignment::ObjectId, record->Id));
    std::vector<int> categoryIds;
    std::vector<int> valueIds;
    for (const auto& assignment : assignments) {
        categoryIds.push_back(assignment->CategoryId);
        valueIds.push_back(assignment->CategoryValueId);
    }
    // Neither query needs the other's result, so this one is held as a task and awaited after the
    // categories. Two assignments of the same category put its id into the list twice; both then
    // find it under the one key in the hash.
    const Task<QHash<int, KorvaneCategoryValuesPtr>> readValues = Table::GetByIds<KorvaneCategoryValues>(valueIds);
    const auto categories = co_await Table::GetByIds<KorvaneCategory>(categoryIds);
    const auto values = co_await readValues;
    // The names are copies in the assignment; the current ones are shown, and the stored ones kept for what is gone.
    for (const auto& assignment : assignments) {
        // value() gives a null pointer for an id that was not found, and that is what leaves the
        // stored name in place. Only the objects in memory change here; nothing is written back.
        if (const auto category = categories.value(assignment->CategoryId))
            assignment->CategoryName = category->Name;
        if (const auto value = values.value(assignment->CategoryValueId))
            assignment->CategoryValueName = value->Value;
    }
    co_return assignments;
}

} // namespace

Category::Category()
    : m_list(new ValueTable<KorvaneCategory2ObjectPtr>(
          "listViewCategories",
          {{.title = "Kategorie", .text = [](const auto& assignment) { return assignment->CategoryName; }},
           {.title = "Wert", .text = [](const auto& assignment) { return assignment->CategoryValueName; }}})),
      m_add(ui::OnClick(ui::Button("btnAddCategory", "Kategorie", "add"), this, &Category::OfferCategories)),
      m_remove(ui::OnClick(ui::IconButton("btnRemoveCategory", "delete", "Kategorie entfernen"), this,
                           &Category::RemoveSelected))
{
    m_list->SetKey([](const auto& assignment) { return assignment->Id; });
    m_list->SetEmptyText("label", "Keine Kategorien", "Mit „Kategorie“ ordnen Sie die erste zu.");
    m_list->setToolTip("Ein Doppelklick bietet die Werte der Kategorie an.");
    ui::Column{ui::Row{m_add, m_remove, ui::Stretch()}, ui::Grow(m_list)}.AttachTo(this);
    connect(m_list, &ValueTableBase::RowActivated, this, &Category::OfferValues);
    connect(m_list, &ValueTableBase::CurrentChanged, this,
            [this] { m_remove->setEnabled(m_list->Current().has_value()); });
    // The handler above runs on a change of the current row, so the state for the still empty list
    // is set by hand.
    m_remove->setEnabled(false);
}

// The record is taken by value, so the coroutine shares ownership of it for as long as the query
// runs.
Handler Category::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    m_list->SetRows(co_await AssignmentsOf(record));
}

void Category::Clear()
{
    // A menu still being read belongs to the record that is going away, and must not open over the
    // next one.
    m_offer.Cancel();
    m_list->SetRows({});
}

Handler Category::OfferCategories()
{
    const TablePtr record = Record();
    if (!record)
        co_return;
    co_await m_offer.Begin();
    MenuEntries entries;
    for (const auto& category :
         co_await Table::Select<KorvaneCategory>(Where(&KorvaneCategory::ObjectName, record->Info().Name()), "Name")) {
        // The entry holds the record the menu was read for. A pick therefore goes to that record,
        // even if the panel has been bound to another one in the meantime.
        entries.push_back({.text = category->Name, .action = [this, record, id = category->Id] { Add(record, id); }});
    }
    if (entries.empty())
        entries.push_back({.text = "Für diese Tabelle sind keine Kategorien angelegt.", .enabled = false});
    ui::ShowMenuBelow(m_add, entries);
}

Handler Category::Add(TablePtr record, int categoryId)
{
    // Taken before the first co_await, so that MayShowWrite can tell further down whether the
    // panel has begun another load since.
    const unsigned loads = LoadsBegun();
    const auto category = co_await Table::Get<KorvaneCategory>(categoryId);
    // A category that is gone comes back as an object with Id 0, not as a null pointer.
    if (category->Id == 0)
        throw Error("Die Kategorie ist inzwischen gelöscht worden.");
    const auto assignment = std::make_shared<Assignment>();
    // Reads are restricted to the company, so an assignment without it would vanish at the next one. A user of all
    // companies gives it the record's.
    assignment->CompanyId = Generell::CompanyId != 0 ? Generell::CompanyId : record->GetField("CompanyId").toInt();
    assignment->ObjectName = record->Info().Name();
    assignment->ObjectId = record->Id;
    assignment->CategoryId = category->Id;
    assignment->CategoryName = category->Name;
    co_await assignment->Insert();
    // The assignment is stored by now in either case. If the panel has loaded again, the list may
    // belong to another record or already contain the new row, so nothing is appended.
    if (!MayShowWrite(record, loads))
        co_return;
    // The new row goes to the end with an empty value, which a double click on it then offers to
    // set.
    auto rows = m_list->Rows();
    rows.push_back(assignment);
    m_list->SetRows(std::move(rows));
}

Handler Category::OfferValues()
{
    const std::optional<KorvaneCategory2ObjectPtr> assignment = m_list->Current();
    if (!assignment)
        co_return;
    co_await m_offer.Begin();
    MenuEntries entries;
    for (const auto& value : co_await Table::Select<KorvaneCategoryValues>(
             Where(&KorvaneCategoryValues::CategoryId, (*assignment)->CategoryId))) {
        entries.push_back({.text = value->Value, .action = [this, a = *assignment, value] { SetValue(a, value); }});
    }
    if (entries.empty())
        entries.push_back({.text = "Die Kategorie hat keine Werte.", .enabled = false});
    ui::ShowMenuBelow(m_list, entries);
}

Handler Category::SetValue(KorvaneCategory2ObjectPtr assignment, KorvaneCategoryValuesPtr value)
{
    // Id and text are written together: the id finds the current name later, and the text is what
    // AssignmentsOf falls back on once the value has been deleted.
    co_await assignment->SaveValues(
        {{&Assignment::CategoryValueId, value->Id}, {&Assignment::CategoryValueName, value->Value}});
    co_await Reload();
}

Handler Category::RemoveSelected()
{
    const std::optional<KorvaneCategory2ObjectPtr> assignment = m_list->Current();
    if (!assignment)
        co_return;
    // This removes the assignment, not the category. The reload waits for it, as a read begun
    // earlier could still find the row.
    co_await (*assignment)->Remove();
    co_await Reload();
}

} // namespace korvane
