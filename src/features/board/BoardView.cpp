/*
 * Paints the board's rows and turns pointer input into signals. Bars are not widgets: their
 * rectangles are computed from the scale, the widget's width and the scroll position whenever they
 * are needed. Painting, hit testing and the public rectangle queries share these computations, so
 * a change to one of them moves the picture and the clickable areas together. Content arrives
 * through `SetContent` or `ReplaceRows`. A press is only remembered, and the following move or
 * release decides whether it was a drag or a click.
 */
#include "features/board/BoardView.h"

#include "features/board/EmployeeCaption.h"
#include "features/board/Lanes.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/EmptyState.h"
#include "ui/Icons.h"
#include "ui/Painting.h"
#include "ui/Theme.h"
#include "ui/markup/Bindings.h"
#include "ui/markup/Markup.h"

#include <QApplication>
#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace korvane::board {
namespace {

constexpr QColor NowLine{0xFF, 0x00, 0x00};
constexpr int ButtonSize = 24;

// Shared by all board views of the process. While it is set, it takes the place of the real drag
// in `mouseMoveEvent`.
std::function<void(int)> barDragRunner;

} // namespace

// The first paragraph is the bar's main text; the ones after it get one line each as long as there
// is room. `lines` must be at least 1.
QStringList BarTextLines(const QString& text, const QFont& font, double width, int lines)
{
    const QStringList paragraphs = text.split('\n');
    const int flags = int(paragraphs.size()) - 1;
    const int numberLines = int(ui::WrapText(paragraphs.front().section(", ", 0, 0), font, width, lines).size());
    // The main text gets what the other paragraphs leave over, but at least the lines that its
    // part before the first comma needs. With 3 lines and two more paragraphs that is 3 - 2 = 1
    // line. If the leading part itself wraps to 2 lines, the main text gets 2 and just one further
    // paragraph fits.
    const int own = std::min(std::max({1, lines - flags, numberLines}), lines);
    QStringList shown = ui::WrapText(paragraphs.front(), font, width, own);
    for (const QString& paragraph : paragraphs.mid(1)) {
        const QStringList line = ui::WrapText(paragraph, font, width, 1);
        // What is left out is in the tooltip.
        if (int(shown.size()) >= lines || line.isEmpty())
            break;
        shown << line;
    }
    return shown;
}

BoardView::BoardView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName("GantGridView");
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    // `paintEvent` fills the background itself.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    // The period is stretched over the width beside the captions, so there is nothing to scroll
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BoardView::SetContent(TimeScale scale, BoardContent content)
{
    m_scale = std::move(scale);
    m_content = std::move(content);
    // The scroll range depends on the number of rows and must follow the new content.
    UpdateScrollBars();
    viewport()->update();
}

void BoardView::ReplaceRows(std::vector<RowData> rows)
{
    // Rows of employees who are not on the board are dropped. The number and order of the rows
    // stay the same, so the scroll bars need no update.
    for (RowData& fresh : rows)
        if (RowData* row = RowOf(fresh.employee->Id))
            *row = std::move(fresh);
    viewport()->update();
}

void BoardView::Clear()
{
    // The scale is kept, so the header goes on showing its period.
    m_content = {};
    UpdateScrollBars();
    viewport()->update();
}

void BoardView::SetEmptyState(const QString& icon, const QString& text, const QString& hint)
{
    // Created at the first call; until then `ShowEmptyState` does nothing. It lies over the
    // viewport as its child and fills its own background, otherwise the painted board would show
    // through.
    if (!m_emptyState) {
        m_emptyState = new EmptyState;
        m_emptyState->setObjectName("boardEmptyState");
        m_emptyState->setParent(viewport());
        m_emptyState->setAutoFillBackground(true);
        QPalette palette = m_emptyState->palette();
        palette.setColor(QPalette::Window, theme::Surface);
        m_emptyState->setPalette(palette);
        // `resizeEvent` keeps the size up to date from here on, but has not reached a widget that
        // did not exist yet.
        m_emptyState->setGeometry(viewport()->rect());
        m_emptyState->hide();
    }
    m_emptyState->Set(icon, text, hint);
}

