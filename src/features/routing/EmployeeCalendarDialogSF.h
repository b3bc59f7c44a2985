#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/Dialog.h"

namespace korvane {

class Scheduler;
class StateOverlay;

/// A read-only calendar of an employee's order items and absences. It opens on this week and loads by itself.
class EmployeeCalendarDialogSF : public Dialog
{
    Q_OBJECT

public:
    explicit EmployeeCalendarDialogSF(const KorvaneEmployee& employee);

private:
    Handler LoadData(int employeeId);

    Scheduler* m_schedule;
    StateOverlay* m_state;
};

} // namespace korvane
