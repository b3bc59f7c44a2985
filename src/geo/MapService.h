#pragma once

#include "core/Task.h"

#include <QByteArray>
#include <QUrl>

namespace korvane {

/// One of the three outside services. Each has its address in the local settings, and none is preset.
class MapService
{
public:
    static const MapService Geocoding;
    static const MapService Routing;
    static const MapService Tiles;

    struct Answer
    {
        int status = 0; ///< 0 when none came in time.
        QByteArray body;
    };

    constexpr explicit MapService(const char* settingKey) : m_settingKey(settingKey) {}

    QString SettingKey() const { return QString::fromLatin1(m_settingKey); }
    bool IsConfigured() const { return !Address().isEmpty(); }
    /// With the map key in place of "{key}", so it must never reach a log or a message.
    QString Address() const;
    /// The address with a path appended, and a percent-encoded query in front of any that the address has.
    QUrl Url(const QString& path, const QString& query) const;

    /// Never fails: an outage is an answer with status 0.
    static Task<Answer> Get(QUrl url);

private:
    const char* m_settingKey;
};

/// A coordinate as the services read it: with a point, to about ten centimetres.
QString CoordinateText(double degrees);

} // namespace korvane
