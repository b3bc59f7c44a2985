/*
 * Paints map tiles from memory and loads the ones it lacks, first from disk and then from the tile
 * server. Paint never waits: it draws what is there, queues the rest and starts a few loads. Each
 * finished load stores its tile, announces it so that the owner can paint again, and takes the
 * next address from the queue.
 */
#include "ui/map/TileLayer.h"

#include "geo/MapService.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

namespace korvane {
namespace {

constexpr int TilesInMemory = 160;
constexpr int RequestsAtOnce = 4;
constexpr int CoarserLevelsTried = 3;
constexpr int DaysOnDisk = 30;
constexpr std::chrono::seconds RetryAfter(30);

/// Named by a hash, because the address may hold the map key.
QString CachePath(const QUrl& url)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/korvane/tiles/";
    QDir().mkpath(folder);
    return folder + QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
}

QImage ReadCached(const QUrl& url)
{
    QFile file(CachePath(url));
    const bool fresh = file.open(QIODevice::ReadOnly) &&
                       file.fileTime(QFile::FileModificationTime).daysTo(QDateTime::currentDateTime()) < DaysOnDisk;
    // A null image stands for missing, unreadable and outdated files alike, and makes LoadTile ask
    // the server.
    return fresh ? QImage::fromData(file.readAll()) : QImage();
}

QImage DecodeAndCache(const QUrl& url, const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    // Bytes that do not decode are never written. QSaveFile replaces the target only on commit, so
    // a reader does not meet a half-written tile.
    if (QSaveFile file(CachePath(url)); !image.isNull() && file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
    return image;
}

Task<QImage> LoadTile(QUrl url)
{
    if (QImage cached = co_await RunInBackground([url] { return ReadCached(url); }); !cached.isNull())
        co_return cached;
    const MapService::Answer answer = co_await MapService::Get(url);
    if (answer.status != 200)
        co_return {};
    co_return co_await RunInBackground([url, answer] { return DecodeAndCache(url, answer.body); });
}

} // namespace

TileLayer::TileLayer() : m_pattern(MapService::Tiles.Address()), m_tiles(TilesInMemory) {}

QUrl TileLayer::UrlOf(int level, int x, int y) const
{
    return QString(m_pattern)
        .replace("{z}", QString::number(level))
        .replace("{x}", QString::number(x))
        .replace("{y}", QString::number(y));
}

bool TileLayer::Paint(QPainter& painter, const MapViewport& viewport)
{
    if (!IsConfigured())
        return false;

    // Rounding up means tiles are shrunk, not enlarged: zoom 6.5 uses level 7, whose 128 tiles per
    // side are drawn about 181 pixels wide.
    const int level = qCeil(viewport.zoom);
    const int count = 1 << level;
    const double edge = viewport.WorldPixels() / count;
    // The pixel of the world's north-west corner, from which every tile is placed.
    const QPointF origin = viewport.ToPixel(viewport.centre) - MapViewport::Project(viewport.centre) * count * edge;
    const auto index = [&](double offset) { return std::clamp(qFloor(offset / edge), 0, count - 1); };
    // Neighbouring tiles round the same shared corner, so no gaps open between them. One pixel is
    // taken off below because QRect includes its bottom right point.
    const auto corner = [&](int x, int y) { return (origin + QPointF(x, y) * edge).toPoint(); };
    const QRect inView(QPoint(index(-origin.x()), index(-origin.y())),
                       QPoint(index(viewport.size.width() - origin.x()), index(viewport.size.height() - origin.y())));
    // With less room, each tile that arrives would push out another one in view, and the loading would never end.
    m_tiles.setMaxCost(std::max(TilesInMemory, 2 * inView.width() * inView.height()));

    // Drops what an earlier view still had queued; loads already under way go on.
    m_wanted.clear();
    bool painted = false;
    for (int y = inView.top(); y <= inView.bottom(); ++y) {
        for (int x = inView.left(); x <= inView.right(); ++x) {
            if (const QUrl url = UrlOf(level, x, y); !m_tiles.contains(url))
                m_wanted << url;
            // `|=` does not short-circuit, so every tile is still painted after the first success.
            painted |= PaintTile(painter, {corner(x, y), corner(x + 1, y + 1) - QPoint(1, 1)}, level, x, y);
        }
    }
    FetchWanted();
    return painted;
}

bool TileLayer::PaintTile(QPainter& painter, const QRect& target, int level, int x, int y)
{
    // Until a tile has come, its part of a coarser one stands in for it.
    for (int up = 0; up <= CoarserLevelsTried; ++up) {
        if (const QPixmap* tile = m_tiles[UrlOf(level - up, x >> up, y >> up)]) {
            const int parts = 1 << up;
            const int edge = tile->width() / parts;
            // Picks the matching part of the coarser tile: two levels up, x = 13 lies in tile 3 as
            // part 1 of 4, so a 256 pixel tile is read from 64 on.
            painter.drawPixmap(target, *tile, {x % parts * edge, y % parts * edge, edge, edge});
            return true;
        }
    }
    return false;
}

void TileLayer::FetchWanted()
{
    while (!m_wanted.isEmpty() && m_underWay.size() < RequestsAtOnce) {
        // Addresses already loading or recently failed leave the queue unfetched; a later Paint
        // queues them again if they are still missing.
        if (const QUrl url = m_wanted.takeFirst(); !m_underWay.contains(url) && !m_failed.contains(url))
            Fetch(url);
    }
}

Handler TileLayer::Fetch(QUrl url)
{
    // Entered before the first suspension, so that a repaint in the meantime does not request the
    // tile twice.
    m_underWay << url;
    const QImage image = co_await LoadTile(url);
    m_underWay.remove(url);

    if (image.isNull()) {
        m_failed << url;
        // The timer merely lifts the block. The tile is requested again by the next Paint that
        // needs it.
        QTimer::singleShot(ScaledDelay(RetryAfter), this, [this, url] { m_failed.remove(url); });
    } else {
        m_tiles.insert(url, new QPixmap(QPixmap::fromImage(image)));
        emit TileArrived();
    }
    // Runs after failures too, or the queue would stall once its running loads had failed.
    FetchWanted();
}

} // namespace korvane
