/*
 * Draws the layers of a map: graticule and towns, a route, pins, a scale bar and short notes.
 * MapViewport converts positions to pixels, and later calls paint over earlier ones, so the
 * caller's order decides what lies on top. Town labels and pins are painted once into pixmaps in
 * Qt's application-wide cache, keyed by look and pixel ratio, and then copied. Towns keep the
 * order of Towns::All() throughout, which also settles whose name gets the room when two collide.
 */
#include "ui/map/MapPainting.h"

#include "core/Format.h"
#include "geo/Towns.h"
#include "ui/Painting.h"

#include <QPainter>
#include <QPixmapCache>

#include <numbers>

namespace korvane::mapping {
namespace {

constexpr double InhabitantsPerSquareKm = 3000;
constexpr int PinOutline = 3;
constexpr int PinHalo = 5;
constexpr int DotRoom = 4;
constexpr int NameDrop = 12; /// Below a pin on the town's centre, where an estimated address lies.

/// The largest of 1, 2, 5, 10, 20 and so on, or of their tenths, that is no more than the limit.
double RoundStep(double limit)
{
    // The limit must be greater than 0, or it has no logarithm. For 0.3 the power is 0.1 and the
    // result 0.2; for 700 they are 100 and 500.
    const double power = std::pow(10, std::floor(std::log10(limit)));
    return power * (limit >= 5 * power ? 5 : limit >= 2 * power ? 2 : 1);
}

void PaintGraticule(QPainter& painter, const MapViewport& viewport)
{
    const Position northWest = viewport.ToPosition({0, 0});
    const Position southEast = viewport.ToPosition({viewport.size.width(), viewport.size.height()});
    // The limit is the degrees of longitude that 260 pixels cover: 22.9 in a world 4096 pixels
    // wide, which gives a line every 20 degrees.
    const double step = RoundStep(360 * 260 / viewport.WorldPixels());

    painter.setPen(theme::MapGraticule);
    // Starts at the first multiple of the step inside the view, so that lines keep their degrees
    // while the map moves: from 7.3 with a step of 2, at 8.
    for (double lng = std::ceil(northWest.lng / step) * step; lng < southEast.lng; lng += step) {
        // The half pixel puts a thin line onto one column of pixels instead of spreading it over
        // two.
        const double x = std::round(viewport.ToPixel({0, lng}).x()) + 0.5;
        painter.drawLine(QLineF(x, 0, x, viewport.size.height()));
    }
    for (double lat = std::ceil(southEast.lat / step) * step; lat < northWest.lat; lat += step) {
        const double y = std::round(viewport.ToPixel({lat, 0}).y()) + 0.5;
        painter.drawLine(QLineF(0, y, viewport.size.width(), y));
    }
}

struct PlacedTown
{
    const Town* town;
    QPointF centre;
    double radius;
};

std::vector<PlacedTown> TownsInView(const MapViewport& viewport)
{
    // Each zoom level lets in towns a third as large: 1,000,000 inhabitants at MinZoom, 333,333
    // one level further in, then 111,111.
    const double smallest = 1e6 / std::pow(3, viewport.zoom - MapViewport::MinZoom);
    const double pixelsPerKm = 1000 / viewport.MetresPerPixel();
    const QRectF view({0, 0}, viewport.size);

    std::vector<PlacedTown> placed;
    for (const Town& town : Towns::All()) {
        // Ends the search at the first town that is too small, which works only while Towns::All()
        // is sorted by falling population.
        if (town.population < smallest)
            break;
        if (town.isDistrict && viewport.zoom < 11)
            continue;
        const QPointF centre = viewport.ToPixel(town.centre);
        // The radius of a circle with the area that the inhabitants take up: 300,000 at 3000 per
        // square kilometre need 100 square kilometres, a radius of 5.6 km.
        const double radius = std::sqrt(town.population / InhabitantsPerSquareKm / std::numbers::pi) * pixelsPerKm;
        if (view.adjusted(-radius - 60, -radius - 20, radius + 60, radius + 20).contains(centre))
            placed.push_back({&town, centre, radius});
    }
    return placed;
}

/// A transparent picture that `paint` fills on first use. Copying it costs a fraction of drawing it again.
template <class Paint>
QPixmap CachedPicture(const QString& name, QSizeF size, double pixelRatio, Paint paint)
{
    // The size is not part of the key and the cache is shared by the whole application, so the
    // name must be distinct and settle everything but the pixel ratio that the picture depends on.
    const QString key = name + u'@' + QString::number(qRound(pixelRatio * 100));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    picture = QPixmap(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio));
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();