void BoardView::ShowEmptyState(bool shown)
{
    if (m_emptyState)
        m_emptyState->setVisible(shown);
}

RowData* BoardView::RowOf(int employeeId)
{
    for (RowData& row : m_content.rows)
        if (row.employee->Id == employeeId)
            return &row;
    return nullptr;
}

double BoardView::TimeWidth() const
{
    // In a window narrower than the captions the width is 0 instead of negative.
    return std::max(viewport()->width() - CaptionWidth, 0);
}

int BoardView::RowTop(size_t row) const
{
    // In viewport coordinates, so a row that is scrolled up can have a top above the header or
    // below zero.
    return HeaderHeight + static_cast<int>(row) * Lanes::RowHeight - verticalScrollBar()->value();
}

QRectF BoardView::BarRectF(size_t row, const Bar& bar) const
{
    const double minute = MinuteWidth();
    const double left = CaptionWidth + bar.left * minute;
    // At least 2 pixels wide, so that a very short item can still be seen and hit. At half a pixel
    // per minute, a bar from minute 60 to 62 would be 1 pixel wide; it begins 30 pixels behind the
    // captions and gets 2.
    const double width = std::max((bar.right - bar.left) * minute, 2.0);
    return QRectF(left, RowTop(row) + bar.top, width, bar.height);
}

// Like `RowRect` and `MapButtonRect`, this gives viewport coordinates for the present scroll
// position, and an empty rectangle when nothing matches. The result is outdated once the board
// scrolls or its content changes.
QRect BoardView::BarRect(int employeeId, int itemId) const
{
    for (size_t row = 0; row < m_content.rows.size(); ++row)
        if (m_content.rows[row].employee->Id == employeeId)
            for (const Bar& bar : m_content.rows[row].bars)
                if (bar.ItemId() == itemId)
                    return BarRectF(row, bar).toAlignedRect();
    return {};
}

QRect BoardView::RowRect(int employeeId) const
{
    for (size_t row = 0; row < m_content.rows.size(); ++row)
        if (m_content.rows[row].employee->Id == employeeId)
            return QRect(CaptionWidth, RowTop(row), int(TimeWidth()), Lanes::RowHeight);
    return {};
}

QRect BoardView::MapButtonRect(int employeeId) const
{
    for (size_t row = 0; row < m_content.rows.size(); ++row)
        if (m_content.rows[row].employee->Id == employeeId)
            return MapButton(row);
    return {};
}

QRect BoardView::CalendarButton(size_t row) const
{
    // With buttons of 24 pixels this one begins 56 pixels before the end of the caption. The map
    // button follows 26 pixels further right and ends 6 pixels before the edge. The left edge of
    // this button also limits the caption's text and its clickable area.
    return QRect(CaptionWidth - 2 * ButtonSize - 8, RowTop(row) + (Lanes::RowHeight - ButtonSize) / 2, ButtonSize,
                 ButtonSize);
}

QRect BoardView::MapButton(size_t row) const
{
    return CalendarButton(row).translated(ButtonSize + 2, 0);
}

void BoardView::UpdateScrollBars()
{
    // The header counts because it takes up part of the viewport. If it were 40 pixels high, with
    // ten rows of 60 and a viewport of 500, the total would be 640 and the range 0 to 140.
    // `setRange` also pulls the scroll position back when there are fewer rows than before.
    const int total = HeaderHeight + static_cast<int>(m_content.rows.size()) * Lanes::RowHeight;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(Lanes::RowHeight / 2);
    verticalScrollBar()->setRange(0, std::max(total - viewport()->height(), 0));
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (m_emptyState)
        m_emptyState->setGeometry(viewport()->rect());
}

