/*
 * Lets the user search a table on the left, move records to the right and save them under a name.
 * Shift and RemoveSelected each build a new set from the destination's records and hand it back to
 * the list, which is the only place the choice is kept. Saving reads that list, packs the ids into
 * conditions and yields the id returned by the store. The source list is never changed by moving
 * records.
 */
#include "controls/filters/StaticFilterDialog.h"

#include "controls/filters/FilterFunctions.h"
#include "controls/list/RecordListView.h"
#include "controls/list/RecordSearch.h"
#include "core/Error.h"
#include "store/Generell.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/Inputs.h"
#include "ui/StateOverlay.h"

#include <QLineEdit>
#include <QToolButton>

namespace korvane {
namespace {

/// So many ids fit into the value column of one condition.
constexpr size_t IdsPerCondition = 20;

RecordListView* NewList(const QString& name, const TableInfo& table)
{
    auto* list = new RecordListView(name);
    list->SetTemplates(DefaultTemplates::ForList(table));
    list->SetMultiSelect(true);
    list->SetRecords({});
    return list;
}

} // namespace

// The table is kept by reference and read again at each search, so it must outlive the dialog.
StaticFilterDialog::StaticFilterDialog(const TableInfo& table)
    : ResultDialog("Statische Liste"),
      m_table(table),
      m_search(ui::SearchField("searchBox")),
      m_source(NewList("listviewSource", table)),
      m_name(ui::LineEdit("textboxName", "Name der Liste")),
      m_destination(NewList("listviewDestination", table))
{
    // Shared by the button and by activating a row, so both move the whole selection.
    const auto shiftSelected = [this] { Shift(m_source->Selected()); };
    const ui::Column buttons{
        ui::Stretch(),
        ui::OnClick(ui::IconButton("btnShiftSelection", "chevron_right", "Markierte übernehmen"), this, shiftSelected),
        ui::OnClick(ui::IconButton("btnShift", "last_page", "Alle übernehmen"), this,
                    [this] { Shift(m_source->Items()); }),
        ui::OnClick(ui::IconButton("btnRemove", "chevron_left", "Markierte entfernen"), this,
                    &StaticFilterDialog::RemoveSelected),
        ui::Stretch()};
    SetBody(ui::Grow(ui::Row{ui::Grow(ui::Column{m_search, ui::Grow(m_source)}), buttons,
                             ui::Grow(ui::Column{m_name, ui::Grow(m_destination)})}));
    SetPreferredSize(860, 600);
    AddOkButton("Speichern", "btnAccept");
    AddCancelButton("Abbrechen", "btnCancel");

    // Nothing is read before the first search.
    m_source->State()->SetEmptyText("search", "Noch nicht gesucht", "Die Eingabetaste startet die Suche.");
    m_destination->State()->SetEmptyText("checklist", "Noch nichts übernommen");
    connect(m_source, &RecordListView::RowActivated, this, shiftSelected);
    connect(m_destination, &RecordListView::RowActivated, this, &StaticFilterDialog::RemoveSelected);
}

void StaticFilterDialog::OnEnter()
{
    // Enter in the search box starts a search; with the focus elsewhere the base class handles it.
    if (m_search->hasFocus())
        Search();
    else
        ResultDialog::OnEnter();
}

Handler StaticFilterDialog::Search()
{
    co_await m_load.Begin();
    const BusyScope busy(m_source->State());
    // Each search reads the table anew and filters the records afterwards. The term is taken after
    // the wait, so what is typed while loading still counts.
    const auto records = co_await Table::Select(m_table);
    const QString term = m_search->text().trimmed();
    // The hint for a failed search quotes the term, so a blank one gets the plain message.
    if (term.isEmpty())
        m_source->State()->SetEmptyText("inbox", "Keine Datensätze");
    else
        m_source->State()->SetEmptyText(NothingFound::Icon, NothingFound::Text, NothingFound::Hint(term));
    m_source->SetRecords(SearchRecords(records, term));
}

// Appends the records whose ids are not yet in the destination. With 3 and 5 there, shifting 5 and
// 8 gives 3, 5, 8: earlier choices keep their place.
void StaticFilterDialog::Shift(const Records<Table>& records)
{
    Records<Table> chosen = m_destination->Items();
    QSet<int> ids;
    for (const TablePtr& record : chosen)
        ids << record->Id;
    std::ranges::copy_if(records, std::back_inserter(chosen),
                         [&](const TablePtr& record) { return !ids.contains(record->Id); });
    m_destination->SetRecords(std::move(chosen));
}

void StaticFilterDialog::RemoveSelected()
{
    const std::vector<int> selected = m_destination->SelectedIds();
    const QSet<int> ids(selected.begin(), selected.end());
    Records<Table> chosen = m_destination->Items();
    // Matching goes by id and not by position, so the order of the selection does not matter.
    std::erase_if(chosen, [&](const TablePtr& record) { return ids.contains(record->Id); });
    m_destination->SetRecords(std::move(chosen));
}

FilterObject StaticFilterDialog::CreateFilterObject() const
{
    FilterObject filter;
    filter.Name = m_name->text();
    filter.TableObjectName = m_table.Name();
    filter.Owner = FilterFunctions::OwnerName();
    filter.CompanyId = Generell::CompanyId;
    // An id stands in just one of the conditions, so they must be joined by "or"; joined by "and",
    // two conditions with different ids would match no record.
    filter.IsOrFilter = true;
    const Records<Table>& records = m_destination->Items();
    // 45 records give three conditions with 20, 20 and 5 ids; the inner bound cuts the last group
    // short.
    for (size_t first = 0; first < records.size(); first += IdsPerCondition) {
        QStringList ids;
        for (size_t i = first; i < std::min(first + IdsPerCondition, records.size()); ++i)
            ids << QString::number(records[i]->Id);
        filter.FilterItems.AddFilter("Id", "IN", ids.join(u'|'), "NONE", "Nr.");
    }
    return filter;
}

Handler StaticFilterDialog::Save()
{
    // An empty destination would produce a filter without conditions, so it is refused before
    // anything is sent.
    if (m_name->text().isEmpty() || m_destination->Items().empty())
        co_return ShowError("Die Liste braucht einen Namen und mindestens einen Datensatz.");
    SetBusy(true);
    // Ends the busy state on success and on error alike.
    const OnExit done(this, [this] { SetBusy(false); });
    try {
        // Accept is reached only with the id of a completed save. After an Error the name and the
        // chosen records are still there for another try.
        Accept(co_await FilterFunctions::SaveFilterObject(CreateFilterObject()));
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

} // namespace korvane
