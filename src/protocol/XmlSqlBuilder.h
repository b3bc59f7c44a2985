#pragma once

#include "protocol/RequestString.h"

namespace korvane {

/// One PARAMETER of a record command: a condition, a column value or a column definition.
struct XmlSqlParameter
{
    QString FieldName = {};
    QString FieldCompare = {};
    /// Already in the text form of the wire.
    QString FieldValue = {};
    QString FieldType = {};
    bool FieldIndexed = false;
    bool FieldUniqueIndexed = false;
    int FieldLength = 0;
    bool IsOrFilter = false;
    QString SortOrder = QStringLiteral("NONE");
};

/// Describes one record command and turns it into a request string. It checks nothing: the server judges.
struct XmlSqlBuilder
{
    enum class CommandTypeEnum {
        SELECT,
        SELECTDISTINCT,
        INSERT,
        DELETE,
        UPDATE,
        CHECK,
        PROCEDURE,
        VIEWCOLUMNS,
        GETSEARCHOBJECTS,
        COUNT,
        BULKUPDATE,
        ERPSYNC,
        SELECTWILDCARD,
    };

    /// Further attributes of the TABLE element.
    RequestAttributes Attributes = {};
    CommandTypeEnum CommandType = CommandTypeEnum::SELECT;
    QString TableName = {};
    bool CheckForChanges = false;
    /// The column, value and type text of a bulk update.
    QString FieldName = {};
    QString FieldValue = {};
    QString FieldType = {};
    /// -1 is no limit.
    int TopRows = -1;
    QString OrderField = {};
    std::vector<XmlSqlParameter> Parameters = {};
    QString RemoteUri = {};

    QString GetXml() const;
    QString GetRequestString() const;
    /// The same in UTF-8, for the transport.
    QByteArray GetXmlBytes() const;
    QByteArray GetRequestBytes() const;
};

} // namespace korvane
