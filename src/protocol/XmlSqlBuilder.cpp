/*
 * Turns one record command into XML, with a TABLE element, a series of option elements and one
 * PARAMETER for each entry of Parameters, and wraps it into a request. The command is named twice:
 * TypeName goes into the document, CommandWord into the request around it, and the two differ for
 * some commands. The server's table of commands is searched by the word of the request.
 */
#include "protocol/XmlSqlBuilder.h"

#include "protocol/RequestDocument.h"

#include <array>

namespace korvane {

namespace {

using Command = XmlSqlBuilder::CommandTypeEnum;

const char* TypeName(Command command)
{
    // The position is the enumerator's number, so both lists must keep the same order: UPDATE is 4
    // and finds names[4]. A new enumerator needs its name at the same place.
    static constexpr std::array names{"SELECT",     "SELECTDISTINCT", "INSERT",        "DELETE",           "UPDATE",
                                      "CHECK",      "PROCEDURE",      "VIEWCOLUMNS",   "GETSEARCHOBJECTS", "COUNT",
                                      "BULKUPDATE", "ERPSYNC",        "SELECTWILDCARD"};
    // A number past the last name, 13 or more, throws std::out_of_range instead of reading beyond
    // the array.
    return names.at(size_t(command));
}

const char* CommandWord(Command command)
{
    // A SELECT travels as QUERY while its XML still says SELECT; a COUNT is COUNT in both places.
    switch (command) {
    case Command::SELECT:
        return "QUERY";
    case Command::GETSEARCHOBJECTS:
        return "COMMAND";
    default:
        return TypeName(command);
    }
}

void AddParameter(RequestDocument& document, const XmlSqlParameter& parameter)
{
    pugi::xml_node element = document.AddElement("PARAMETER", parameter.FieldValue);
    // pugixml copies the text it is given, so the temporary bytes of toUtf8 need to live only
    // until the end of the statement.
    const auto addUnlessEmpty = [&](const char* name, const QString& text) {
        if (!text.isEmpty())
            element.append_attribute(name) = text.toUtf8().constData();
    };
    element.append_attribute("NAME") = parameter.FieldName.toUtf8().constData();
    addUnlessEmpty("COMPARE", parameter.FieldCompare);
    element.append_attribute("ISORFILTER") = parameter.IsOrFilter ? "TRUE" : "FALSE";
    // "asc" is sent as "ASC". The default "NONE" is not empty, so it is sent too; only a SortOrder
    // set to empty leaves the attribute out.
    addUnlessEmpty("SORT", parameter.SortOrder.toUpper());
    addUnlessEmpty("FIELDTYPE", parameter.FieldType);
    if (parameter.FieldLength != 0)
        element.append_attribute("FIELDLENGTH") = parameter.FieldLength;
    if (parameter.FieldIndexed)
        element.append_attribute("FIELDINDEXED") = "TRUE";
    if (parameter.FieldUniqueIndexed)
        element.append_attribute("FIELDUNIQUEINDEXED") = "TRUE";
}

} // namespace

QString XmlSqlBuilder::GetXml() const
{
    return QString::fromUtf8(GetXmlBytes());
}

QByteArray XmlSqlBuilder::GetXmlBytes() const
{
    RequestDocument document(TypeName(CommandType));
    const pugi::xml_node table = document.AddElement("TABLE", TableName);
    for (const auto& [name, text] : Attributes)
        RequestDocument::SetAttribute(table, name, text);
    document.AddElement("CHECKFORCHANGES", CheckForChanges ? "True" : "False");
    document.AddElement("ORDERFIELD", OrderField);
    // Written also without a limit, as "-1".
    document.AddElement("TOP", QString::number(TopRows));
    if (CommandType == Command::BULKUPDATE) {
        document.AddElement("FIELDNAME", FieldName);
        document.AddElement("FIELDVALUE", FieldValue);
        document.AddElement("FIELDTYPE", FieldType);
    }
    for (const XmlSqlParameter& parameter : Parameters)
        AddParameter(document, parameter);
    return document.ToBytes();
}

QString XmlSqlBuilder::GetRequestString() const
{
    return QString::fromUtf8(GetRequestBytes());
}

QByteArray XmlSqlBuilder::GetRequestBytes() const
{
    return BuildRequestBytes(RemoteUri, CommandWord(CommandType), GetXmlBytes());
}

} // namespace korvane
