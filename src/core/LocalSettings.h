#pragma once

#include <QVariant>

namespace korvane {

/// The choices that stay on this machine: server address, user name, which panels are open.
class LocalSettings
{
public:
    static bool Contains(const QString& key);
    static QVariant Get(const QString& key, const QVariant& fallback = {});
    static void Set(const QString& key, const QVariant& value);
    static void Remove(const QString& key);
};

} // namespace korvane
