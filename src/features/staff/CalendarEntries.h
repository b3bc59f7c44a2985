#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The days of the bound calendar, earliest first. Days are added, edited by a double click, removed, or imported as
/// the public holidays of a year.
class CalendarEntries : public RecordPanel
{
    Q_OBJECT

public:
    CalendarEntries();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler Add();
    Handler RemoveSelected();
    Handler EditSelected();
    Handler Import();

    ValueTable<KorvaneCalendarEntryPtr>* m_list;
};

} // namespace korvane
