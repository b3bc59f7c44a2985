#pragma once

#include "planning/calendar/WorkSchedule.h"

/// Gross time: how long work that is placed by hand lasts on the calendar, nights and free days included.
namespace korvane::GantHelper {

/// The minutes from `start` until `netMinutes` are worked, less one, as items end a minute before the boundary.
/// The morning frame is used only on the start day, the evening frame only when the work ends within it.
int CalculateBrutto(int netMinutes, const WorkSchedule& schedule, LocalTime start);

/// The `EndDateTime` of such an item.
LocalTime GrossEnd(int netMinutes, const WorkSchedule& schedule, LocalTime start);

} // namespace korvane::GantHelper
