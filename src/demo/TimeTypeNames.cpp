#include "demo/Batch.h"
#include "demo/Subjects.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"

namespace korvane::demo {

/// The devices show a time type in the technician's language where it has a name in it.
Task<> AddTimeTypeNames(DemoData* data)
{
    const QHash<QString, std::vector<std::pair<const char*, const char*>>> names{
        {"Arbeitszeit", {{"en", "Working time"}, {"pl", "Czas pracy"}}},
        {"Fahrzeit", {{"en", "Travel time"}, {"pl", "Czas dojazdu"}}},
        {"Rüstzeit", {{"en", "Preparation"}}},
        {"Pause", {{"en", "Break"}}}};
    Batch batch(*data);
    for (const KorvaneTimeTypePtr& type : data->timeTypes) {
        for (const auto& [code, name] : names.value(type->Name)) {
            const auto translation = batch.New<KorvaneTimeTypeLanguageName>();
            translation->TimeTypeId = type->Id;
            translation->LanguageCode = code;
            translation->Name = name;
        }
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
