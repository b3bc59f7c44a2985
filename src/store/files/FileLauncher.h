#pragma once

#include <QString>

#include <functional>

namespace korvane {

/// Hands downloaded files to the desktop, which picks the application for them.
class FileLauncher
{
public:
    /// Throws Error for programs, scripts, installers and desktop entries.
    static void OpenDocument(const QString& path);

    static bool IsInstaller(const QString& path);
    /// Starts the system's installer, provided that the file `path` + ".sig" holds an Ed25519 signature that fits the
    /// local setting "UpdatePublicKey". Throws Error with the reason otherwise.
    static void Install(const QString& path);

    /// Replaces the desktop, for tests; an empty function brings it back.
    static void SetOpener(std::function<void(const QString& path)> opener);
};

} // namespace korvane
