#pragma once

#include "features/board/BoardData.h"
#include "features/board/TimeGrid.h"

#include <QAbstractScrollArea>

#include <optional>

namespace korvane {
class EmptyState;
}

namespace korvane::board {

/// The rows and bars of the planning board, painted by this one widget: only the rows in view, and no widget for a
/// row or a bar. It holds the content by value, so that a rebuild while a handler or a drag runs leaves nothing
/// dangling: everything it reports is an employee or an item by id.
class BoardView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int HeaderHeight = 52;
    static constexpr int CaptionWidth = 210;
    /// Bars dragged within the board carry this type and the item's id, nothing else.
    static constexpr char BarMimeType[] = "application/x-korvane-board-item";
    /// The toolbar's absence token.
    static constexpr char AbsenceMimeType[] = "application/x-korvane-absence";

    explicit BoardView(QWidget* parent = nullptr);

    /// Keeps the scroll position.
    void SetContent(TimeScale scale, BoardContent content);
    /// Replaces the rows of these employees, if they are still shown.
    void ReplaceRows(std::vector<RowData> rows);
    void Clear();
    /// Covers header and rows while shown, for a board that has no employees yet.
    void SetEmptyState(const QString& icon, const QString& text, const QString& hint);
    void ShowEmptyState(bool shown);

    const TimeScale& Scale() const { return m_scale; }
    const BoardContent& Content() const { return m_content; }
    BoardContent& Content() { return m_content; }
    /// The row of an employee, or null.
    RowData* RowOf(int employeeId);

    struct Hit
    {
        int employeeId = 0;
        /// Null outside a bar.
        const Bar* bar = nullptr;
        LocalTime time;
    };
    /// What lies under a point of the viewport.
    std::optional<Hit> HitAt(QPoint point, bool coarse) const;
    /// Where a bar lies in the viewport, for tests and menus.
    QRect BarRect(int employeeId, int itemId) const;
    QRect RowRect(int employeeId) const;
    /// What the header row says over the days, from the left edge of the first day.
    std::vector<HeaderLabel> HeaderLabels() const;
    /// The row caption's button that shows the employee's route.
    QRect MapButtonRect(int employeeId) const;
    /// The id of a dragged bar's item, or nothing for foreign or malformed data.
    static std::optional<int> BarIdOf(const QMimeData* data);

    /// Replaces the window system's drag of bars, which tests cannot drive. An empty runner restores it.
    static void SetBarDragRunner(std::function<void(int itemId)> runner);

    void repaintRows() { viewport()->update(); }

signals:
    void BarClicked(int employeeId, int itemId, Qt::KeyboardModifiers modifiers);
    /// A bar that cannot be moved was pulled as if to drag it; it is not taken for a click.
    void BarDragRefused(int employeeId, int itemId);
    /// A bar of an automatic run's result; it has no item.
    void SimulationClicked(int employeeId, int orderId);
    void AbsenceClicked(int employeeId, int absenceId);
    void AbsenceDoubleClicked(int employeeId, int absenceId);
    void CaptionClicked(int employeeId, Qt::KeyboardModifiers modifiers);
    void CalendarClicked(int employeeId);
    void MapClicked(int employeeId);
    void DateClicked(LocalTime date, Qt::KeyboardModifiers modifiers);
    /// Orders of the order list were dropped; `shift` was down at the start of the drag. `snap`: on the upper part of
    /// the row, where the order may begin right behind the item before.
    void OrdersDropped(std::vector<int> orderIds, bool shift, int employeeId, LocalTime time, bool snap = false);
    void BarDropped(int itemId, int employeeId, LocalTime time, bool snap = false);
    void AbsenceTokenDropped(int employeeId, LocalTime time);
    /// A right click on a row outside its bars.
    void RowMenuRequested(int employeeId, LocalTime time, QPoint globalPosition);
    /// A press on the chat or the flag marker of a planned item's bar.
    void ChatMarkerPressed(int employeeId, int itemId);
    /// A right click on a bar; a simulated one has no item.
    void BarMenuRequested(int employeeId, int itemId, int orderId, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    EmptyState* m_emptyState = nullptr;

    struct Marker
    {
        QString icon;
        QRectF rect;
    };
    /// The small icons in the top right corner of a bar, from the right.
    static std::vector<Marker> MarkersOf(const QRectF& rect, const Bar& bar);
    bool OnChatMarker(QPoint point) const;
    double TimeWidth() const;
    double MinuteWidth() const { return m_scale.MinuteWidth(TimeWidth()); }
    int RowTop(size_t row) const;
    QRectF BarRectF(size_t row, const Bar& bar) const;
    QRect CalendarButton(size_t row) const;
    QRect MapButton(size_t row) const;
    void UpdateScrollBars();
    bool Accepts(const QMimeData* data) const;
    struct DropPlace
    {
        Hit hit;
        bool snap = false;
    };
    /// Where a drag would drop: a half-hour grid low in a row, and snapping high in it. Nothing in the past.
    std::optional<DropPlace> DropAt(QPoint point) const;

    void PaintHeader(QPainter& painter) const;
    void PaintRow(QPainter& painter, size_t row) const;
    void PaintCaption(QPainter& painter, size_t row) const;
    void PaintBar(QPainter& painter, const QRectF& rect, const Bar& bar) const;
    void PaintDropMark(QPainter& painter, QPoint point) const;

    TimeScale m_scale;
    BoardContent m_content;
    std::optional<QPoint> m_pressPoint;
    int m_pressedItemId = 0;
    /// An item's bar that cannot be dragged, pressed at m_pressPoint.
    std::optional<std::pair<int, int>> m_pressedFixedBar;
    std::optional<QPoint> m_dropPoint;
};

/// The lines of a bar's text that fit `lines` lines of the width. The first paragraph, which names the order, wraps
/// between words and keeps enough lines to show its first entry, the order number; the other paragraphs, the flags or
/// an absence's note, take a line each while there is room. What does not fit, a word too long for a line included,
/// ends with an ellipsis.
QStringList BarTextLines(const QString& text, const QFont& font, double width, int lines);

} // namespace korvane::board
