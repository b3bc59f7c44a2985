/*
 * Keeps a viewport, pins and routes, paints them, and turns mouse, wheel and key input into moves
 * of the viewport. Painting has two stages: tiles or towns go into a cached pixmap together with
 * the routes, and pins, scale bar and notes are drawn over it in each paint event. A moved view is
 * noticed in paintEvent, which compares it with the one the pixmap shows, whereas changed routes
 * and new tiles have to discard the pixmap explicitly. A fitted area is remembered and applied
 * again on resize until another move or zoom clears it.
 */
#include "ui/map/MapView.h"

#include "geo/MapService.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/map/MapPainting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace korvane {
namespace {

constexpr double FitMargin = 28;
constexpr double ClosestFit = 13;
constexpr double KeyStep = 80;
// A usual wheel notch reports an angle of 120, so it zooms by half a level.
constexpr double WheelAnglePerLevel = 240;
constexpr int ScaleBarRoom = 140;
constexpr int ZoomButtonsRoom = 40;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent), m_positionsAreEstimates(!MapService::Geocoding.IsConfigured())
{
    setAccessibleName("Karte");
    // Qt then skips erasing the widget before a paint event, which works because the backdrop
    // covers the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would come only while a button is held, and the cursor could
    // not change over a pin.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&m_tiles, &TileLayer::TileArrived, this, &MapView::InvalidateBackdrop);

    auto* corner = new QVBoxLayout(this);
    corner->setContentsMargins(theme::Gap, theme::Gap, theme::Gap, theme::Gap);
    corner->setSpacing(2);
    const auto addZoomButton = [&](QToolButton* button, double levels) {
        ui::SetBackground(button, theme::Surface);
        corner->addWidget(ui::OnClick(button, this, [=, this] { ZoomBy(levels, rect().center()); }), 0, Qt::AlignRight);
    };
    addZoomButton(ui::IconButton("btnZoomIn", "add", "Vergrößern"), 1);
    addZoomButton(ui::IconButton("btnZoomOut", "remove", "Verkleinern"), -1);
    corner->addStretch();
}

void MapView::SetCenter(Position centre)
{
    // Forgetting the fitted area matters: the next resize would otherwise fit it again and undo
    // this move.
    m_fitted.reset();
    m_viewport.centre = centre;
    update();
}

void MapView::SetZoomLevel(double zoom)
{
    m_fitted.reset();
    m_viewport.zoom = std::clamp(zoom, MapViewport::MinZoom, MapViewport::MaxZoom);
    update();
}

void MapView::FitBounds(const GeoBounds& bounds)
{
    if (bounds.IsEmpty())
        return;
    // Stored even while the widget has no size yet. Fit then ends at the lowest zoom, and
    // resizeEvent repeats the fit once the real size is known.
    m_fitted = bounds;
    m_viewport.Fit(bounds, FitMargin, ClosestFit);
    update();
}

void MapView::MoveTo(Position position, QPointF pixel)
{
    m_fitted.reset();
    m_viewport.MoveTo(position, pixel);
    update();
}

// The position under `around` is read before the zoom changes and put back under the same pixel
// afterwards, so that point seems to stand still. In the other order it would be read at the new
// scale and the map would jump.
void MapView::ZoomBy(double levels, QPointF around)
{
    const Position fixed = m_viewport.ToPosition(around);
    SetZoomLevel(m_viewport.zoom + levels);
    MoveTo(fixed, around);
}

void MapView::AddPin(MapPinPtr pin)
{
    m_pins.push_back(std::move(pin));
    update();
}

void MapView::RemovePin(const MapPinPtr& pin)
{
    // The copy keeps the value stable during the erase, since `pin` may refer to an element of
    // m_pins itself, as handed out by Pins().
    std::erase(m_pins, MapPinPtr(pin));
    update();
}

void MapView::ClearPins()
{
    m_pins.clear();
    update();
}

std::vector<MapPinPtr> MapView::PinsBottomFirst() const
{
    std::vector<MapPinPtr> pins = m_pins;
    // The sort has to be stable: pins with equal zIndex keep the order in which they were added,
    // and PinAt relies on the same rule.
    std::ranges::stable_sort(pins, {}, &MapPin::zIndex);
    return pins;
}

MapPinPtr MapView::PinAt(QPointF point) const
{
    MapPinPtr topmost;
    for (const MapPinPtr& pin : m_pins) {
        // One pixel of tolerance around the circle: a pin of diameter 16 is hit up to 9 pixels
        // from its centre.
        const bool hit = QLineF(point, m_viewport.ToPixel(pin->Location)).length() <= pin->diameter / 2.0 + 1;
        // With `>=` the later of two equal pins wins, which is the one painted on top.
        if (hit && (!topmost || pin->zIndex >= topmost->zIndex))
            topmost = pin;
    }
    return topmost;
}

void MapView::AddRoute(Route route, const QColor& color, const QColor& outline)
{
    m_routes.push_back({std::move(route), color, outline});
    InvalidateBackdrop();
}

void MapView::ShowRoute(Route route, const QColor& color, const QColor& outline)
{
    ClearRoutes();
    // Reads the route before it is moved from in the next line. Empty bounds leave the view as it
    // was.
    FitBounds(route.BoundingBox());
    AddRoute(std::move(route), color, outline);
}

void MapView::ClearRoutes()
{
    m_routes.clear();
    InvalidateBackdrop();
}

QString MapView::EstimateNote() const
{
    QStringList notes;
    if (std::ranges::any_of(m_routes, [](const ShownRoute& shown) { return shown.route.isEstimate; }))
        notes << "Routen und Fahrzeiten sind nach Luftlinie geschätzt.";
    if (m_positionsAreEstimates && !m_pins.empty())
        notes << "Adressen werden nur bis zum Ort ihrer Postleitzahl aufgelöst.";
    return notes.join(u' ');
}

