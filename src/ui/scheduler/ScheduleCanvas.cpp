#include "ui/scheduler/ScheduleCanvas.h"

#include "core/Format.h"
#include "ui/Painting.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace korvane {
namespace {

constexpr int MorningHour = 6;
constexpr int TextLine = 16;
constexpr int TileRadius = 5;
constexpr int StripeWidth = 4;

QColor Tinted(const QColor& color)
{
    const auto mix = [](int channel) { return (channel * 3 + 255 * 7) / 10; };
    return {mix(color.red()), mix(color.green()), mix(color.blue())};
}

QString TimesOf(const ScheduleAppointment& appointment)
{
    if (appointment.StartTime.Date() == appointment.EndTime.Date())
        return FormatTime(appointment.StartTime) + " – " + FormatTime(appointment.EndTime);
    return FormatDateTime(appointment.StartTime) + " – " + FormatDateTime(appointment.EndTime);
}

QStringList LinesOf(const ScheduleAppointment& appointment)
{
    QStringList lines = QString(appointment.Subject).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    if (!appointment.Location.isEmpty() && !lines.contains(appointment.Location))
        lines << appointment.Location;
    return lines << TimesOf(appointment);
}

/// The text keeps to the visible part, so that a long appointment stays readable when its start is scrolled away.
void PaintTile(QPainter& painter, const QRect& rect, const QRect& visible, const ScheduleAppointment& appointment,
               const QColor& view)
{
    int indent = 4;
    if (view.isValid()) {
        // The appointment's view covers the tile.
        ui::PaintBox(painter, rect, view, theme::Border, TileRadius);
    } else {
        const QColor color =
            appointment.AppointmentBackground.isValid() ? appointment.AppointmentBackground : theme::Accent;
        ui::PaintBox(painter, rect, Tinted(color), theme::Border, TileRadius);
        painter.save();
        painter.setClipRect(QRect(rect.topLeft(), QSize(StripeWidth, rect.height())), Qt::IntersectClip);
        ui::PaintBox(painter, rect, color, Qt::transparent, TileRadius);
        painter.restore();
        indent += StripeWidth;
    }

    const QRect room = (rect & visible).adjusted(indent, rect.height() > 2 * TextLine ? 3 : 1, -3, 0);
    const QStringList lines = LinesOf(appointment);
    for (int line = 0; line < lines.size() && (line + 1) * TextLine <= room.height(); ++line)
        ui::PaintText(painter, QRect(room.left(), room.top() + line * TextLine, room.width(), TextLine), lines[line],
                      theme::Font(12, line == 0 ? QFont::DemiBold : QFont::Normal),
                      line == 0 || view.isValid() ? theme::Text : theme::TextSecondary);
}

void PaintEdges(QPainter& painter, const QRect& rect)
{
    painter.fillRect(QRect(rect.topRight(), rect.bottomRight()), theme::Hairline);
    painter.fillRect(QRect(rect.bottomLeft(), rect.bottomRight()), theme::Hairline);
}

void PaintCaption(QPainter& painter, const QRect& rect, const ScheduleLayout::Cell& cell)
{
    ui::PaintText(painter, rect.adjusted(theme::Gap, 0, -4, 0), cell.text,
                  theme::Font(12, cell.isToday ? QFont::DemiBold : QFont::Normal),
                  cell.isToday ? theme::Accent : theme::TextSecondary);
}

} // namespace

ScheduleCanvas::ScheduleCanvas(const Schedule& schedule) : m_schedule(schedule)
{
    setFrameShape(NoFrame);
    horizontalScrollBar()->setSingleStep(TextLine);
    verticalScrollBar()->setSingleStep(TextLine);
}

