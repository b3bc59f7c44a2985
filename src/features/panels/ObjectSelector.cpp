/*
 * Searches anew on each change of the search text and yields one row of the result. Typing leads
 * to Search, which fills the list. The OK button and the activation of a row both lead to OnOk,
 * which passes the current row to Accept.
 */
#include "features/panels/ObjectSelector.h"

#include "store/Table.h"
#include "ui/AddressColumns.h"
#include "ui/EmptyState.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

/// Namesakes are told apart by their addresses, as where a customer is chosen for a new order.
ValueTable<SearchObject>::Columns HitColumns()
{
    ValueTable<SearchObject>::Columns columns{
        {.title = "Art", .text = [](const SearchObject& hit) { return hit.ObjectHeader(); }, .width = 64},
        {.title = "Treffer", .text = [](const SearchObject& hit) { return hit.Col1; }}};
    // The address columns come as a list of their own and are appended here, which puts them
    // between the hit and the column that shows where it was found.
    std::ranges::move(ui::AddressColumns<SearchObject>([](const SearchObject& hit) { return hit.Street(); },
                                                       [](const SearchObject& hit) { return hit.Zip(); },
                                                       [](const SearchObject& hit) { return hit.City(); }),
                      std::back_inserter(columns));
    columns.push_back({.title = "Gefunden in", .text = [](const SearchObject& hit) { return hit.Value(); }});
    return columns;
}

} // namespace

ObjectSelector::ObjectSelector()
    : ResultDialog("Verknüpfung hinzufügen"),
      m_search(ui::SearchField("autoSuggestBox", "Name, Ort, Nummer …")),
      m_hits(new ValueTable<SearchObject>("listView", HitColumns()))
{
    setObjectName("flyout");
    m_hits->SetEmptyText("search", "Suchen Sie, was Sie verknüpfen möchten", "Geben Sie einen Suchbegriff ein.");
    SetBody(ui::Column{m_search, ui::Grow(m_hits)});
    AddOkCancel("Verknüpfen");
    SetPreferredSize(900, 460);
    connect(m_search, &QLineEdit::textChanged, this, &ObjectSelector::Search);
    connect(m_hits, &ValueTableBase::RowActivated, this, &ObjectSelector::OnOk);
}

void ObjectSelector::OnOk()
{
    // Without a current row the dialog stays open and shows the error instead of yielding an empty
    // hit.
    if (const auto hit = m_hits->Current())
        Accept(*hit);
    else
        ShowError("Wählen Sie einen Treffer aus.");
}

Handler ObjectSelector::Search(QString text)
{
    // Begin stands before the test for blank text, so emptying the field takes its turn in m_load
    // like any search.
    co_await m_load.Begin();
    // Blank input, such as two spaces, empties the list without asking the tables.
    if (text.trimmed().isEmpty()) {
        m_hits->SetSearched({});
        m_hits->SetRows({});
        co_return;
    }
    const BusyScope busy(m_hits->State());
    auto hits = co_await Table::GetSearchObjects(text);
    m_hits->SetSearched(text.trimmed());
    m_hits->SetRows(std::move(hits));
}

} // namespace korvane
