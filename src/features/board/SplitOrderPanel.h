#pragma once

#include "core/Handler.h"
#include "planning/operations/board/DropOrder.h"

#include <QWidget>

namespace korvane {
class TimeTextBox;
}

namespace korvane::board {

/// Asks how many of an order's remaining minutes to plan as a part, and plans that part where it was dropped.
class SplitOrderPanel : public QWidget
{
    Q_OBJECT

public:
    SplitOrderPanel(planning::Drop drop, KorvaneOrdersPtr order, planning::PromptsPtr prompts);

signals:
    /// The part is planned; these rows are to be loaded again.
    void Planned(std::set<int> employeeIds);
    void Aborted();

private:
    Handler Plan();

    planning::Drop m_drop;
    planning::PromptsPtr m_prompts;
    TimeTextBox* m_part;
};

} // namespace korvane::board
