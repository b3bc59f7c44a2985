#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace korvane {

/// Keeps a test or benchmark program off the screen and out of the user's folders. Make it before the application.
class ScratchHome
{
public:
    ScratchHome()
    {
        if (qEnvironmentVariableIsEmpty("KORVANE_TEST_ON_SCREEN"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        // Pictures, Documents and the other user folders lie below the home folder.
        QDir(m_folder.path()).mkpath("home");
        qputenv("HOME", m_folder.filePath("home").toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_folder.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_folder.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", m_folder.filePath("data/cache").toUtf8());
    }

    void Clear() const
    {
        QDir(m_folder.filePath("data")).removeRecursively();
        QDir(m_folder.filePath("config")).removeRecursively();
    }

private:
    QTemporaryDir m_folder;
};

} // namespace korvane
