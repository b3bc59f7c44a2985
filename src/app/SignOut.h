#pragma once

#include "core/Task.h"

namespace korvane {

/// Lets the last saves arrive and releases the orders that the user has locked for a simulation. It ends after a few
/// seconds even when the server does not answer.
Task<> SignOut(Task<> saving);

/// Lets the planning commands that have begun end, whole or undone, for up to a few seconds.
Task<> FinishCommands();

} // namespace korvane
