/*
 * Shows one category assignment of an order as two menu buttons and a remove button, and keeps a
 * choice in progress apart from what is stored. Picking a category changes only the row's own
 * members; picking a value then writes both in one go and reports it by a signal. If that write is
 * refused, the row returns to what the assignment holds. The categories come from a cache that the
 * rows share, while the values are read whenever their menu is asked for.
 */
#include "features/panels/CategoryRow.h"

#include "store/CompanyBound.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Menus.h"

#include <QPushButton>
#include <QToolButton>

namespace korvane {

namespace {

// Both the text shown for a missing value and the one RemovalText compares with, so the two uses
// have to stay the same.
constexpr auto Unknown = "unbekannt";
constexpr int ChoiceWidth = 200;

/// The categories of orders, by name; shared by all rows, and read when the first row needs them.
struct OrderCategories
{
    Records<KorvaneCategory> rows;
    // Tells "read, but there are none" from "not read yet". Empty rows alone could not, and each
    // opening of the menu would then query again.
    bool loaded = false;
};

CompanyBound<OrderCategories>& Cache()
{
    static CompanyBound<OrderCategories> cache;
    return cache;
}

} // namespace

// The later initialisers read m_assignment because the parameter has been moved from by then. That
// works as long as the header declares m_assignment before the other members.
CategoryRow::CategoryRow(KorvaneCategory2ObjectPtr assignment)
    : m_assignment(std::move(assignment)),
      m_categoryId(m_assignment->CategoryId),
      m_categoryValueId(m_assignment->CategoryValueId),
      m_categoryName(m_assignment->CategoryName),
      m_name(ui::OnClick(ui::QuietButton("TextBlockCategoryName", {}), this, &CategoryRow::OfferCategories)),
      m_value(ui::OnClick(ui::QuietButton("TextBlockCategoryValue", {}), this, &CategoryRow::OfferValues))
{
    m_name->setToolTip("Kategorie wählen");
    m_value->setToolTip("Wert wählen");
    QToolButton* remove = ui::IconButton("TextBlockRemove", "close", "Kategorie entfernen");
    connect(remove, &QToolButton::clicked, this, [this] { emit RemoveItem(m_assignment); });
    for (QPushButton* button : {m_name, m_value})
        button->setMinimumWidth(ChoiceWidth);
    ui::Row{m_name, m_value, remove, ui::Stretch()}.Margins(0).AttachTo(this);
    ShowChoice(m_assignment->CategoryName, m_assignment->CategoryValueName);
}

// "Zugang" with the value "Schlüssel" gives "Zugang = Schlüssel entfernt"; a value stored as
// "unbekannt" gives an empty text.
QString CategoryRow::RemovalText(const KorvaneCategory2Object& assignment)
{
    if (assignment.CategoryValueName == Unknown)
        return {};
    return assignment.CategoryName + " = " + assignment.CategoryValueName + " entfernt";
}

Task<> CategoryRow::RefreshCategories()
{
    // Fetched before the query, so that the rows land in the cache that was current when the read
    // began. Rows and flag are replaced together afterwards; a query that throws leaves the
    // earlier ones as they were.
    const auto categories = Cache().Current();
    auto rows = co_await Table::Select<KorvaneCategory>(
        Where(&KorvaneCategory::ObjectName, KorvaneOrders::StaticInfo().Name()), "Name");
    *categories = {std::move(rows), true};
}

Handler CategoryRow::OfferCategories()
{
    co_await m_offer.Begin();
    const auto categories = Cache().Current();
    if (!categories->loaded)
        co_await RefreshCategories();
    MenuEntries entries;
    // Each entry holds its own pointer to the category, so a refresh that replaces the shared rows
    // takes nothing away from an open menu.
    for (const KorvaneCategoryPtr& category : categories->rows)
        entries.push_back({.text = category->Name, .action = [this, category] { ChooseCategory(*category); }});
    if (entries.empty())
        entries.push_back({.text = "Für Aufträge sind keine Kategorien angelegt.", .enabled = false});
    ui::ShowMenuBelow(m_name, entries);
}

void CategoryRow::ChooseCategory(const KorvaneCategory& category)
{
    // Only the choice of a value is stored; until then the assignment keeps what it had.
    m_categoryId = category.Id;
    // Values belong to one category, so the old one cannot be carried over; 0 stands for none
    // chosen.
    m_categoryValueId = 0;
    m_categoryName = category.Name;
    ShowChoice(category.Name, Unknown);
}

Handler CategoryRow::OfferValues()
{
    if (m_categoryId == 0)
        co_return;
    co_await m_offer.Begin();
    MenuEntries entries;
    // Asks with the row's own id, not the assignment's, so the values fit a category that has just
    // been picked and is not stored yet.
    for (const KorvaneCategoryValuesPtr& value :
         co_await Table::Select<KorvaneCategoryValues>(Where(&KorvaneCategoryValues::CategoryId, m_categoryId)))
        entries.push_back({.text = value->Value, .action = [this, value] { ChooseValue(value); }});
    if (entries.empty())
        entries.push_back({.text = "Die Kategorie hat keine Werte.", .enabled = false});
    ui::ShowMenuBelow(m_value, entries);
}

Handler CategoryRow::ChooseValue(KorvaneCategoryValuesPtr value)
{
    using A = KorvaneCategory2Object;
    // A copy, because another category may be picked while the write is pending; the message must
    // name the one that was written.
    const QString categoryName = m_categoryName;
    ShowChoice(categoryName, value->Value);
    m_categoryValueId = value->Id;
    try {
        co_await m_assignment->SaveValues({{&A::CategoryId, m_categoryId},
                                           {&A::CategoryValueId, value->Id},
                                           {&A::CategoryName, categoryName},
                                           {&A::CategoryValueName, value->Value}});
    } catch (const WriteError&) {
        // The new choice is already on display when the write is refused. The assignment still has
        // the stored state, from which members and buttons are set back, and the error is then
        // passed on. This relies on SaveValues leaving the assignment's fields alone when it
        // fails.
        m_categoryId = m_assignment->CategoryId;
        m_categoryValueId = m_assignment->CategoryValueId;
        m_categoryName = m_assignment->CategoryName;
        ShowChoice(m_assignment->CategoryName, m_assignment->CategoryValueName);
        throw;
    }
    emit SendChatMessage(categoryName + " = " + value->Value + " hinzugefügt");
}

void CategoryRow::ShowChoice(const QString& categoryName, const QString& valueName)
{
    // The fallbacks differ: an assignment with two empty names shows "Kategorie wählen" as a
    // prompt and "unbekannt" as its value.
    m_name->setText(categoryName.isEmpty() ? "Kategorie wählen" : categoryName);
    m_value->setText(valueName.isEmpty() ? Unknown : valueName);
}

} // namespace korvane
