/*
 * Marks a share of the open orders with categories and attaches a few notes to them. The records
 * depend on each other by id, so they are stored in stages: categories, then their values, then
 * the assignments and notes. The orders and the dispatcher come from the shared data and must be
 * stored already. One seeded dice decides everything, so the marks depend on the sequence of the
 * orders.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneNote.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

struct CategoryOfOrders
{
    const char* name;
    std::vector<const char*> values;
};

constexpr const char* Notes[] = {
    "Kunde bittet um Anruf eine halbe Stunde vor Ankunft.",
    "Zufahrt über den Hof, Parkplatz vor der Werkstatt.",
    "Hund im Haus, bitte klingeln und warten.",
    "Ersatzteil ist bestellt, Liefertermin folgt.",
    "Rechnung an die Hausverwaltung, nicht an den Mieter.",
};

} // namespace

Task<> AddOrderMarks(DemoData* data)
{
    Dice dice(17);
    Batch batch(*data);
    const std::vector<CategoryOfOrders> kinds{
        {"Priorität", {"hoch", "normal", "niedrig"}},
        {"Zugang", {"Kunde anwesend", "Schlüssel beim Hausmeister", "Schlüsseltresor"}},
        {"Abrechnung", {"Wartungsvertrag", "nach Aufwand", "Gewährleistung"}}};
    // Runs parallel to the kinds: entry 0 here belongs to kind 0 there, which the loop over the
    // values relies on.
    std::vector<std::pair<KorvaneCategoryPtr, Records<KorvaneCategoryValues>>> categories;
    for (const CategoryOfOrders& kind : kinds) {
        const auto category = batch.New<KorvaneCategory>();
        category->Name = kind.name;
        category->ObjectName = KorvaneOrders::StaticInfo().Name();
        categories.push_back({category, {}});
    }
    // The values below copy the category ids, which exist only after this insert.
    co_await batch.Insert();
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        for (const char* text : kinds[index].values) {
            const auto value = batch.New<KorvaneCategoryValues>();
            value->CategoryId = categories[index].first->Id;
            value->Value = text;
            categories[index].second.push_back(value);
        }
    }
    // The assignments below need the ids of the values in the same way.
    co_await batch.Insert();

    // The open orders carry the marks and notes that the office adds while it plans.
    int noted = 0;
    for (const KorvaneOrdersPtr& order : data->orders) {
        // The dice is rolled only for open orders, so an order that is no longer open shifts the
        // rolls of those after it.
        if (order->OrderState != OrderStateId::New || !dice.Percent(30))
            continue;
        for (const auto& [category, values] : categories) {
            // Each category is rolled for separately, so a chosen order carries between none and
            // three marks. About 6 in 100 get none (0.4 x 0.4 x 0.4).
            if (!dice.Percent(60))
                continue;
            const KorvaneCategoryValuesPtr& value = dice.Pick(values);
            const auto assignment = batch.New<KorvaneCategory2Object>();
            assignment->ObjectName = order->Info().Name();
            assignment->ObjectId = order->Id;
            assignment->CategoryId = category->Id;
            assignment->CategoryName = category->Name;
            assignment->CategoryValueId = value->Id;
            assignment->CategoryValueName = value->Value;
        }
        // The first five chosen orders take one note each, in the sequence of the list, whether or
        // not they got a mark. The check keeps the index inside the list.
        if (noted < int(std::size(Notes))) {
            const auto note = batch.New<KorvaneNote>();
            note->Content = Notes[noted++];
            // The join needs the note's id, so the note cannot wait for the insert at the end.
            co_await batch.Insert();
            const auto link = batch.New<KorvaneObjectJoin>();
            link->ObjectName1 = order->Info().Name();
            link->ObjectId1 = order->Id;
            link->ObjectName2 = note->Info().Name();
            link->ObjectId2 = note->Id;
            link->CreatedByEmployeeId = data->dispatcher->Id;
        }
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
