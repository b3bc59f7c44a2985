/*
 * Follows a drag over the board from entering to dropping and turns the drop into a signal with
 * the employee and time under the pointer. Entering is judged by the data alone; each move and the
 * drop itself also ask DropAt about the place. Between events m_dropPoint holds the last
 * acceptable position, and it is reset on a refused move, on leaving and on dropping.
 */
#include "features/board/BoardView.h"

#include "controls/list/OrderDrag.h"
#include "features/board/Lanes.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>

namespace korvane::board {

std::optional<int> BoardView::BarIdOf(const QMimeData* data)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern("[1-9][0-9]{0,9}"));
    if (!data || !data->hasFormat(BarMimeType))
        return std::nullopt;
    const QString text = QString::fromLatin1(data->data(BarMimeType));
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    // Both checks are needed: toInt alone would take a sign, surrounding blanks or leading zeros,
    // and the pattern alone would take 9999999999, which does not fit an int.
    if (!number.match(text).hasMatch() || !isNumber)
        return std::nullopt;
    return id;
}

bool BoardView::Accepts(const QMimeData* data) const
{
    return OrderDrag::FromMimeData(data) || BarIdOf(data) || (data && data->hasFormat(AbsenceMimeType));
}

void BoardView::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

std::optional<BoardView::DropPlace> BoardView::DropAt(QPoint point) const
{
    // Pixels below the top edge of the row: unscrolled, y = 80 gives 80 - 52 = 28, so the drop
    // snaps. From 31 to 45 it neither snaps nor asks for the coarse time.
    const int height = (point.y() + verticalScrollBar()->value() - HeaderHeight) % Lanes::RowHeight;
    const auto hit = HitAt(point, height > 45);
    if (!hit || hit->time < LocalTime::Now())
        return std::nullopt;
    return DropPlace{*hit, height <= 30};
}

void BoardView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!Accepts(event->mimeData()) || !DropAt(point)) {
        m_dropPoint.reset();
        viewport()->update();
        return event->ignore();
    }
    m_dropPoint = point;
    viewport()->update();
    event->acceptProposedAction();
}

void BoardView::dragLeaveEvent(QDragLeaveEvent* /*event*/)
{
    m_dropPoint.reset();
    viewport()->update();
}

void BoardView::dropEvent(QDropEvent* event)
{
    // No leave event follows a drop, so the mark is cleared here, before any refusal can return.
    m_dropPoint.reset();
    viewport()->update();
    const auto place = DropAt(event->position().toPoint());
    if (!place)
        return event->ignore();
    const auto& [hit, snap] = *place;
    const QMimeData* data = event->mimeData();
    if (const auto orders = OrderDrag::FromMimeData(data)) {
        event->acceptProposedAction();
        emit OrdersDropped(orders->orderIds, orders->shift, hit.employeeId, hit.time, snap);
    } else if (const auto itemId = BarIdOf(data)) {
        event->acceptProposedAction();
        emit BarDropped(*itemId, hit.employeeId, hit.time, snap);
    } else if (data->hasFormat(AbsenceMimeType)) {
        event->acceptProposedAction();
        emit AbsenceTokenDropped(hit.employeeId, hit.time);
    } else {
        event->ignore();
    }
}

} // namespace korvane::board