void ScheduleCanvas::Arrange()
{
    const QSize room = Body().size();
    m_layout = ScheduleLayout::Arrange(m_schedule, room);
    horizontalScrollBar()->setRange(0, m_layout.size.width() - room.width());
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, m_layout.size.height() - room.height());
    verticalScrollBar()->setPageStep(room.height());

    if (m_wantsMorning) {
        const int hours = m_schedule.endHour - m_schedule.firstHour;
        const int skipped = std::max(0, MorningHour - m_schedule.firstHour);
        const bool downwards = m_schedule.type == ScheduleType::Day || m_schedule.type == ScheduleType::Week;
        const bool sideways = m_schedule.type == ScheduleType::TimeLine;
        verticalScrollBar()->setValue(downwards ? m_layout.size.height() * skipped / hours : 0);
        horizontalScrollBar()->setValue(sideways ? m_layout.size.width() * skipped / hours / m_schedule.dayCount : 0);
    }
    viewport()->update();
}

void ScheduleCanvas::ScrollToMorning()
{
    m_wantsMorning = true;
    Arrange();
}

bool ScheduleCanvas::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), ToolTipAt(help->pos()), this);
    return true;
}

void ScheduleCanvas::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void ScheduleCanvas::paintEvent(QPaintEvent*)
{
    m_wantsMorning = false;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), theme::Surface);
    PaintFrame(painter);
    painter.setClipRect(Body());
    painter.translate(Offset());
    PaintBody(painter);
}

QPoint ScheduleCanvas::Offset() const
{
    return Body().topLeft() - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QRect ScheduleCanvas::Body() const
{
    return viewport()->rect().marginsRemoved(ScheduleLayout::Frame(m_schedule));
}

QString ScheduleCanvas::ToolTipAt(QPoint point) const
{
    for (const ScheduleLayout::Tile& tile : m_layout.tiles) {
        if (Body().contains(point) && tile.rect.contains(point - Offset()))
            return LinesOf(m_schedule.appointments[tile.appointment]).join(u'\n');
    }
    return {};
}

void ScheduleCanvas::PaintBody(QPainter& painter) const
{
    const QRect visible = Body().translated(-Offset());
    for (const ScheduleLayout::Cell& cell : m_layout.cells) {
        if (cell.rect.intersects(visible) && (cell.isToday || cell.isMuted))
            painter.fillRect(cell.rect, cell.isToday ? theme::AccentSoft : theme::Canvas);
    }
    painter.setPen(theme::Hairline);
    painter.drawLines(m_layout.hourLines.data(), int(m_layout.hourLines.size()));
    for (const ScheduleLayout::Cell& cell : m_layout.cells) {
        if (!cell.rect.intersects(visible))
            continue;
        PaintEdges(painter, cell.rect);
        PaintCaption(painter, QRect(cell.rect.topLeft(), QSize(cell.rect.width(), TextLine + 10)), cell);
    }
    for (const ScheduleLayout::Tile& tile : m_layout.tiles) {
        if (tile.rect.intersects(visible))
            PaintTile(painter, tile.rect, visible, m_schedule.appointments[tile.appointment],
                      m_schedule.appointmentView);
    }
}

void ScheduleCanvas::PaintFrame(QPainter& painter) const
{
    const QRect body = Body();
    const QRect header(body.left(), 0, body.width(), body.top());
    const QRect gutter(0, body.top(), body.left(), body.height());
    painter.fillRect(QRect(0, 0, width(), body.top()), theme::SurfaceMuted);
    PaintEdges(painter, QRect(QPoint(), QSize(body.left(), body.top())));

    painter.setClipRect(header);
    for (const ScheduleLayout::Cell& cell : m_layout.header) {
        const QRect rect = cell.rect.translated(Offset().x(), 0);
        if (!rect.intersects(header))
            continue;
        PaintEdges(painter, rect);
        PaintCaption(painter, rect & header, cell);
    }
    painter.setClipRect(gutter);
    painter.fillRect(QRect(gutter.topRight(), gutter.bottomRight()), theme::Hairline);
    for (const ScheduleLayout::Cell& cell : m_layout.gutter) {
        const QRect rect = cell.rect.translated(0, Offset().y());
        if (!rect.intersects(gutter))
            continue;
        painter.fillRect(QRect(0, rect.top() - 1, rect.width(), 1), theme::Hairline);
        PaintCaption(painter, rect, cell);
    }
}

} // namespace korvane
