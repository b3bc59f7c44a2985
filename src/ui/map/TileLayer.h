#pragma once

#include "core/Handler.h"
#include "ui/map/MapViewport.h"

#include <QCache>
#include <QPixmap>
#include <QSet>
#include <QUrl>

class QPainter;

namespace korvane {

/// The pictures of the tile server in the local settings. It fetches only what is in view, and keeps it on disk.
class TileLayer : public QObject
{
    Q_OBJECT

public:
    TileLayer();

    bool IsConfigured() const { return !m_pattern.isEmpty(); }
    /// Paints the tiles that are there and asks for the others. False when there was none to paint.
    bool Paint(QPainter& painter, const MapViewport& viewport);

signals:
    void TileArrived();

private:
    QUrl UrlOf(int level, int x, int y) const;
    bool PaintTile(QPainter& painter, const QRect& target, int level, int x, int y);
    void FetchWanted();
    Handler Fetch(QUrl url);

    QString m_pattern;
    QCache<QUrl, QPixmap> m_tiles;
    QList<QUrl> m_wanted;
    QSet<QUrl> m_underWay;
    QSet<QUrl> m_failed;
};

} // namespace korvane
