#pragma once

#include "core/Task.h"
#include "protocol/XmlFileSystemBuilder.h"
#include "store/files/NearestOrder.h"

#include <QStringList>

namespace korvane {

/// The server's file commands: its storage, transfers to and from it, and the jobs that it runs for the client.
/// Where an operation returns the answer text, a refusal is always "NOK", whether it came encoded or bare.
class FileService
{
public:
    using CommandTypeEnum = XmlFileSystemBuilder::CommandTypeEnum;

    /// "NOK" when the server has no database.
    static Task<QString> GetServerInfo();
    static Task<QString> ServerPing();
    /// The answer to a command without payload, or the message of the failure.
    static Task<QString> GetServerinfoWithParameter(CommandTypeEnum command);
    static Task<QString> SetServerConnectionString(QString connection);

    static Task<bool> DirectoryCreate(QString objectName);
    static Task<bool> CopyFile(QString filenameWithPath, QString destinationDirectory);
    /// The full server paths of the documents that fit the mask, backups included.
    static Task<QStringList> GetAccompanyingDocuments(QString mask);
    /// Takes a form file back from an employee's device directory.
    static Task<QString> RevokeForm(int employeeId, QString fileName);

    static Task<QStringList> GetTables();
    /// Moves everything of the source customer to the other one, and deletes the source.
    static Task<bool> MergeCustomer(int sourceCustomerId, int destCustomerId);
    /// Has the server write a view into a file. `columnList` is joined by ", "; empty means all columns.
    static Task<bool> ExportData(QString viewName, QString destinationDirectory, QString destinationSubDirectory,
                                 QString fileName, QString columnList, QString compareFieldName = {},
                                 QString compareFieldValue = {});
    static Task<QString> CreateXmlExport(int exportId, int dataRowId);

    /// NearestOrder::ReadAll turns these two answers into rows.
    static Task<QString> GetNearestOrders(NearestOrderRequest request);
    static Task<QString> GetOrdersForRoute(NearestOrderRequest request);

    /// The content of a server file; nothing when the server cannot deliver it. Unless it is a full path, the name is
    /// one in the server's file area.
    static Task<std::optional<QByteArray>> GetFile(QString name, bool isFullPath);
    /// Stores a server file among the local documents and opens it. False when the server cannot deliver it, which
    /// administrators are told. Throws Error when it cannot be stored, or is a program.
    static Task<bool> DownloadFileAndLaunch(QString name, QString extension, bool isFullPath);
    static Task<bool> DownloadAndOpenFile(QString fullPath);
    static Task<bool> DownloadAndOpenFile(int attachmentId);
    /// "OK" once the server has stored the file, else a message for the user. There is one attempt only.
    static Task<QString> SendFileToServer(QString localPath, QString serverName);
};

} // namespace korvane
