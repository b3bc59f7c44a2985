#pragma once

#include <QString>

#include <functional>
#include <type_traits>

namespace korvane {

/// Hands downloaded files to the desktop, which picks the application for them.
class FileLauncher
{
public:
    /// Throws Error for programs, scripts, installers and desktop entries, and when no application takes the file.
    static void OpenDocument(const QString& path);

    static bool IsInstaller(const QString& path);
    /// Starts the system's installer, provided that the file `path` + ".sig" holds an Ed25519 signature that fits the
    /// local setting "UpdatePublicKey" and that the system takes it. Throws Error with the reason otherwise.
    static void Install(const QString& path);

    /// Replaces the desktop, for tests; the opener answers whether an application took the file. An empty function
    /// brings the desktop back.
    static void SetOpener(std::function<bool(const QString& path)> opener);
    /// An opener that answers nothing takes every file.
    template <class Opener>
        requires std::is_void_v<std::invoke_result_t<Opener&, const QString&>>
    static void SetOpener(Opener opener)
    {
        SetOpener(std::function<bool(const QString&)>([opener](const QString& path) mutable {
            opener(path);
            return true;
        }));
    }
};

} // namespace korvane
