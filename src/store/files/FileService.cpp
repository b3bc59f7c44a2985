/*
 * Turns file commands into XmlFileSystemBuilder requests, sends them through ServerAccess::Send
 * and reduces the answers to a text, a bool or a list. Three helpers decide what happens on
 * failure: Ask and AskForOk let exceptions reach the caller, while AskQuietly logs them and
 * answers as if the server had refused. The choice of helper is therefore part of a method's
 * contract. A "NOK" that comes through AskQuietly may stand for an exception as well as for a
 * refusal.
 */
#include "store/files/FileService.h"

#include "core/Error.h"
#include "core/Log.h"
#include "protocol/Answers.h"
#include "store/ServerAccess.h"

#include <pugixml.hpp>

namespace korvane {

namespace {

using enum FileService::CommandTypeEnum;

Task<QString> Ask(XmlFileSystemBuilder request)
{
    // Refusals are mapped to one constant, so callers can compare the text with answers::Refused.
    const ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    co_return answer.IsRefusal() ? answers::Refused : answer.Text();
}

Task<bool> AskForOk(XmlFileSystemBuilder request)
{
    co_return (co_await ServerAccess::Send(std::move(request))).IsOk();
}

/// For callers that treat every failure like a refusal.
Task<QString> AskQuietly(XmlFileSystemBuilder request)
{
    // Fetched before the request is moved away, so that the handler does not have to read a
    // moved-from object.
    const char* const command = XmlFileSystemBuilder::CommandWord(request.CommandType);
    try {
        // The co_await has to stay inside the try: if the task were handed on instead, its
        // exception would surface at the caller and pass this handler by.
        co_return co_await Ask(std::move(request));
    } catch (const std::exception& error) {
        Log::LogError(error, "FileService", command);
        co_return answers::Refused;
    }
}

} // namespace

Task<QString> FileService::GetServerInfo()
{
    return AskQuietly({.CommandType = SERVER_INFO});
}

Task<QString> FileService::ServerPing()
{
    return AskQuietly({.CommandType = SERVER_PING});
}

Task<QString> FileService::GetServerinfoWithParameter(CommandTypeEnum command)
{
    // Unlike in AskQuietly, a failure comes back as its message, so the result can be displayed
    // either way, but the caller cannot tell a failure from an answer by its type.
    try {
        co_return co_await Ask({.CommandType = command});
    } catch (const std::exception& error) {
        Log::LogError(error, "FileService", "GetServerinfoWithParameter");
        co_return MessageOf(error);
    }
}

Task<QString> FileService::SetServerConnectionString(QString connection)
{
    return Ask({.ObjectName = connection, .CommandType = SET_CONNECTION});
}

Task<bool> FileService::DirectoryCreate(QString objectName)
{
    return AskForOk({.ObjectName = objectName, .CommandType = DIRECTORY_CREATE});
}

Task<bool> FileService::CopyFile(QString filenameWithPath, QString destinationDirectory)
{
    return AskForOk(
        {.ObjectName = filenameWithPath, .DestinationDirectory = destinationDirectory, .CommandType = FILE_COPY});
}

Task<QStringList> FileService::GetAccompanyingDocuments(QString mask)
{
    const QString answer =
        co_await AskQuietly({.CommandType = FILE_LIST, .Attributes = {{"MASK", mask}, {"INCLUDEBACKUP", "TRUE"}}});
    // Without the test, a refusal would become a list with the single path "NOK". Empty pieces are
    // dropped, so "a.pdf;b.pdf;" gives two paths.
    co_return answer == answers::Refused ? QStringList() : answer.split(u';', Qt::SkipEmptyParts);
}

Task<QString> FileService::RevokeForm(int employeeId, QString fileName)
{
    return AskQuietly({.CommandType = REVOKE_KORVANE,
                       .Attributes = {{"EMPLOYEEID", QString::number(employeeId)}, {"FILENAME", fileName}}});
}

Task<QStringList> FileService::GetTables()
{
    const ServerAnswer answer = co_await ServerAccess::Send(XmlFileSystemBuilder{.CommandType = GET_TABLES});
    QStringList names;
    // An answer that is not XML, such as a bare refusal, fails to load and leaves the list empty.
    // Exceptions from Send still reach the caller.
    if (pugi::xml_document rows; rows.load_string(answer.Utf8.c_str())) {
        for (const pugi::xpath_node& name : rows.select_nodes("//RECORD/TABLE_NAME"))
            names << QString::fromUtf8(name.node().text().get());
    }
    co_return names;
}

Task<bool> FileService::MergeCustomer(int sourceCustomerId, int destCustomerId)
{
    const QString answer = co_await Ask({.CommandType = MERGE_CUSTOMER,
                                         .Attributes = {{"SOURCECUSTOMERID", QString::number(sourceCustomerId)},
                                                        {"DESTCUSTOMERID", QString::number(destCustomerId)}}});
    // Everything but a refusal counts as success here, whereas AskForOk insists on an OK.
    co_return answer != answers::Refused;
}

Task<bool> FileService::ExportData(QString viewName, QString destinationDirectory, QString destinationSubDirectory,
                                   QString fileName, QString columnList, QString compareFieldName,
                                   QString compareFieldValue)
{
    return AskForOk({.ObjectName = viewName,
                     .DestinationDirectory = destinationDirectory,
                     .DestinationSubDirectory = destinationSubDirectory,
                     .FileName = fileName,
                     .ColumnList = columnList,
                     .CompareFieldName = compareFieldName,
                     .CompareFieldValue = compareFieldValue,
                     .CommandType = EXPORT_DATA});
}

Task<QString> FileService::CreateXmlExport(int exportId, int dataRowId)
{
    // Exceptions pass through to the caller, so "NOK" here means that the server itself refused.
    return Ask({.CommandType = XML_EXPORT,
                .Attributes = {{"DEFINITIONID", QString::number(exportId)}, {"RECORDID", QString::number(dataRowId)}}});
}

Task<QString> FileService::GetNearestOrders(NearestOrderRequest request)
{
    // An exception becomes "NOK", which NearestOrder::ReadAll turns into an empty list.
    return AskQuietly({.CommandType = REQUEST_NEAREST_ORDER, .Attributes = request.ToAttributes()});
}

Task<QString> FileService::GetOrdersForRoute(NearestOrderRequest request)
{
    return AskQuietly({.CommandType = REQUEST_ORDERS_ROUTE, .Attributes = request.ToAttributes()});
}

} // namespace korvane