QString MapView::Attribution() const
{
    // Positions found without a geocoding service come from the postcode table and the town list.
    const QString geoNames = "GeoNames, CC BY 4.0";
    if (!m_backdropHasTiles)
        return "Orte und Postleitzahlen: " + geoNames;
    return m_positionsAreEstimates ? "© OpenStreetMap-Mitwirkende · Postleitzahlen: " + geoNames
                                   : "© OpenStreetMap-Mitwirkende";
}

void MapView::InvalidateBackdrop()
{
    // An empty value differs from every viewport, so the next paint event renders the backdrop
    // again.
    m_backdropShows.reset();
    update();
}

void MapView::PaintBackdrop()
{
    m_backdropShows = m_viewport;
    // The pixmap is measured in device pixels and reallocated only when that size changes. The
    // ratio set below lets the painting code keep using widget coordinates.
    if (m_backdrop.size() != size() * devicePixelRatio())
        m_backdrop = QPixmap(size() * devicePixelRatio());
    m_backdrop.setDevicePixelRatio(devicePixelRatio());

    QPainter painter(&m_backdrop);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), theme::MapLand);
    m_backdropHasTiles = m_tiles.Paint(painter, m_viewport);
    if (!m_backdropHasTiles)
        mapping::PaintTowns(painter, m_viewport);
    for (const auto& [route, color, outline] : m_routes)
        mapping::PaintRoute(painter, m_viewport, route.path, color, outline, route.isEstimate);
}

void MapView::paintEvent(QPaintEvent*)
{
    // The viewport includes the widget's size, so this catches moves, zooms and resizes. The ratio
    // is compared separately, for a window that changes to a screen with another scale.
    if (m_backdropShows != m_viewport || m_backdrop.devicePixelRatio() != devicePixelRatio())
        PaintBackdrop();

    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
    mapping::PaintPins(painter, m_viewport, PinsBottomFirst());
    mapping::PaintScaleBar(painter, m_viewport);

    const QRect inner = rect().adjusted(theme::Gap, theme::Gap, -theme::Gap, -theme::Gap);
    mapping::PaintNote(painter, inner.adjusted(ScaleBarRoom, 0, 0, 0), Qt::AlignRight | Qt::AlignBottom, Attribution(),
                       theme::TextSecondary, theme::Veil);
    if (const QString note = EstimateNote(); !note.isEmpty())
        mapping::PaintNote(painter, inner.adjusted(0, 0, -ZoomButtonsRoom, 0), Qt::AlignLeft | Qt::AlignTop, note,
                           theme::Warning, theme::WarningSoft);
}

void MapView::resizeEvent(QResizeEvent*)
{
    m_viewport.size = size();
    // Without a fitted area the centre and zoom stay, and the map gains or loses room evenly on
    // all sides.
    if (m_fitted)
        FitBounds(*m_fitted);
}

bool MapView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const MapPinPtr pin = PinAt(help->pos());
    const bool hasText = pin && !pin->toolTip.isEmpty();
    // An empty text hides a tooltip that is still showing. The conversion keeps line breaks and
    // shows characters such as `<` literally instead of as markup.
    QToolTip::showText(help->globalPos(), hasText ? Qt::convertFromPlainText(pin->toolTip) : QString(), this);
    return true;
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    // Remembers the position under the cursor, not just the pixel, so that each later move can put
    // that position under the cursor again without adding up rounding errors.
    if (event->button() == Qt::LeftButton)
        m_drag = {event->position(), m_viewport.ToPosition(event->position())};
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag) {
        // Once the start distance has been passed, `moved` stays set, so returning to the starting
        // point continues the drag and does not become a click.
        setCursor(PinAt(event->position()) ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    } else if (m_drag->moved ||
               (event->position() - m_drag->start).manhattanLength() >= QApplication::startDragDistance()) {
        m_drag->moved = true;
        setCursor(Qt::ClosedHandCursor);
        MoveTo(m_drag->grabbed, event->position());
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    // Takes the drag out and clears it in one step, so it has ended before the signals below run
    // their handlers.
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    setCursor(Qt::OpenHandCursor);
    const MapPinPtr pin = PinAt(event->position());
    if (!pin)
        return;
    if (event->button() == Qt::RightButton)
        emit PinRightClicked(pin, event->globalPosition().toPoint());
    else if (drag && !drag->moved)
        emit PinClicked(pin);
}

// Does not call the base class, which would treat this as another press. No drag begins, so the
// second release of a double click on a pin emits no second PinClicked.
void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !PinAt(event->position()))
        ZoomBy(1, event->position());
}

void MapView::wheelEvent(QWheelEvent* event)
{
    ZoomBy(event->angleDelta().y() / WheelAnglePerLevel, event->position());
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    const QPointF middle = m_viewport.ToPixel(m_viewport.centre);
    switch (event->key()) {
    case Qt::Key_Plus:
        return ZoomBy(1, middle);
    case Qt::Key_Minus:
        return ZoomBy(-1, middle);
    case Qt::Key_Left:
        // The map is shifted opposite to the key: putting the centre 80 pixels further right
        // brings the area to the west into view.
        return MoveTo(m_viewport.centre, middle + QPointF(KeyStep, 0));
    case Qt::Key_Right:
        return MoveTo(m_viewport.centre, middle - QPointF(KeyStep, 0));
    case Qt::Key_Up:
        return MoveTo(m_viewport.centre, middle + QPointF(0, KeyStep));
    case Qt::Key_Down:
        return MoveTo(m_viewport.centre, middle - QPointF(0, KeyStep));
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace korvane