// Gives nothing for the header, the captions and the space below the last row. On a free part of a
// row the hit has a time but no bar. The bar pointer leads into `m_content` and is valid only
// until the content is replaced.
std::optional<BoardView::Hit> BoardView::HitAt(QPoint point, bool coarse) const
{
    if (point.y() < HeaderHeight || point.x() < CaptionWidth)
        return std::nullopt;
    const int row = (point.y() + verticalScrollBar()->value() - HeaderHeight) / Lanes::RowHeight;
    if (row < 0 || row >= int(m_content.rows.size()))
        return std::nullopt;
    const RowData& data = m_content.rows[row];
    Hit hit{data.employee->Id, nullptr, m_scale.TimeAt(point.x() - CaptionWidth, TimeWidth(), coarse)};
    // The loop runs on after a match, so where bars overlap the last one wins, which is also the
    // one painted on top.
    for (const Bar& bar : data.bars)
        if (BarRectF(row, bar).contains(point))
            hit.bar = &bar;
    return hit;
}

// Lays the icons out from the right edge to the left, so the last marker is the leftmost;
// `PaintBar` relies on that to limit the text.
std::vector<BoardView::Marker> BoardView::MarkersOf(const QRectF& rect, const Bar& bar)
{
    QStringList icons;
    if (bar.hasDueDate)
        icons << "event";
    if (bar.newChats >= 0)
        icons << "chat_bubble";
    if (bar.hasFlags)
        icons << "flag";
    if (bar.needsTeam)
        icons << "people";
    if (bar.isParent || bar.isChild)
        icons << "link";
    std::vector<Marker> markers;
    // The icons shrink with the bar: a height of 14 gives 10 pixels, a height of 11 would give 7,
    // which is too small, and the bar gets none.
    const double iconSize = std::min(12.0, rect.height() - 4);
    if (rect.width() <= 60 || iconSize < 8 || rect.height() < 10)
        return markers;
    // In a bar from 0 to 100 with icons of 12 pixels, the first begins at 85 and the next at 72.
    double x = rect.right() - 3 - iconSize;
    for (const QString& icon : icons) {
        markers.push_back({icon, QRectF(x, rect.top() + 2, iconSize, iconSize)});
        x -= iconSize + 1;
    }
    return markers;
}

// The flag marker answers here as well as the chat marker. True implies that the point hits a bar
// with an item, which `mousePressEvent` relies on.
bool BoardView::OnChatMarker(QPoint point) const
{
    const auto hit = HitAt(point, false);
    if (!hit || !hit->bar || !hit->bar->item)
        return false;
    // The hit names the employee but not the row index, so it is computed again; `HitAt` has
    // already checked its range.
    const int row = (point.y() + verticalScrollBar()->value() - HeaderHeight) / Lanes::RowHeight;
    for (const Marker& marker : MarkersOf(BarRectF(row, *hit->bar), *hit->bar))
        if ((marker.icon == u"chat_bubble" || marker.icon == u"flag") &&
            marker.rect.adjusted(-1, -1, 1, 1).contains(point))
            return true;
    return false;
}

