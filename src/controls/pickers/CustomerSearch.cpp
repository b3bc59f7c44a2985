/*
 * Searches customers when Enter is pressed and reports the one activated in the list. Search turns
 * the words into one filter, fetches at most MostHits rows by name and hands them to the list,
 * whose empty text changes from an invitation to a "nothing found" message with the first finished
 * search.
 */
#include "controls/pickers/CustomerSearch.h"

#include "store/tables/crm/KorvaneCustomer.h"
#include "ui/EmptyState.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

#include <QLineEdit>

namespace korvane {
namespace {

constexpr int MostHits = 30;

} // namespace

CustomerSearch::CustomerSearch()
{
    QLineEdit* text = ui::SearchField("searchText", "Name oder Adresse");
    m_list = new RecordListView("listview");
    m_list->SetTemplates(DefaultTemplates::ForList(KorvaneCustomer::StaticInfo()));
    // Nothing is read before the first search.
    m_list->State()->SetEmptyText("person_search", "Kunden suchen",
                                  "Geben Sie Name oder Adresse ein; die Eingabetaste startet die Suche.");
    m_list->SetRecords({});
    ui::Column{text, ui::Grow(m_list)}.AttachTo(this);

    connect(text, &QLineEdit::returnPressed, this, [this, text] { Search(text->text()); });
    connect(m_list, &RecordListView::RowActivated, this,
            [this] { emit CustomerSeleted(std::static_pointer_cast<KorvaneCustomer>(m_list->Current())); });
}

Handler CustomerSearch::Search(QString text)
{
    FilterDef filter;
    // One word in one column is enough: "Anna Berlin" gives two words times four columns, so eight
    // LIKE conditions joined by OR.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        for (const char* column : {"Name", "Address1", "Zip", "City"})
            filter.Or(column, "LIKE", QString('%' + word + '%'));
    }
    // Input of blanks alone has no words; it leaves the rows as they are and begins no new load.
    if (filter.empty())
        co_return;
    co_await m_load.Begin();
    const BusyScope busy(m_list->State());
    const auto customers = co_await Table::Select<KorvaneCustomer>(filter, "Name", MostHits);
    m_list->State()->SetEmptyText(NothingFound::Icon, NothingFound::Text, NothingFound::Hint(text.trimmed()));
    m_list->SetRecords(customers);
}

} // namespace korvane
