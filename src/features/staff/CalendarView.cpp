/*
 * Puts a calendar's name and description on one tab and its list of days on another.
 */
#include "features/staff/CalendarView.h"

#include "features/staff/CalendarEntries.h"

namespace korvane {

CalendarView::CalendarView()
{
    AddTab("Stammdaten", Form{Section("Kalender"), Field(&R::Name).Caption("Name"),
                              NotesField(&R::Description).Caption("Beschreibung")});
    AddTab("Feiertage", new CalendarEntries);
}

} // namespace korvane