// Painting

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), theme::Surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Paints only the rows in view. Were rows 60 high, a scroll value of 130 would start at row 2,
    // which is partly hidden. Without rows `last` is -1 and the loop does not run.
    const int first = std::max((verticalScrollBar()->value()) / Lanes::RowHeight, 0);
    const int last = std::min<int>((verticalScrollBar()->value() + viewport()->height()) / Lanes::RowHeight + 1,
                                   int(m_content.rows.size()) - 1);
    painter.save();
    // Keeps a row that is scrolled halfway out from painting into the header.
    painter.setClipRect(QRect(0, HeaderHeight, viewport()->width(), viewport()->height()));
    for (int row = first; row <= last; ++row) {
        PaintRow(painter, row);
        // The caption comes after its row, because it paints over the part of the row line that
        // runs below it.
        PaintCaption(painter, row);
    }
    painter.restore();
    PaintHeader(painter);

    if (m_dropPoint)
        PaintDropMark(painter, *m_dropPoint);
    // The arrow keys scroll the board once Tab has reached it.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        ui::PaintFocusRing(painter, viewport()->rect());
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    // The focus ring depends on the focus, so gaining or losing it needs a repaint.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void BoardView::PaintDropMark(QPainter& painter, QPoint point) const
{
    const auto place = DropAt(point);
    // Where nothing can be dropped there is no mark.
    if (!place)
        return;
    const QRect row = RowRect(place->hit.employeeId);
    const double x = CaptionWidth + m_scale.Point(place->hit.time) * MinuteWidth();
    painter.setPen(QPen(theme::Accent, 2));
    painter.drawLine(QPointF(x, row.top() + 2), QPointF(x, row.bottom() - 2));
    // High in the row the order may begin earlier, right behind the item before, so no time is promised.
    if (place->snap)
        return;
    const QString text = place->hit.time.ToString(u"ddd HH:mm");
    const QFont font = theme::SmallFont();
    const QRectF label(x + 4, row.top() + 2, QFontMetrics(font).horizontalAdvance(text) + 10, 18);
    ui::PaintBox(painter, label, theme::Accent);
    ui::PaintText(painter, label, text, font, theme::OnAccent, Qt::AlignHCenter);
}

void BoardView::PaintHeader(QPainter& painter) const
{
    const QRect strip(0, 0, viewport()->width(), HeaderHeight);
    painter.fillRect(strip, theme::SurfaceMuted);
    painter.setPen(theme::Hairline);
    painter.drawLine(strip.bottomLeft(), strip.bottomRight());
    painter.drawLine(CaptionWidth - 1, 0, CaptionWidth - 1, HeaderHeight);
    ui::PaintText(painter, QRect(theme::Padding, 0, CaptionWidth - theme::Padding, HeaderHeight),
                  QString("%1 Mitarbeiter").arg(m_content.rows.size()), theme::StrongFont(), theme::TextSecondary);

    PaintTimeHeader(painter, m_scale, CaptionWidth, MinuteWidth() * m_scale.DayLength(), HeaderHeight);
}

std::vector<HeaderLabel> BoardView::HeaderLabels() const
{
    // Takes the same column width and height as `PaintHeader`, so the labels reported are those
    // that are painted.
    return board::HeaderLabels(m_scale, MinuteWidth() * m_scale.DayLength(), HeaderHeight);
}

void BoardView::PaintRow(QPainter& painter, size_t row) const
{
    const RowData& data = m_content.rows[row];
    const int top = RowTop(row);
    const double minute = MinuteWidth();
    const double columnWidth = minute * m_scale.DayLength();
    PaintDayColumns(painter, m_scale, CaptionWidth, columnWidth, top, data);
    painter.setPen(theme::RowLine);
    painter.drawLine(0, top + Lanes::RowHeight - 1, viewport()->width(), top + Lanes::RowHeight - 1);

    painter.save();
    // `setClipRect` replaces the clip set in `paintEvent`, so the header's edge has to be
    // respected here again. The matching `restore` brings the wider clip back for the caption.
    painter.setClipRect(QRect(CaptionWidth, std::max(top, HeaderHeight), int(TimeWidth()), Lanes::RowHeight));
    for (const Bar& bar : data.bars)
        PaintBar(painter, BarRectF(row, bar), bar);
    const LocalTime now = LocalTime::Now();
    // The line appears only when now lies in the period, end excluded, and the scale has a column
    // for today.
    if (m_scale.StartDate() <= now && now < m_scale.EndDate() && m_scale.HasColumn(now.Date())) {
        const double x = CaptionWidth + m_scale.Point(now) * minute;
        painter.setPen(QPen(NowLine, 1));
        painter.drawLine(QPointF(x, top), QPointF(x, top + Lanes::RowHeight));
    }
    painter.restore();
}

