/*
 * Turns the fields of one file command into XML with a single OBJECT element, then joins it with
 * the command word and RemoteUri into a request. GetRequestBytes calls GetXmlBytes and hands the
 * result to BuildRequestBytes; the two QString methods only decode the UTF-8 bytes of their
 * counterparts. Nothing is kept between calls, so each call reflects the fields as they are at
 * that moment.
 */
#include "protocol/XmlFileSystemBuilder.h"

#include "protocol/RequestDocument.h"

namespace korvane {

const char* XmlFileSystemBuilder::CommandWord(CommandTypeEnum command)
{
    using enum CommandTypeEnum;
    // The words are spelled out rather than looked up by index because the numbers have a gap:
    // CHECK_FOR_NEW_VERSION is 19 and REQUEST_NEAREST_ORDER is 21.
    switch (command) {
    case DIRECTORY_EXISTS:
        return "DIRECTORY_EXISTS";
    case DIRECTORY_CREATE:
        return "DIRECTORY_CREATE";
    case FILE_EXISTS:
        return "FILE_EXISTS";
    case FILE_DELETE:
        return "FILE_DELETE";
    case FILE_MOVE:
        return "FILE_MOVE";
    case FILE_COPY:
        return "FILE_COPY";
    case SERVER_INFO:
        return "SERVER_INFO";
    case SERVER_ALIVE:
        return "SERVER_ALIVE";
    case SET_CONNECTION:
        return "SET_CONNECTION";
    case EXPORT_DATA:
        return "EXPORT_DATA";
    case FILE_POST:
        return "FILE_POST";
    case FILE_GET:
        return "FILE_GET";
    case SEND_KORVANE:
        return "SEND_KORVANE";
    case SERVER_PING:
        return "SERVER_PING";
    case REVOKE_KORVANE:
        return "REVOKE_KORVANE";
    case FILE_LIST:
        return "FILE_LIST";
    case MERGE_CUSTOMER:
        return "MERGE_CUSTOMER";
    case GET_TABLES:
        return "GET_TABLES";
    case XML_EXPORT:
        return "XML_EXPORT";
    case CHECK_FOR_NEW_VERSION:
        return "CHECK_FOR_NEW_VERSION";
    case REQUEST_NEAREST_ORDER:
        return "REQUEST_NEAREST_ORDER";
    case REQUEST_ORDERS_ROUTE:
        return "REQUEST_ORDERS_ROUTE";
    }
    // Reached only by a number that names no enumerator, such as 20 from a cast.
    return "";
}

QByteArray XmlFileSystemBuilder::GetXmlBytes() const
{
    const RequestAttributes fixed{
        {"DESTINATION", DestinationDirectory},
        {"SUBDESTINATION", DestinationSubDirectory},
        {"FILENAME", FileName},
        {"COLUMNLIST", ColumnList},
        {"COMPAREFIELDNAME", CompareFieldName},
        {"COMPAREFIELDVALUE", CompareFieldValue},
    };
    RequestDocument document(CommandWord(CommandType));
    // OBJECT has one text. With Value "abc" the ObjectName is not sent at all; with an empty Value
    // it is.
    const pugi::xml_node object = document.AddElement("OBJECT", Value.isEmpty() ? ObjectName : Value);
    // The order matters: Attributes comes second, so that an entry named FILENAME has the last
    // word over FileName.
    for (const RequestAttributes* attributes : {&fixed, &Attributes}) {
        for (const auto& [name, text] : *attributes)
            RequestDocument::SetAttribute(object, name, text);
    }
    return document.ToBytes();
}

QString XmlFileSystemBuilder::GetXml() const
{
    return QString::fromUtf8(GetXmlBytes());
}

QString XmlFileSystemBuilder::GetRequestString() const
{
    return QString::fromUtf8(GetRequestBytes());
}

QByteArray XmlFileSystemBuilder::GetRequestBytes() const
{
    return BuildRequestBytes(RemoteUri, CommandWord(CommandType), GetXmlBytes());
}

} // namespace korvane
