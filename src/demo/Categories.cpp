/*
 * Creates categories with their values and then marks the demo customers with them. The records go
 * in by three inserts, because values copy the ids of their categories and assignments copy the
 * ids of both. The lists of categories and values run parallel to the catalogue, so one index
 * finds the definition, the category record and its value records. The customers must have been
 * added before.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneCustomer.h"

namespace korvane::demo {

namespace {

struct CategoryOf
{
    const char* name;
    const char* objectName;
    std::initializer_list<const char*> values;
};

// The categories of orders are those that the office gives them while it plans.
const CategoryOf Catalogue[] = {
    {"Kundentyp", "KorvaneCustomer", {"Privatkunde", "Gewerbekunde", "Öffentliche Hand"}},
    {"Wartungsvertrag", "KorvaneCustomer", {"Basis", "Komfort", "Premium"}},
    {"Funktion", "KorvanePerson", {"Entscheider", "Technik", "Buchhaltung"}},
};

} // namespace

Task<> AddCategories(DemoData* data)
{
    Dice dice(14);
    Batch batch(*data);
    std::vector<KorvaneCategoryPtr> categories;
    for (const CategoryOf& defined : Catalogue) {
        const auto category = categories.emplace_back(batch.New<KorvaneCategory>());
        category->Name = defined.name;
        category->ObjectName = defined.objectName;
    }
    co_await batch.Insert();

    std::vector<std::vector<KorvaneCategoryValuesPtr>> values;
    for (size_t index = 0; index < categories.size(); ++index) {
        auto& ofCategory = values.emplace_back();
        for (const char* text : Catalogue[index].values) {
            const auto value = ofCategory.emplace_back(batch.New<KorvaneCategoryValues>());
            value->CategoryId = categories[index]->Id;
            value->Value = text;
        }
    }
    co_await batch.Insert();

    // Customers are sorted by type; only part of them has a contract.
    for (const KorvaneCustomerPtr& customer : data->customers) {
        // 0 and 1 are the places of Kundentyp and Wartungsvertrag in the catalogue. Both belong to
        // customers; Funktion, at place 2, belongs to persons and gets no assignment here. Whoever
        // reorders the catalogue has to change these numbers too.
        for (size_t index : {0, 1}) {
            // The dice are asked for the contract alone, so a customer ends up with one or two
            // assignments.
            if (index == 1 && !dice.Percent(40))
                continue;
            const KorvaneCategoryValuesPtr& value = dice.Pick(values[index]);
            const auto assignment = batch.New<KorvaneCategory2Object>();
            assignment->ObjectName = "KorvaneCustomer";
            assignment->ObjectId = customer->Id;
            assignment->CategoryId = categories[index]->Id;
            assignment->CategoryValueId = value->Id;
            assignment->CategoryName = categories[index]->Name;
            assignment->CategoryValueName = value->Value;
        }
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
