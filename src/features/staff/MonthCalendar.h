#pragma once

#include "controls/editor/RecordPanel.h"
#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <array>

class QLabel;

namespace korvane {

/// One entry of a day: an order item or an absence. An entry of several days appears in each of them, as a band.
struct CalendarEntry
{
    QString description; ///< On the first day only.
    QString info;        ///< The start on the first day; "endet um: …" on the last of several.
    bool isFirstDay = false;
    bool isLastDay = false;
    KorvaneOrderItemPtr item; ///< Null for an absence, and for a visit whose order is gone.
};

/// Five weeks from the Monday before the first of a month, each day with its entries. It paints them all itself.
class MonthGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Days = 35;

    MonthGrid();

    void SetMonth(LocalTime firstOfMonth);
    LocalTime FirstDate() const { return m_first; }
    LocalTime LastDate() const { return m_first.AddDays(Days - 1); }
    void SetEntries(std::array<std::vector<CalendarEntry>, Days> entries);
    const std::vector<CalendarEntry>& EntriesOf(int cell) const { return m_entries[cell]; }
    /// The cell's caption: "1. Mär".
    QString CaptionOf(int cell) const;
    bool IsOfShownMonth(int cell) const;
    QRect CellRect(int cell) const;
    QRect EntryRect(int cell, int entry) const;

    QSize sizeHint() const override { return {700, 520}; }

signals:
    void EntryClicked(const korvane::CalendarEntry& entry);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    LocalTime m_month;
    LocalTime m_first;
    std::array<std::vector<CalendarEntry>, Days> m_entries;
};

/// The bound employee's order items and absences, a month at a time, with a way back, to today and ahead. A click on
/// an order item shows its order.
class MonthCalendar : public RecordPanel
{
    Q_OBJECT

public:
    MonthCalendar();

    MonthGrid* Grid() const { return m_grid; }
    void ShowMonth(LocalTime date);

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void Page(int months);
    Handler ShowEntry(CalendarEntry entry);

    LocalTime m_month = LocalTime::Today().StartOfMonth();
    QLabel* m_title;
    MonthGrid* m_grid;
};

} // namespace korvane
