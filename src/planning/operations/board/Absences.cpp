/*
 * Stores and deletes absences, holding an existing one against its database row so that an edit
 * made by somebody else is not silently overwritten.
 */
#include "planning/operations/board/Absences.h"

#include "core/Error.h"
#include "planning/operations/ChangedByOther.h"
#include "store/tables/planning/KorvaneAbsence.h"

namespace korvane::planning {

Task<> SaveAbsence(KorvaneAbsencePtr absence)
{
    if (absence->EmployeeId == 0)
        throw Error("Die Abwesenheit gehört zu keinem Mitarbeiter.");
    // An absence may end at the moment it begins; only an earlier end is refused.
    if (absence->EndDateTime < absence->StartDateTime)
        throw Error("Das Ende liegt vor dem Beginn.");
    if (absence->Id == 0)
        co_await absence->Insert();
    else
        co_await absence->SaveChecked();
}

Task<bool> DeleteAbsence(KorvaneAbsencePtr absence, PromptsPtr prompts)
{
    const auto stored = co_await Table::Get<KorvaneAbsence>(absence->Id);
    // The row read back with Id 0 stands for an absence that has gone.
    if (stored->Id == 0)
        co_return true;
    if (IsChangedByOther(*absence, *stored)) {
        co_await TellChangedByOther(prompts);
        co_return false;
    }
    co_await stored->Remove();
    co_return true;
}

} // namespace korvane::planning