    QPixmapCache::insert(key, picture);
    return picture;
}

bool IsCity(const Town& town)
{
    return town.population >= 100'000;
}

QFont NameFont(const Town& town)
{
    return IsCity(town) ? theme::Font(town.population >= 500'000 ? 13 : 12, QFont::DemiBold) : theme::Font(11);
}

/// The box of a town's dot and name, around the town's centre.
QRectF LabelBox(const Town& town)
{
    static QHash<const Town*, QRectF> boxes;
    QRectF& box = boxes[&town];
    // A null box marks a town not measured yet. The key is the town's address, so the towns must
    // stay where they are in memory.
    if (box.isNull()) {
        const QSizeF name = QFontMetricsF(NameFont(town)).size(Qt::TextSingleLine, town.name);
        const double half = std::ceil(name.width() / 2) + 1;
        box = QRectF(QPointF(-half, -DotRoom), QPointF(half, NameDrop + name.height()));
    }
    return box;
}

QPixmap LabelPicture(const Town& town, double pixelRatio)
{
    const QRectF box = LabelBox(town);
    const QString name = "town " + town.name + QString::number(town.population);
    return CachedPicture(name, box.size(), pixelRatio, [&](QPainter& painter) {
        const double dot = IsCity(town) ? 3 : 2;
        // Moves the origin to the town's centre, from which the box is measured; the dot is drawn
        // there, and the name at the box's lower edge begins NameDrop below it.
        painter.translate(-box.topLeft());
        painter.setPen(theme::TextSecondary);
        painter.setBrush(theme::Surface);
        painter.drawEllipse(QPointF(), dot, dot);
        painter.setFont(NameFont(town));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, town.name);
    });
}

void PaintTownNames(QPainter& painter, const std::vector<PlacedTown>& towns)
{
    std::vector<QRectF> taken;
    for (const auto& [town, centre, radius] : towns) {
        const QRectF label = LabelBox(*town).translated(centre);
        // Towns that come earlier keep their place; a later name whose claim overlaps one already
        // taken is left out.
        const QRectF claimed = label.adjusted(-7, -1, 7, 4);
        if (std::ranges::any_of(taken, [&](const QRectF& other) { return other.intersects(claimed); }))
            continue;
        taken.push_back(claimed);
        painter.drawPixmap(label.topLeft().toPoint(), LabelPicture(*town, painter.device()->devicePixelRatio()));
    }
}

/// Thousands of pins have a handful of looks.
QPixmap PinPicture(const MapPin& pin, double pixelRatio)
{
    // Whatever the drawing below uses must be in this name, or pins of different looks would share
    // a picture. The opacity is absent because PaintPins applies it while copying.
    const QString look =
        QString::asprintf("pin %x %x %x %d", pin.fill.rgba(), pin.outline.rgba(), pin.background.rgba(), pin.diameter);
    const double edge = pin.diameter + 2 * PinHalo;
    return CachedPicture(look, {edge, edge}, pixelRatio, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        const auto disc = [&](double radius, const QColor& color, double drop = 0) {
            painter.setBrush(color);
            painter.drawEllipse(QPointF(edge / 2, edge / 2 + drop), radius, radius);
        };
        const double radius = pin.diameter / 2.0;
        // From back to front, for a diameter of 20: a faint halo of radius 15, a shadow of 10.75
        // half a pixel lower, the outline of 10 and the fill of 7.
        painter.setOpacity(0.35);
        disc(radius + PinHalo, pin.background);
        disc(radius + 0.75, theme::Text, 0.5);
        painter.setOpacity(1);
        disc(radius, pin.outline);
        disc(radius - PinOutline, pin.fill);
    });
}

} // namespace