void BoardView::PaintBar(QPainter& painter, const QRectF& rect, const Bar& bar) const
{
    const QColor fill = bar.Fill();
    painter.fillRect(rect, fill);
    // Selected, marked and due bars get a frame of 2 pixels, others 1.
    painter.setPen(QPen(bar.BorderColour(), bar.selected || bar.marked || bar.dueFrame ? 2 : 1));
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));

    double x = rect.left();
    // The plan is a strip of 3 pixels along the bottom, with a pixel left free on both sides. Its
    // parts are fractions of this width: in a bar of 102 pixels, parts of 0.25 and 0.75 are 25 and
    // 75 pixels long. It is painted before the size check below, so small bars show it too.
    const double usable = rect.width() - 2;
    for (const TimeParts& part : bar.plan) {
        const double length = part.RelativQuarterCount * usable;
        painter.fillRect(QRectF(x + 1, rect.bottom() - 4, length, 3), TimePartColour(part.TimeType));
        x += length;
    }

    if (rect.width() < 12 || rect.height() < 10)
        return;
    // The text of a bar that began earlier moves into view, but at least 24 pixels of the bar
    // remain for it. With a width of 100 and a wish of 150, the shift is 76; after the margins of
    // 4 on both sides 16 pixels are left.
    const double shift = std::min(bar.textLeft * MinuteWidth(), std::max(rect.width() - 24, 0.0));
    // The 5 pixels at the bottom keep the text off the plan strip.
    QRectF textRect = rect.adjusted(4 + shift, 1, -4, -5);
    const QFont font = theme::Font(rect.height() < 20 ? 10 : 11);
    painter.setFont(font);
    painter.setPen(bar.redText ? QColor(0xC0, 0x00, 0x00) : theme::TextOn(fill));
    // Markers sit in the top right corner and keep the text away from them.
    const std::vector<Marker> markers = MarkersOf(rect, bar);
    for (const Marker& marker : markers) {
        const QColor colour =
            marker.icon == u"chat_bubble" && bar.newChats == 1 ? QColor(0xC2, 0x35, 0x2B) : theme::TextOn(fill);
        ui::PaintIcon(painter, marker.rect, marker.icon, colour);
    }
    // The last marker is the leftmost. The text keeps at least 9 pixels, even if it then runs
    // below the markers.
    if (!markers.empty())
        textRect.setRight(std::max(markers.back().rect.left() - 1, textRect.left() + 10) - 1);
    const QFontMetricsF metrics(font);
    // `BarTextLines` needs at least one line, even in a bar lower than the font.
    int lines = std::max(1, int(textRect.height() / metrics.lineSpacing()));
    if (bar.extra && bar.item && lines >= 2) {
        // The first line keeps the text; the settings' content takes the rest.
        lines = 1;
        const QRectF extraRect = textRect.adjusted(0, metrics.lineSpacing(), 0, 0);
        painter.save();
        // Intersecting keeps the row's clip in force; replacing it would let the content paint
        // over the header.
        painter.setClipRect(extraRect, Qt::IntersectClip);
        bar.extra->Paint(painter, extraRect.toRect(), BindRecord(bar.item));
        painter.restore();
        painter.setFont(font);
        painter.setPen(bar.redText ? QColor(0xC0, 0x00, 0x00) : theme::TextOn(fill));
    }
    const QStringList shown = BarTextLines(bar.text, font, textRect.width(), lines);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, shown.join('\n'));
}

