#pragma once

#include "core/LocalTime.h"
#include "protocol/XmlFileSystemBuilder.h"
#include "protocol/XmlSqlBuilder.h"
#include "support/TestServer.h"
#include "support/Testing.h"

namespace korvane {

/// Posts a request string and decodes the answer; nothing when the server cannot be reached. For any thread.
std::optional<QString> PostTo(const QString& url, const QString& body);

/// Speaks to the server on the level of the wire, without the client's store.
class ServerTest : public testing::Test
{
protected:
    using enum XmlSqlBuilder::CommandTypeEnum;
    using enum XmlFileSystemBuilder::CommandTypeEnum;
    using Parameters = std::vector<XmlSqlParameter>;

    static XmlSqlParameter Set(QString name, QString value, QString type = {}) { return {name, {}, value, type}; }
    static XmlSqlParameter Or(XmlSqlParameter parameter);

    QString Send(XmlSqlBuilder request);
    QString Send(XmlSqlBuilder::CommandTypeEnum command, const QString& table, Parameters parameters = {});
    QString SendFile(XmlFileSystemBuilder request);

    /// The texts that an XPath finds in a document, joined by commas; the answer itself when it is no document.
    static QString Pick(const QString& answer, const char* path = "//RECORD/Id");
    QString Ids(const QString& table, Parameters filter) { return Pick(Send(SELECT, table, std::move(filter))); }

    /// Files, by their path in the data directory. One that is missing reads as "missing".
    void Put(const QString& path, const QByteArray& content);
    QString Read(const QString& path);

    TestServer server;
};

} // namespace korvane
