/*
 * Looks for a new version of the client, downloads its package and starts the installers in it.
 * CheckForNewVersion empties the downloads folder and returns the server's answer, or an empty
 * text when there is no update. DownloadAndInstallNewVersion then fetches the package into that
 * folder, unpacks it there and installs what it finds. A check between download and installation
 * would delete the package. Download and unpacking errors are only logged, while a failed
 * installation is also shown to the user.
 */
#include "store/files/UpdateChecker.h"

#include "core/Error.h"
#include "core/Log.h"
#include "core/Version.h"
#include "protocol/Answers.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/StorePrompts.h"
#include "store/files/FileLauncher.h"
#include "store/files/FileService.h"
#include "store/files/LocalFiles.h"
#include "store/files/Unzip.h"

#include <QDir>

namespace korvane {

namespace {

bool MeansNoUpdate(const QString& answer)
{
    // The last text is accepted in any mixture of cases, the first two only as written.
    return answer == u"NO_VERSION_REQUIRED" || answer == answers::Refused || answer.toUpper() == u"HUNDEKACKE";
}

/// Unpacks a package and lists its installers.
QStringList UnpackInstallers(const QString& package, const QString& folder)
{
    Unzip(package, folder);
    QStringList installers;
    // The installers are expected in a folder named like the package: "Setup_1.2.zip" is searched
    // under "Setup_1.2".
    const QString name = QFileInfo(package).completeBaseName();
    // An empty name or "." would search the downloads folder itself, and ".." the folder above it.
    // An empty name passes the test as well, since 0 equals 0.
    if (name.count(u'.') == name.size())
        return installers;
    for (const QFileInfo& file : QDir(folder + u'/' + name).entryInfoList(QDir::Files, QDir::Name)) {
        if (FileLauncher::IsInstaller(file.filePath()))
            installers << file.filePath();
    }
    return installers;
}

Task<> InstallOrSayWhyNot(QString installer)
{
    // A handler cannot contain a co_await, so the reason is carried out of it and shown
    // afterwards.
    QString reason;
    try {
        FileLauncher::Install(installer);
        co_return;
    } catch (const std::exception& error) {
        Log::LogError(error, "UpdateChecker", "Install");
        reason = MessageOf(error);
    }
    co_await StorePrompts::Current().ShowMessage("Update", "Die neue Version wurde nicht installiert. " + reason, {});
}

} // namespace

Task<QString> UpdateChecker::CheckForNewVersion()
{
    // Comes before the request, so old packages go even when the server has no update or cannot be
    // reached.
    DeleteOldDownloads();
    // This request string is itself the URL, so the command word must not run into the port.
    const QString& address = ServerAccess::RemoteServerUri;
    const QVersionNumber version = InstalledVersion();
    const XmlFileSystemBuilder request{.CommandType = FileService::CommandTypeEnum::CHECK_FOR_NEW_VERSION,
                                       .Attributes = {{"EMPLOYEEID", QString::number(Generell::EmployeeId)},
                                                      {"LANGUAGE", "de"},
                                                      {"NAME", "Korvane"},
                                                      {"MAJOR", QString::number(version.majorVersion())},
                                                      {"MINOR", QString::number(version.minorVersion())},
                                                      {"BUILD", QString::number(version.microVersion())}},
                                       .RemoteUri = address.endsWith(u'/') ? address : address + u'/'};
    const QString answer = co_await ServerAccess::GetServerResponseInternGet(request.GetRequestString());
    co_return MeansNoUpdate(answer) ? QString() : answer;
}

Task<> UpdateChecker::DownloadAndInstallNewVersion(QString packageName)
{
    const QString package = co_await DownloadFile(packageName);
    if (package.isEmpty())
        co_return;

    QStringList installers;
    try {
        // The lambda holds copies of both paths, so it does not depend on this coroutine's
        // variables.
        installers = co_await RunInBackground(
            [package, folder = DownloadsFolder()] { return UnpackInstallers(package, folder); });
    } catch (const std::exception& error) {
        Log::LogError(error, "UpdateChecker", "DownloadAndInstallNewVersion");
    }
    // Stays without effect when unpacking failed, because the list is then still empty. A failed
    // installer does not keep the next one from being tried.
    for (const QString& installer : installers)
        co_await InstallOrSayWhyNot(installer);
}

Task<QString> UpdateChecker::DownloadFile(QString fileName)
{
    try {
        // The name is a full path on the server, but StoreFile keeps only its last segment. When
        // the server delivers nothing, control falls through to the same empty result as after an
        // exception.
        if (const std::optional<QByteArray> content = co_await FileService::GetFile(fileName, true))
            co_return StoreFile(DownloadsFolder(), fileName, *content);
    } catch (const std::exception& error) {
        Log::LogError(error, "UpdateChecker", "DownloadFile");
    }
    co_return QString();
}

void UpdateChecker::DeleteOldDownloads()
{
    QDir(DownloadsFolder()).removeRecursively();
}

} // namespace korvane
