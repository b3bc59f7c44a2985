/*
 * Runs a two-level editor from a `CatalogueDefinition`: choosing an entry binds its form and loads
 * its parts, and choosing a part binds the second form. Edits reach the store through the field
 * bindings, `SaveEdited` and `RecordSaver`, while adding and removing write the row first and
 * change the list afterwards. The handlers are coroutines, so the selection and the rows can
 * change at each `co_await`; they hold the record they began with and read the list's rows after
 * the wait. Before a form loses its rows to a delete or the page is left, typed text is committed
 * and the saver is awaited.
 */
#include "features/catalogues/CataloguePage.h"

#include "controls/editor/FieldBinding.h"
#include "controls/editor/RecordSaver.h"
#include "core/Error.h"
#include "features/panels/CategoryRow.h"
#include "store/Generell.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QStackedLayout>

namespace korvane {

namespace {

using Level = CatalogueDefinition::Level;

bool Before(const Table& left, const Table& right, const QString& order)
{
    // Ids compare as numbers, since as text 10 would come before 9.
    if (order == "Id")
        return left.Id < right.Id;
    return QString::compare(left.GetField(order).toString(), right.GetField(order).toString(), Qt::CaseInsensitive) < 0;
}

Task<TablePtr> InsertNew(const Level& level, std::vector<ColumnValue> extra)
{
    const TablePtr record = level.table->Create();
    for (const ColumnValue& initial : level.newValues)
        record->SetField(initial.column.name, initial.value.value);
    // Set after the level's own initial values, so a column named in both ends up with the
    // caller's value.
    for (const ColumnValue& initial : extra)
        record->SetField(initial.column.name, initial.value.value);
    if (level.table->Find("CompanyId"))
        record->SetField("CompanyId", Generell::CompanyId);
    // A failed insert leaves by exception here, so no caller lists a row that was not stored.
    co_await record->Insert();
    co_return record;
}

/// True when the user has been told that the row is still in use.
Task<bool> IsInUse(CatalogueDefinition::Usage usage, QString title, int id)
{
    if (!usage.title.isEmpty())
        title = usage.title;
    // A level without a usage table has nothing that could point to its rows, and they may go
    // without a count.
    if (!usage.table)
        co_return false;
    const int uses = co_await Table::Count(*usage.table, Where(usage.column, id));
    // A negative count means that the query gave no answer. Throwing stops the delete in the
    // calling handler, where returning false would let it go ahead.
    if (uses < 0)
        throw Error("Ob der Eintrag noch verwendet wird, ließ sich nicht feststellen. Er bleibt erhalten.");
    if (uses > 0)
        co_await ui::Tell(usage.message, title);
    co_return uses > 0;
}

} // namespace

// The members are built in the order of their declaration, and that order matters: the lists read
// `m_definition`, and the forms take the finished lists. The base class reads the title before the
// definition is moved from.
CataloguePage::CataloguePage(CatalogueDefinition definition)
    : Page(definition.title),
      m_definition(std::move(definition)),
      m_entries(MakeList(m_definition.entries)),
      m_parts(MakeList(m_definition.parts)),
      m_entryForm(MakeForm(m_definition.entries, m_entries)),
      m_partForm(MakeForm(m_definition.parts, m_parts)),
      m_detail(new QStackedLayout)
{
    const auto buttons = [this](const Level& level, const QString& add, const QString& remove, auto onAdd,
                                auto onRemove) {
        return ui::Row{ui::OnClick(ui::Button(add, level.noun + " hinzufügen", "add"), this, onAdd),
                       ui::OnClick(ui::Button(remove, level.noun + " löschen", "delete"), this, onRemove),
                       ui::Stretch()};
    };
    auto* detail = new QWidget;
    detail->setObjectName("GridDetail");
    ui::Column{ui::Heading(m_definition.entries.noun),
               m_entryForm,
               ui::Space(),
               ui::Heading(m_definition.parts.heading),
               buttons(m_definition.parts, "btnAddValue", "btnRemoveValue", &CataloguePage::AddPart,
                       &CataloguePage::RemovePart),
               ui::Grow(m_parts),
               m_partForm}
        .AttachTo(detail);
    // The order of the two `addWidget` calls fixes the indexes that `ShowEntry` switches between:
    // 0 for this hint, 1 for the entry's form and parts.
    m_detail->addWidget(new EmptyState("touch_app", "Nichts ausgewählt",
                                       "Wählen Sie links einen Eintrag, oder legen Sie einen neuen an."));
    m_detail->addWidget(detail);

    const ui::Column left{ui::Heading(m_definition.entries.heading),
                          buttons(m_definition.entries, "btnAddCategory", "btnRemoveCategory", &CataloguePage::AddEntry,
                                  &CataloguePage::RemoveEntry),
                          ui::Grow(m_entries)};
    SetContent(ui::Split(ui::Card(left), ui::Card(m_detail), 380));

    connect(m_entries, &ValueTableBase::CurrentChanged, this, &CataloguePage::ShowEntry);
    connect(m_parts, &ValueTableBase::CurrentChanged, this, &CataloguePage::ShowPart);
    FieldBinding::UnbindAll(m_partForm);
}

CataloguePage::List* CataloguePage::MakeList(const Level& level)
{
    List::Columns columns;
    // Each column's lambda owns a copy of the text function, so the list does not refer back to
    // `level`.
    for (const CatalogueDefinition::Shown& shown : level.columns)
        columns.push_back(
            {.title = shown.title, .text = [text = shown.text](const TablePtr& row) { return text(*row); }});
    auto* list = new List(level.listName, std::move(columns));
    list->SetKey([](const TablePtr& row) { return row->Id; });
    list->SetUnsaved([](const TablePtr& row) { return RecordSaver::IsUnsaved(*row); });
    list->SetEmptyText("inbox", level.emptyText.isEmpty() ? "Keine Einträge" : level.emptyText);
    return list;
}

QWidget* CataloguePage::MakeForm(const Level& level, List* list)
{
    QWidget* form = level.form();
    for (FieldBinding* binding : FieldBinding::Below(form)) {
        // The record is asked for when the save is due, not when the form is built, because one
        // form serves every row that is selected in turn.
        binding->OnSaveDue(this, [this, binding, list] { SaveEdited(binding->Record(), list); });
    }
    return form;
}

void CataloguePage::Show(List* list, Records<Table> rows, const QString& order)
{
    // Rows that compare equal keep the order they came in. A new row is appended before the sort,
    // so a second "neuer Wert" lands below the first.
    std::ranges::stable_sort(rows,
                             [&](const TablePtr& left, const TablePtr& right) { return Before(*left, *right, order); });
    list->SetRows(std::move(rows));
}

TablePtr CataloguePage::CurrentEntry() const
{
    return m_entries->Current().value_or(nullptr);
}

TablePtr CataloguePage::CurrentPart() const
{
    return m_parts->Current().value_or(nullptr);
}

void CataloguePage::OnNavigatedTo(int)
{
    Load();
}

Task<> CataloguePage::OnLeaving()
{
    // The order counts: committing hands over what is still typed, waiting lets those writes
    // finish, and only then can the categories be read again with the edits in them.
    FieldBinding::CommitAll(this);
    co_await RecordSaver::WhenIdle();
    // The order editors keep the orders' categories for the whole session; from now on they offer them as edited here.
    co_await CategoryRow::RefreshCategories();
}

Handler CataloguePage::Load()
{
    co_await m_entryLoad.Begin();
    // Lives until the coroutine ends, also when the query throws.
    const BusyScope busy(m_entries->State());
    Show(m_entries, co_await Table::Select(*m_definition.entries.table), m_definition.entryOrder);
}

Handler CataloguePage::SaveEdited(TablePtr record, List* list)
{
    // A form with no row bound has nothing to save. `record` is a parameter by value, so it stays
    // the edited row even if the form is bound to another during the save.
    if (!record)
        co_return;
    co_await RecordSaver::Save(record);
    list->Refresh();
}

Handler CataloguePage::ShowEntry()
{
    const TablePtr entry = CurrentEntry();
    // What is typed belongs to the rows it was typed for, which are then left.
    FieldBinding::UnbindAll(m_partForm);
    // With nothing selected `entry` is null, which releases the form from its former row.
    FieldBinding::BindAll(m_entryForm, entry);
    // Emptied before the query, so that the former entry's parts are not listed under the new one
    // while it runs.
    m_parts->SetRows({});
    m_detail->setCurrentIndex(entry ? 1 : 0);
    if (!entry)
        co_return;
    m_entryForm->setEnabled(true);
    co_await m_partLoad.Begin();
    const BusyScope busy(m_parts->State());
    Show(m_parts, co_await Table::Select(*m_definition.parts.table, Where(m_definition.entryColumn, entry->Id)),
         m_definition.partOrder);
}

void CataloguePage::ShowPart()
{
    const TablePtr part = CurrentPart();
    if (!part)
        return FieldBinding::UnbindAll(m_partForm);
    FieldBinding::BindAll(m_partForm, part);
    m_partForm->setEnabled(true);
}

Handler CataloguePage::AddEntry()
{
    const TablePtr entry = co_await InsertNew(m_definition.entries, {});
    // Copied after the insert has finished, so that rows which changed in the meantime are not put
    // back.
    Records<Table> rows = m_entries->Rows();
    rows.push_back(entry);
    Show(m_entries, std::move(rows), m_definition.entryOrder);
    // Sorting may have put the new row anywhere in the list, so it is found by its pointer rather
    // than by position.
    m_entries->Select([&](const TablePtr& row) { return row == entry; });
}

Handler CataloguePage::AddPart()
{
    const TablePtr entry = CurrentEntry();
    if (!entry)
        co_return;
    FieldBinding::CommitAll(m_partForm);
    const TablePtr part = co_await InsertNew(m_definition.parts, {{m_definition.entryColumn, entry->Id}});
    // Another entry may have been chosen during the insert. The part is already stored with the id
    // of its own entry and appears when that one is loaded again; adding it here would list it
    // under the wrong entry.
    if (CurrentEntry() != entry)
        co_return;
    Records<Table> rows = m_parts->Rows();
    rows.push_back(part);
    Show(m_parts, std::move(rows), m_definition.partOrder);
}

Handler CataloguePage::RemovePart()
{
    const TablePtr part = CurrentPart();
    // The null check comes first, so `part->Id` is read only for an existing part, and no question
    // goes to the store without one.
    if (!part || co_await IsInUse(m_definition.parts.usage, m_definition.title, part->Id))
        co_return;
    co_await part->Remove(); // a refusal is reported, and the row stays listed
    Records<Table> rows = m_parts->Rows();
    // Compares pointers, and removes nothing if the list has since been filled with other rows.
    // The remaining rows are still sorted, hence no `Show`.
    std::erase(rows, part);
    m_parts->SetRows(std::move(rows));
}

Handler CataloguePage::RemoveEntry()
{
    const TablePtr entry = CurrentEntry();
    if (!entry || co_await IsInUse(m_definition.entries.usage, m_definition.title, entry->Id))
        co_return;
    FieldBinding::CommitAll(m_partForm);
    // Saves still under way must end before the deletes, or one could write to a row that is
    // already gone.
    co_await RecordSaver::WhenIdle();
    // Asked of the store and not taken from `m_parts`, which may be empty while its own load is
    // running.
    const Records<Table> parts =
        co_await Table::Select(*m_definition.parts.table, Where(m_definition.entryColumn, entry->Id));
    // Keeps the refusal for later, since C++ allows no `co_await` in a catch block and the lists
    // have to be read again first.
    std::exception_ptr refusal;
    try {
        // Parts go before the entry that owns them. If the second of three is refused, the first
        // is gone, while the other two and the entry remain.
        for (const TablePtr& part : parts)
            co_await part->Remove();
        co_await entry->Remove();
    } catch (const WriteError&) {
        // Other exceptions are not caught and leave the handler at once, without the reload below.
        refusal = std::current_exception();
    }
    // Read again, so that what was deleted before a refusal is gone from the lists, and what was refused stays.
    FieldBinding::UnbindAll(m_partForm);
    FieldBinding::BindAll(m_entryForm, nullptr);
    Show(m_entries, co_await Table::Select(*m_definition.entries.table), m_definition.entryOrderAfterDelete);
    ShowEntry();
    // Thrown only now, when the lists already show what is really left.
    if (refusal)
        std::rethrow_exception(refusal);
}

} // namespace korvane
