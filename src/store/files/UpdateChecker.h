#pragma once

#include "core/Task.h"

#include <QString>

namespace korvane {

/// Fetches newer versions of the client from the application server.
class UpdateChecker
{
public:
    /// The server's path of the package to install; empty when there is none. Empties the download folder first.
    /// Makes one attempt, and throws Error when that fails.
    static Task<QString> CheckForNewVersion();
    /// Downloads X.zip, unpacks it and starts the installers in its folder X. The user is told why an installer was
    /// not started; other failures go to the log.
    static Task<> DownloadAndInstallNewVersion(QString packageName);

    /// Fetches a file by its full server path into the download folder. Its local path, or empty on any failure.
    static Task<QString> DownloadFile(QString fileName);
    static void DeleteOldDownloads();
};

} // namespace korvane
