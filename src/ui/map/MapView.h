#pragma once

#include "geo/Router.h"
#include "ui/map/MapPin.h"
#include "ui/map/TileLayer.h"

#include <QWidget>

namespace korvane {

/// A map with pins and routes that the user drags and zooms. Without a tile server it shows the installed towns.
class MapView : public QWidget
{
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    const MapViewport& Viewport() const { return m_viewport; }
    void SetCenter(Position centre);
    void SetZoomLevel(double zoom);
    /// Holds through every resize until the view is moved, so it may be called before the map is shown.
    void FitBounds(const GeoBounds& bounds);

    const std::vector<MapPinPtr>& Pins() const { return m_pins; }
    void AddPin(MapPinPtr pin);
    void RemovePin(const MapPinPtr& pin);
    void ClearPins();
    /// The topmost pin under a point, or null.
    MapPinPtr PinAt(QPointF point) const;

    int RouteCount() const { return static_cast<int>(m_routes.size()); }
    void AddRoute(Route route, const QColor& color, const QColor& outline = {});
    /// Replaces all routes by this one and fits the view to it.
    void ShowRoute(Route route, const QColor& color, const QColor& outline = {});
    void ClearRoutes();

    /// What the map says about estimates: empty when everything on it comes from a service.
    QString EstimateNote() const;
    /// Whose map and whose positions are shown.
    QString Attribution() const;

    QSize sizeHint() const override { return {640, 420}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

signals:
    void PinClicked(korvane::MapPinPtr pin);
    void PinRightClicked(korvane::MapPinPtr pin, QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ShownRoute
    {
        Route route;
        QColor color;
        QColor outline;
    };

    struct Drag
    {
        QPointF start;
        Position grabbed;
        bool moved = false;
    };

    void MoveTo(Position position, QPointF pixel);
    void ZoomBy(double levels, QPointF around);
    void PaintBackdrop();
    void InvalidateBackdrop();
    std::vector<MapPinPtr> PinsBottomFirst() const;

    MapViewport m_viewport;
    std::optional<GeoBounds> m_fitted;
    std::optional<Drag> m_drag;
    std::vector<MapPinPtr> m_pins;
    std::vector<ShownRoute> m_routes;
    TileLayer m_tiles;
    bool m_positionsAreEstimates;

    // Everything below the pins, which change far more often.
    QPixmap m_backdrop;
    std::optional<MapViewport> m_backdropShows;
    bool m_backdropHasTiles = false;
};

} // namespace korvane