void PaintTowns(QPainter& painter, const MapViewport& viewport)
{
    PaintGraticule(painter, viewport);

    const std::vector<PlacedTown> towns = TownsInView(viewport);
    painter.setPen(Qt::NoPen);
    // All outskirts are painted before the first town area, so that the outskirts of one town
    // never cover the area of its neighbour.
    for (const auto& [color, scale] : {std::pair(theme::MapOutskirts, 1.6), std::pair(theme::MapTown, 1.0)}) {
        painter.setBrush(color);
        for (const PlacedTown& town : towns)
            painter.drawEllipse(town.centre, town.radius * scale, town.radius * scale);
    }
    PaintTownNames(painter, towns);
}

void PaintRoute(QPainter& painter, const MapViewport& viewport, const std::vector<Position>& path, const QColor& color,
                const QColor& outline, bool isEstimate)
{
    // A road has a point every few metres, most of which fall on the same pixel.
    QPolygonF line;
    for (const Position& position : path) {
        const QPointF pixel = viewport.ToPixel(position);
        // The last point is kept however close it lies, so that the line ends where the route
        // does.
        if (line.isEmpty() || (pixel - line.last()).manhattanLength() >= 2 || &position == &path.back())
            line << pixel;
    }

    QPen pen(outline.isValid() ? outline : theme::Surface, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto stroke = [&] {
        // Dash lengths count in pen widths, so each stroke works them out anew: 1.6 at width 5 and
        // 2.29 at 3.5 both give 8 pixels, and the dashes of outline and line coincide.
        if (isEstimate)
            pen.setDashPattern({8 / pen.widthF(), 8 / pen.widthF()});
        painter.setPen(pen);
        painter.drawPolyline(line);
    };
    stroke();
    pen.setColor(color);
    pen.setWidthF(3.5);
    stroke();
}

void PaintPins(QPainter& painter, const MapViewport& viewport, const std::vector<MapPinPtr>& bottomFirst)
{
    const QRectF view = QRectF({0, 0}, viewport.size).adjusted(-40, -40, 40, 40);
    for (const MapPinPtr& pin : bottomFirst) {
        const QPointF centre = viewport.ToPixel(pin->Location);
        if (!view.contains(centre))
            continue;
        // Half the edge of PinPicture's square, which puts the middle of the picture on the pin's
        // position; both must use the same halo.
        const double half = pin->diameter / 2.0 + PinHalo;
        painter.setOpacity(pin->opacity);
        painter.drawPixmap((centre - QPointF(half, half)).toPoint(),
                           PinPicture(*pin, painter.device()->devicePixelRatio()));
    }
    painter.setOpacity(1);
}

void PaintScaleBar(QPainter& painter, const MapViewport& viewport)
{
    // The longest round distance that fits into 120 pixels: at 10 metres per pixel the limit is
    // 1200 metres, so the bar stands for 1000 and is 100 pixels long.
    const double metres = RoundStep(120 * viewport.MetresPerPixel());
    const QRectF bar(theme::Gap + 4.5, viewport.size.height() - theme::Gap - 6.5,
                     std::round(metres / viewport.MetresPerPixel()), 4);

    ui::PaintBox(painter, bar.adjusted(-5, -16, 5, 4), theme::Veil);
    painter.setPen(theme::Text);
    painter.drawPolyline(QPolygonF({bar.topLeft(), bar.bottomLeft(), bar.bottomRight(), bar.topRight()}));
    ui::PaintText(painter, bar.adjusted(0, -14, 0, -2),
                  metres >= 1000 ? FormatNumber(metres / 1000) + " km" : FormatNumber(metres) + " m", theme::Font(11),
                  theme::Text, Qt::AlignHCenter);
}

void PaintNote(QPainter& painter, const QRectF& area, Qt::Alignment corner, const QString& text, const QColor& color,
               const QColor& background)
{
    const QFont font = theme::Font(11);
    // The text gets 12 pixels less than the box, which leaves it 2 to spare; in a narrow area the
    // box stops at the area's width.
    const QSizeF size(std::min(std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 14, area.width()), 20);
    const QRectF box(QPointF(corner & Qt::AlignRight ? area.right() - size.width() : area.left(),
                             corner & Qt::AlignBottom ? area.bottom() - size.height() : area.top()),
                     size);
    ui::PaintBox(painter, box, background);
    ui::PaintText(painter, box.adjusted(6, 0, -6, 0), text, font, color);
}

} // namespace korvane::mapping
