#pragma once

#include <QString>

// Where the client keeps its own files. Each folder exists once it has been asked for.
namespace korvane {

/// Logs and downloads: $XDG_DATA_HOME/korvane
QString LocalDataFolder();
/// The local settings: $XDG_CONFIG_HOME/korvane
QString LocalConfigFolder();

} // namespace korvane
