#pragma once

#include "planning/operations/OrderItems.h"
#include "planning/operations/Prompts.h"

// An employee's absences as the board edits them.
namespace korvane::planning {

/// Inserts a new absence, or stores one that exists as it was edited. Throws when refused, ConflictError when somebody
/// else has stored it since it was read, and an error when the absence has no employee or ends before it begins.
Task<> SaveAbsence(KorvaneAbsencePtr absence);

/// Deletes the absence as it was read. False, and nothing deleted, when somebody else has changed it since: the user
/// has been told. True also when it had gone already.
Task<bool> DeleteAbsence(KorvaneAbsencePtr absence, PromptsPtr prompts);

} // namespace korvane::planning
