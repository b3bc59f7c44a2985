#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace korvane::board {

/// The items of the board's employees that ended before today while their orders are not through, oldest first.
/// Choosing one takes the board to its day.
class OldOrderList : public QWidget
{
    Q_OBJECT

public:
    OldOrderList();
    Handler InitializeList(std::vector<int> employeeIds);

signals:
    void GotoDate(LocalTime date);

private:
    ValueTable<KorvaneOrderItemPtr>* m_list;
};

/// Ticks for the company's order flags; the board then selects the bars whose orders have all ticked flags.
class PropFilterPanel : public QWidget
{
    Q_OBJECT

public:
    PropFilterPanel();
    Handler Initialize();

signals:
    void SetPropertyFilter(std::array<bool, 10> flags);

private:
    std::array<QCheckBox*, 10> m_flags;
};

} // namespace korvane::board
