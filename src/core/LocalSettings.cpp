/*
 * Reads and writes single values in one INI file, opened anew for each call.
 */
#include "core/LocalSettings.h"

#include "core/LocalFolders.h"

#include <QSettings>

namespace korvane {
namespace {

QSettings Open()
{
    return {LocalConfigFolder() + "/settings.ini", QSettings::IniFormat};
}

} // namespace

bool LocalSettings::Contains(const QString& key)
{
    return Open().contains(key);
}

QVariant LocalSettings::Get(const QString& key, const QVariant& fallback)
{
    return Open().value(key, fallback);
}

void LocalSettings::Set(const QString& key, const QVariant& value)
{
    // The temporary QSettings writes pending changes when it is destroyed at the end of the
    // statement.
    Open().setValue(key, value);
}

void LocalSettings::Remove(const QString& key)
{
    Open().remove(key);
}

} // namespace korvane