void BoardView::PaintCaption(QPainter& painter, size_t row) const
{
    const RowData& data = m_content.rows[row];
    const int top = RowTop(row);
    const QRect area(0, top, CaptionWidth - 1, Lanes::RowHeight);
    painter.fillRect(area, theme::Surface);
    painter.setPen(theme::Hairline);
    painter.drawLine(CaptionWidth - 1, top, CaptionWidth - 1, top + Lanes::RowHeight);
    painter.setPen(theme::RowLine);
    painter.drawLine(0, top + Lanes::RowHeight - 1, CaptionWidth, top + Lanes::RowHeight - 1);

    const EmployeeCaption caption = EmployeeCaption::Of(*data.employee);
    // The same width is used for fitting the lines and for drawing them.
    const int textWidth = CalendarButton(row).left() - theme::Padding - 4;
    const QFontMetrics strong(theme::StrongFont());
    const QFontMetrics small(theme::SmallFont());
    const EmployeeCaption::Lines lines = caption.Fitted(strong, small, textWidth);
    painter.setFont(theme::StrongFont());
    painter.setPen(theme::Text);
    painter.drawText(QRect(theme::Padding, top + 10, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, lines.name);
    // The companion's icon stands right behind the second line or behind the name, as `Fitted` has
    // decided, so its place is measured with the font of that line.
    const QPointF mark = lines.markBelow ? QPointF(small.horizontalAdvance(lines.second), 31)
                                         : QPointF(strong.horizontalAdvance(lines.name), 12);
    if (caption.withCompanion)
        ui::PaintIcon(painter, QRectF(theme::Padding + mark.x() + 4, top + mark.y(), 16, 16), "person_add",
                      theme::Accent);
    painter.setFont(theme::SmallFont());
    painter.setPen(theme::TextSecondary);
    painter.drawText(QRect(theme::Padding, top + 30, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, lines.second);
    ui::PaintIcon(painter, CalendarButton(row).adjusted(3, 3, -3, -3), "calendar_today");
    ui::PaintIcon(painter, MapButton(row).adjusted(3, 3, -3, -3), "public");
}

// Pointer

bool BoardView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint point = help->pos();
        QString text;
        if (const auto hit = HitAt(point, false); hit && hit->bar)
            text = hit->bar->tooltip;
        // The loop is skipped when a bar has supplied a text, and it ends at the first row that
        // gives one.
        for (size_t row = 0; row < m_content.rows.size() && text.isEmpty(); ++row) {
            if (CalendarButton(row).contains(point))
                text = "Kalender";
            else if (MapButton(row).contains(point))
                text = "Route auf der Karte";
            else if (point.x() < CalendarButton(row).left() &&
                     QRect(0, RowTop(row), CaptionWidth, Lanes::RowHeight).contains(point))
                text = EmployeeCaption::Of(*m_content.rows[row].employee).tooltip;
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Forgets the previous press, so that a new one does not inherit its bar.
    m_pressPoint.reset();
    m_pressedItemId = 0;
    m_pressedFixedBar.reset();
    // A right click outside the rows' time area finds no hit and goes on to the base class below.
    if (event->button() == Qt::RightButton) {
        if (const auto hit = HitAt(point, false); hit && !hit->bar)
            return emit RowMenuRequested(hit->employeeId, hit->time, event->globalPosition().toPoint());
        else if (hit)
            return emit BarMenuRequested(hit->employeeId, hit->bar->ItemId(), hit->bar->OrderId(),
                                         event->globalPosition().toPoint());
    }
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    if (point.y() < HeaderHeight && point.x() >= CaptionWidth) {
        const auto time = m_scale.TimeAt(point.x() - CaptionWidth, TimeWidth(), false);
        emit DateClicked(time.Date(), event->modifiers());
        return;
    }
    for (size_t row = 0; row < m_content.rows.size(); ++row) {
        const int employeeId = m_content.rows[row].employee->Id;
        if (CalendarButton(row).contains(point))
            return emit CalendarClicked(employeeId);
        // A row with employee id 0 has no route to show.
        if (MapButton(row).contains(point) && employeeId != 0)
            return emit MapClicked(employeeId);
        // A row scrolled up can reach below the header; the second condition keeps clicks there
        // from choosing its employee.
        if (QRect(0, RowTop(row), CalendarButton(row).left(), Lanes::RowHeight).contains(point) &&
            point.y() >= HeaderHeight)
            return emit CaptionClicked(employeeId, event->modifiers());
    }
    // Comes before the press is remembered, so pressing a marker starts neither a click nor a
    // drag.
    if (OnChatMarker(point)) {
        const auto hit = HitAt(point, false);
        return emit ChatMarkerPressed(hit->employeeId, hit->bar->ItemId());
    }
    if (const auto hit = HitAt(point, false); hit && hit->bar) {
        m_pressPoint = point;
        // Id 0 stands for a bar that cannot be dragged. Fixed bars with an item are remembered
        // separately, so that a try to drag them can be answered.
        m_pressedItemId = hit->bar->draggable ? hit->bar->ItemId() : 0;
        if (!hit->bar->draggable && hit->bar->item)
            m_pressedFixedBar = {hit->employeeId, hit->bar->ItemId()};
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    // Small movements during a click are not yet a drag.
    if (!m_pressPoint ||
        (event->position().toPoint() - *m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    // The exchange reports the refusal once per press, and without a press point the release is no
    // longer a click.
    if (const auto fixed = std::exchange(m_pressedFixedBar, std::nullopt)) {
        m_pressPoint.reset();
        return emit BarDragRefused(fixed->first, fixed->second);
    }
    // Absences and other fixed bars without an item keep their press point, so the release still
    // counts as a click after a movement.
    if (m_pressedItemId == 0)
        return;
    const int itemId = m_pressedItemId;
    // Cleared before the drag starts, because `exec` runs its own event loop until the drop; a
    // later move or release must not act on this press again.
    m_pressPoint.reset();
    m_pressedItemId = 0;
    if (barDragRunner)
        return barDragRunner(itemId);
    // Qt deletes the drag object itself, and the drag owns the mime data.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(BarMimeType, QByteArray::number(itemId));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressPoint)
        return;
    // What counts is where the button went down, not where it came up. The bar is looked up again
    // there because the content may have been replaced in between; if no bar is left at that
    // point, nothing happens.
    const QPoint point = *m_pressPoint;
    m_pressPoint.reset();
    const auto hit = HitAt(point, false);
    if (!hit || !hit->bar)
        return;
    // Ctrl opens a bar's menu as a right click does; Shift only selects planned items.
    const Qt::KeyboardModifiers keys = event->modifiers();
    // Control is tested before Shift, so both together open the menu. Planned items hand their
    // modifiers on to the receiver, and the bars of a run pass item id 0 and are known by their
    // order.
    if (hit->bar->absence && keys & Qt::ControlModifier)
        emit BarMenuRequested(hit->employeeId, hit->bar->ItemId(), hit->bar->OrderId(),
                              event->globalPosition().toPoint());
    else if (hit->bar->absence && !(keys & Qt::ShiftModifier))
        emit AbsenceClicked(hit->employeeId, hit->bar->absence->Id);
    else if (hit->bar->absence)
        return;
    else if (hit->bar->item)
        emit BarClicked(hit->employeeId, hit->bar->ItemId(), event->modifiers());
    else if (hit->bar->kind == Bar::Kind::Simulation && event->modifiers() & Qt::ControlModifier)
        emit BarMenuRequested(hit->employeeId, 0, hit->bar->OrderId(), event->globalPosition().toPoint());
    else if (hit->bar->kind == Bar::Kind::Simulation && !(event->modifiers() & Qt::ShiftModifier))
        emit SimulationClicked(hit->employeeId, hit->bar->OrderId());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click and release. The first release has already reported
    // the single click; without a press point the second one reports nothing.
    m_pressPoint.reset();
    const auto hit = HitAt(event->position().toPoint(), false);
    if (hit && hit->bar && hit->bar->absence)
        emit AbsenceDoubleClicked(hit->employeeId, hit->bar->absence->Id);
}

// Applies to all board views at once. Passing an empty function brings the real drag back.
void BoardView::SetBarDragRunner(std::function<void(int)> runner)
{
    barDragRunner = std::move(runner);
}

} // namespace korvane::board
