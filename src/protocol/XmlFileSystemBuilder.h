#pragma once

#include "protocol/RequestString.h"

namespace korvane {

/// Describes one file command (storage, server information, server-side jobs) and turns it into a request string.
struct XmlFileSystemBuilder
{
    /// A member's name is the word on the wire; the numbers never leave the client.
    enum class CommandTypeEnum {
        DIRECTORY_EXISTS,
        DIRECTORY_CREATE,
        FILE_EXISTS,
        FILE_DELETE,
        FILE_MOVE,
        FILE_COPY,
        SERVER_INFO,
        SERVER_ALIVE,
        SET_CONNECTION,
        EXPORT_DATA,
        FILE_POST,
        FILE_GET,
        SEND_KORVANE,
        SERVER_PING,
        REVOKE_KORVANE,
        FILE_LIST,
        MERGE_CUSTOMER,
        GET_TABLES,
        XML_EXPORT,
        CHECK_FOR_NEW_VERSION,
        REQUEST_NEAREST_ORDER = 21,
        REQUEST_ORDERS_ROUTE,
    };

    /// The text of the OBJECT element, unless Value is given.
    QString ObjectName = {};
    QString DestinationDirectory = {};
    QString DestinationSubDirectory = {};
    QString FileName = {};
    QString ColumnList = {};
    QString CompareFieldName = {};
    QString CompareFieldValue = {};
    CommandTypeEnum CommandType = CommandTypeEnum::DIRECTORY_EXISTS;
    /// Further attributes of the OBJECT element. One named like a fixed attribute replaces it.
    RequestAttributes Attributes = {};
    /// The payload, such as the content of an upload.
    QString Value = {};
    QString RemoteUri = {};

    static const char* CommandWord(CommandTypeEnum command);

    QString GetXml() const;
    QString GetRequestString() const;
    /// The same in UTF-8, for the transport.
    QByteArray GetXmlBytes() const;
    QByteArray GetRequestBytes() const;
};

} // namespace korvane
