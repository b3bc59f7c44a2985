#pragma once

#include "planning/operations/OrderItems.h"

// An employee's absences as the board edits them.
namespace korvane::planning {

/// Inserts a new absence, or stores the changed columns of one that exists. Throws when refused, and when the
/// absence has no employee or ends before it begins.
Task<> SaveAbsence(KorvaneAbsencePtr absence);

/// False when it had gone already.
Task<bool> DeleteAbsence(int absenceId);

} // namespace korvane::planning
