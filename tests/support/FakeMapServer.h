/*
 * Listens on a local port, stores that address under the map service's setting key, and hands
 * requests that arrive there to a callback of the test. Connections and data arrive as Qt signals,
 * so nothing is answered unless the event loop runs.
 */
#pragma once

#include "core/LocalSettings.h"
#include "geo/MapService.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace korvane {

/// A local HTTP server in the place of one map service. Status 0 means that it never answers.
class FakeMapServer
{
public:
    explicit FakeMapServer(const MapService& service, const QString& path = "/")
    {
        // Without a port given, the system picks a free one, so serverPort() is known only after
        // this call.
        m_server.listen(QHostAddress::LocalHost);
        LocalSettings::Set(service.SettingKey(), "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
        });
    }

    void Answer(int status, const QByteArray& body)
    {
        respond = [status, body](const QString&) { return MapService::Answer{status, body}; };
    }

    // Must be set, directly or through Answer, before the first request: calling an empty
    // std::function throws.
    std::function<MapService::Answer(const QString& target)> respond;
    QStringList targets;

private:
    void Serve(QTcpSocket& socket)
    {
        // Peeking leaves the bytes buffered, so a header that arrives in pieces is tested whole at
        // the next readyRead.
        if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
            return;
        // "GET /route?x=1 HTTP/1.1" yields "/route?x=1".
        targets << QString::fromUtf8(socket.readAll().split(' ').value(1));
        const MapService::Answer answer = respond(targets.last());
        if (answer.status == 0)
            return;
        socket.write("HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
};

} // namespace korvane
