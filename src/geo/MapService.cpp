/*
 * Builds request URLs from the addresses in the local settings and fetches them over one shared
 * network manager. Address fills in the key, Url adds path and query, and Get turns the reply into
 * a status and a body.
 */
#include "geo/MapService.h"

#include "core/LocalSettings.h"
#include "core/Version.h"
#include "store/Globals.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace korvane {
namespace {

constexpr std::chrono::seconds TimeLimit(15);

QNetworkAccessManager& Network()
{
    // Owned by the application and deleted with it, so the first call must come after the
    // application object exists.
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

} // namespace

const MapService MapService::Geocoding("MapGeocoderUrl");
const MapService MapService::Routing("MapRouterUrl");
const MapService MapService::Tiles("MapTileUrl");

QString MapService::Address() const
{
    QString address = LocalSettings::Get(SettingKey()).toString().trimmed();
    return address.replace("{key}", QString::fromLatin1(QUrl::toPercentEncoding(Globals::BingGeoKey())));
}

QUrl MapService::Url(const QString& path, const QString& query) const
{
    QUrl url(Address());
    const QString base = url.path();
    url.setPath(base + (base.endsWith(u'/') ? "" : "/") + path);
    // With "key=K" in the address, "q=Rheine" becomes "q=Rheine&key=K".
    url.setQuery(url.hasQuery() ? query + u'&' + url.query(QUrl::FullyEncoded) : query);
    return url;
}

Task<MapService::Answer> MapService::Get(QUrl url)
{
    if (url.scheme() != "http" && url.scheme() != "https")
        co_return {};

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Korvane/" + InstalledVersion().toString());
    // Concurrent HTTP/2 requests can hang in this version of Qt.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(Network().get(request));
    // The reply is the timer's context, so a reply that is gone is not aborted. Aborting finishes
    // the reply, which ends the wait below.
    QTimer::singleShot(ScaledDelay(TimeLimit), reply.get(), &QNetworkReply::abort);
    co_await qCoro(reply.get()).waitForFinished();

    // An aborted reply may already carry status 200 with half a body, so both are dropped.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        co_return {};
    co_return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QString CoordinateText(double degrees)
{
    return QString::number(degrees, 'f', 6);
}

} // namespace korvane
