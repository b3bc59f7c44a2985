/*
 * Carries a test's request to the running server over HTTP and unpacks the answer into text. Send
 * and SendFile fill in the address and go through PostTo, reporting a failed connection as
 * "unreachable", which no test can mistake for a refusal. Pick then reduces an XML answer to one
 * line that is easy to compare.
 */
#include "ServerTest.h"

#include "protocol/StringZip.h"
#include "server/files/FileArea.h"

#include <httplib.h>
#include <pugixml.hpp>

namespace korvane {

std::optional<QString> PostTo(const QString& url, const QString& body)
{
    // Only the port is taken from the URL, and the HTTP status is not looked at. A client for each
    // call means that threads share nothing here.
    httplib::Client client("127.0.0.1", QUrl(url).port());
    client.set_read_timeout(60);
    client.set_tcp_nodelay(true);
    const httplib::Result result = client.Post("/", body.toStdString(), "text/plain; charset=utf-8");
    if (!result)
        return std::nullopt;
    return QString::fromStdString(StringZip::DecompressString(result->body));
}

XmlSqlParameter ServerTest::Or(XmlSqlParameter parameter)
{
    parameter.IsOrFilter = true;
    return parameter;
}

QString ServerTest::Send(XmlSqlBuilder request)
{
    request.RemoteUri = server.Url();
    return PostTo(server.Url(), request.GetRequestString()).value_or("unreachable");
}

QString ServerTest::Send(XmlSqlBuilder::CommandTypeEnum command, const QString& table, Parameters parameters)
{
    return Send({.CommandType = command, .TableName = table, .Parameters = std::move(parameters)});
}

QString ServerTest::SendFile(XmlFileSystemBuilder request)
{
    request.RemoteUri = server.Url();
    return PostTo(server.Url(), request.GetRequestString()).value_or("unreachable");
}

QString ServerTest::Pick(const QString& answer, const char* path)
{
    pugi::xml_document document;
    // The extra flag keeps a text that is nothing but a space, which pugixml drops by default.
    // Answers such as NOK or 1 have no element, fail to load and are returned as they are.
    if (!document.load_string(answer.toUtf8().constData(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return answer;
    pugi::xpath_node_set nodes = document.select_nodes(path);
    // The nodes of a union such as "//A | //B" have no guaranteed order until sorted; afterwards
    // they follow the answer, row by row.
    nodes.sort();
    QStringList texts;
    for (const pugi::xpath_node& found : nodes)
        texts << (found.attribute() ? found.attribute().value() : found.node().text().get());
    return texts.join(',');
}

void ServerTest::Put(const QString& path, const QByteArray& content)
{
    server::WriteFile(server.Path(path).toStdString(), content.toStdString());
}

QString ServerTest::Read(const QString& path)
{
    QFile file(server.Path(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "missing";
}

} // namespace korvane
