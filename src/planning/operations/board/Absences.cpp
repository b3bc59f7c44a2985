#include "planning/operations/board/Absences.h"

#include "core/Error.h"
#include "store/tables/planning/KorvaneAbsence.h"

namespace korvane::planning {

Task<> SaveAbsence(KorvaneAbsencePtr absence)
{
    if (absence->EmployeeId == 0)
        throw Error("Die Abwesenheit gehört zu keinem Mitarbeiter.");
    if (absence->EndDateTime < absence->StartDateTime)
        throw Error("Das Ende liegt vor dem Beginn.");
    using A = KorvaneAbsence;
    if (absence->Id == 0)
        co_await absence->Insert();
    else
        co_await absence->SaveColumns({&A::StartDateTime, &A::EndDateTime, &A::ReasonId, &A::Note});
}

Task<bool> DeleteAbsence(int absenceId)
{
    const auto absence = co_await Table::Get<KorvaneAbsence>(absenceId);
    if (absence->Id == 0)
        co_return false;
    co_await absence->Remove();
    co_return true;
}

} // namespace korvane::planning
