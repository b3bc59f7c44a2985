#pragma once

#include "features/staff/ChildRows.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"

namespace korvane {

/// The days of the bound calendar, earliest first. Days are added, edited by a double click, removed, or imported as
/// the public holidays of a year.
class CalendarEntries : public ChildRows<KorvaneCalendarEntry>
{
public:
    CalendarEntries();

protected:
    void Arrange(Records<KorvaneCalendarEntry>& entries) const override;

private:
    Handler Add();
    Handler EditSelected() override;
    Handler Import();
};

} // namespace korvane
