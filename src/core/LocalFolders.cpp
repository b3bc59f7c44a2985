/*
 * Gives the application's subfolder in the user's standard data and configuration locations.
 */
#include "core/LocalFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace korvane {
namespace {

QString OwnFolderIn(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location) + "/korvane";
    // Creates missing parent folders too, and does nothing if the folder is there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString LocalDataFolder()
{
    return OwnFolderIn(QStandardPaths::GenericDataLocation);
}

QString LocalConfigFolder()
{
    return OwnFolderIn(QStandardPaths::GenericConfigLocation);
}

} // namespace korvane
