#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/planning/KorvaneCalendar.h"

namespace korvane {

/// Edits a calendar of days off, and takes the public holidays of a year and a federal state into it.
class CalendarView : public EditorOf<KorvaneCalendar>
{
public:
    CalendarView();
};

} // namespace korvane
