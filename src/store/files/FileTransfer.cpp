/*
 * Moves file contents between the server and the local disk as Base64 text. A download runs from
 * GetFile, which decodes the answer, to DownloadFileAndLaunch, which stores the bytes among the
 * documents and passes the resulting path to FileLauncher; the DownloadAndOpenFile overloads
 * supply the name and say whether it is a full path. SendFileToServer goes the other way and
 * returns failures as text instead of throwing them. Encoding and decoding run in the background.
 */
#include "core/Error.h"
#include "core/Log.h"
#include "protocol/Answers.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/StorePrompts.h"
#include "store/files/FileLauncher.h"
#include "store/files/FileService.h"
#include "store/files/LocalFiles.h"
#include "store/tables/crm/KorvaneAttachment.h"

#include <QFileInfo>

// The operations of FileService that move files between this machine and the server.
namespace korvane {

namespace {

QByteArray DecodeFile(const std::string& base64)
{
    // Decoding stops at the first invalid character. The lenient default would skip it and yield a
    // file with altered content.
    auto result =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw Error("Der Server hat eine unlesbare Datei geliefert.");
    return std::move(*result);
}

} // namespace

Task<std::optional<QByteArray>> FileService::GetFile(QString name, bool isFullPath)
{
    XmlFileSystemBuilder request{.ObjectName = name, .FileName = name, .CommandType = CommandTypeEnum::FILE_GET};
    if (isFullPath)
        request.Attributes.emplace_back("IS_FULL_PATH", "YES");
    const ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    if (answer.IsRefusal())
        co_return std::nullopt;
    // The lambda may refer to the local answer because the coroutine waits here until the decoding
    // is done.
    co_return co_await RunInBackground([&] { return DecodeFile(answer.Utf8); }, BackgroundThread::Reader);
}

Task<bool> FileService::DownloadFileAndLaunch(QString name, QString extension, bool isFullPath)
{
    const std::optional<QByteArray> content = co_await GetFile(name, isFullPath);
    if (!content) {
        if (Generell::UserIsAdministrator)
            co_await StorePrompts::Current().ShowMessage(
                "Herunterladen", QString("Die Datei „%1“ gibt es auf dem Server nicht.").arg(LastPathSegment(name)),
                {});
        co_return false;
    }
    // The extension loses its path part just as the name does: "C:\Docs\plan" and ".pdf" become
    // "plan.pdf". The file is already stored when OpenDocument refuses it, so the path in that
    // message exists.
    FileLauncher::OpenDocument(
        StoreFile(DocumentsFolder(), LastPathSegment(name) + LastPathSegment(extension), *content));
    co_return true;
}

Task<bool> FileService::DownloadAndOpenFile(QString fullPath)
{
    return DownloadFileAndLaunch(fullPath, {}, true);
}

Task<bool> FileService::DownloadAndOpenFile(int attachmentId)
{
    const auto attachment = co_await Table::Get<KorvaneAttachment>(attachmentId);
    co_return co_await DownloadFileAndLaunch(attachment->Filename, attachment->FileExtension, false);
}

Task<QString> FileService::SendFileToServer(QString localPath, QString serverName)
{
    XmlFileSystemBuilder request{.CommandType = CommandTypeEnum::FILE_POST,
                                 .Attributes = {{"SENDFILENAME", serverName}, {"SENDBYUSER", Generell::UserName}},
                                 .RemoteUri = ServerAccess::RemoteServerUri};
    try {
        // The lambda fills the request on the other thread, so nothing here may touch it until the
        // co_await has returned.
        const QString question = co_await RunInBackground([&] {
            request.Value = QString::fromLatin1(ReadLocalFile(localPath).toBase64());
            return request.GetRequestString();
        });
        if ((co_await ServerAccess::GetServerResponseIntern(question)).IsOk())
            co_return answers::Ok;
        // Reached when the server answered without an OK. Read errors and failed transfers end in
        // the handler below.
        co_return QString("Der Server hat die Datei „%1“ nicht angenommen.").arg(QFileInfo(localPath).fileName());
    } catch (const std::exception& error) {
        Log::LogError(error, "FileService", "SendFileToServer");
        co_return MessageOf(error);
    }
}

} // namespace korvane
