/*
 * Passes local files to the desktop along two separate paths. Documents go through OpenDocument,
 * which turns away whatever IsProgram recognises; packages go through Install, which first demands
 * a matching signature from VerifySignature. Both end in HandToDesktop, where a replaced opener
 * stands in for the desktop if one is set. Refusals are thrown as Error, with a German text for
 * the user.
 */
#include "store/files/FileLauncher.h"

#include "core/Error.h"
#include "core/LocalSettings.h"
#include "core/Log.h"
#include "store/files/LocalFiles.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sodium.h>

namespace korvane {

namespace {

std::function<bool(const QString&)> replacedOpener;

void HandToDesktop(const QString& path)
{
    const bool opened = replacedOpener ? replacedOpener(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened) {
        Log::LogError("No application opens " + path);
        throw Error(QString("Auf diesem Rechner öffnet kein Programm die Datei. Sie liegt unter „%1“.").arg(path));
    }
}

/// Desktops go by a file's name or by its first bytes, so both are looked at.
bool IsProgram(const QString& path)
{
    // The suffix is what follows the last dot, so "Plan.pdf.EXE" yields "EXE" and is caught.
    // Trimming keeps a blank after the extension from hiding it.
    static const QStringList suffixes{"appimage", "appx",    "appxbundle", "bash",    "bat",        "cmd",  "com",
                                      "deb",      "desktop", "exe",        "flatpak", "flatpakref", "hta",  "jar",
                                      "jnlp",     "kdelnk",  "lnk",        "msi",     "msix",       "pl",   "ps1",
                                      "py",       "rpm",     "run",        "scr",     "sh",         "snap", "vbs"};
    if (suffixes.contains(QFileInfo(path).suffix().trimmed(), Qt::CaseInsensitive))
        return true;

    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(1024) : QByteArray();
    // An ordinary text can begin with "MZ" too, so a zero byte within the first 1024 bytes is
    // required as well.
    const bool isWindowsProgram = start.startsWith("MZ") && start.contains('\0');
    return isWindowsProgram || start.startsWith("\177ELF") || start.startsWith("#!") ||
           start.startsWith("!<arch>\ndebian") || start.contains("[Desktop Entry]");
}

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

void VerifySignature(const QString& path)
{
    const QByteArray key = QByteArray::fromBase64(LocalSettings::Get("UpdatePublicKey").toByteArray());
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        throw Error("In den lokalen Einstellungen fehlt ein gültiger Schlüssel für Updates (UpdatePublicKey).");
    if (!QFile::exists(path + ".sig"))
        throw Error("Das Installationspaket ist nicht signiert.");

    QByteArray signature = ReadLocalFile(path + ".sig");
    // The signature file may hold the raw bytes or their Base64 text. The text is longer, so the
    // size tells the two apart.
    if (signature.size() != crypto_sign_BYTES)
        signature = QByteArray::fromBase64(signature);
    const QByteArray content = ReadLocalFile(path);
    // The size is tested before verifying because libsodium reads a full signature from the
    // pointer. sodium_init answers 1 when it has already run, so only a negative result is a
    // failure.
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(Bytes(signature), Bytes(content), content.size(), Bytes(key)) != 0)
        throw Error("Die Signatur des Installationspakets passt nicht zum hinterlegten Schlüssel.");
}

} // namespace

void FileLauncher::OpenDocument(const QString& path)
{
    if (IsProgram(path))
        throw Error(
            QString("Die Datei ist ein Programm und wird deshalb nicht geöffnet. Sie liegt unter „%1“.").arg(path));
    HandToDesktop(path);
}

bool FileLauncher::IsInstaller(const QString& path)
{
    return path.endsWith(u".appxbundle") || path.endsWith(u".deb");
}

void FileLauncher::Install(const QString& path)
{
    // IsProgram is not asked here: both installer suffixes are on its list, so it would refuse
    // them.
    VerifySignature(path);
    HandToDesktop(path);
}

void FileLauncher::SetOpener(std::function<bool(const QString&)> opener)
{
    replacedOpener = std::move(opener);
}

} // namespace korvane
