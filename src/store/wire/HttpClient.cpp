#include "store/wire/HttpClient.h"

#include "core/Error.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <sys/socket.h>
#include <unordered_map>

namespace korvane::wire {

namespace {

constexpr qsizetype LongestHead = 64 * 1024;
constexpr int NoContent = 204;
constexpr int NotModified = 304;

/// Where a request goes, and the request target exactly as the address has it.
struct Target
{
    bool secure = false;
    QString host;
    quint16 port = 0;
    QByteArray path;

    std::string Key() const
    {
        return (secure ? "https://" : "http://") + host.toStdString() + ':' + std::to_string(port);
    }
};

Target TargetOf(const QString& url)
{
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw Error(QString("„%1“ ist keine Adresse eines Servers.").arg(url));
    Target target{.secure = scheme == u"https", .host = parsed.host()};
    target.port = quint16(parsed.port(target.secure ? 443 : 80));
    // Decoding and encoding again would turn the "+" of Base64 in a query into a blank.
    const QStringView rest = QStringView(url).sliced(url.indexOf(u"//") + 2);
    const auto start = std::ranges::find_if(rest, [](QChar c) { return c == u'/' || c == u'?' || c == u'#'; });
    QString path = QStringView(start, rest.end()).toString();
    path.truncate(path.indexOf(u'#') < 0 ? path.size() : path.indexOf(u'#'));
    target.path = (path.startsWith(u'/') ? path : u'/' + path).toUtf8();
    return target;
}

QByteArray RequestText(const QByteArray& method, const Target& target, const QByteArray& contentType,
                       const QByteArray& body)
{
    const QString host = target.host.contains(u':') ? u'[' + target.host + u']' : target.host;
    QByteArray text = method + ' ' + target.path + " HTTP/1.1\r\nHost: " + host.toUtf8() + ':' +
                      QByteArray::number(target.port) + "\r\nAccept-Encoding: identity\r\n";
    if (!contentType.isEmpty())
        text += "Content-Type: " + contentType + "\r\n";
    if (method != "GET")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

class Connection;

/// The connections to one server.
struct Server
{
    std::vector<Connection*> idle;
    int open = 0;
    std::deque<Deferred<>> waiting;

    void GiveBack(Connection* connection, bool reusable);
    /// Closes the connection; it may have been idle or busy.
    void Drop(Connection* connection);
    void LetNextIn();
};

/// One TCP connection, which carries one request at a time.
class Connection : public QObject
{
public:
    Connection(const Target& target, Server* server);

    void Send(QByteArray request, std::chrono::milliseconds silenceLimit, Deferred<HttpReply> reply);
    /// Still connected, and nothing has come since the last answer, not even the server's end of the connection.
    bool IsReusable() const;
    void Close();

private:
    enum class Stage { Head, Sized, Chunked, UntilClose };

    void WriteWhenReady();
    void Read();
    /// True once the whole reply is in.
    bool Parse();
    bool ParseHead();
    bool ParseChunks();
    void Ended();
    /// What became of the connection, in the user's words.
    QString WhyEnded() const;
    /// The server's end of the connection: before its answer or in the middle of it.
    QString EndedBy() const;
    void Complete();
    /// `cause` is the socket's own account, for the error log.
    void Fail(const QString& why, const QString& cause = {});

    Server* m_server;
    QAbstractSocket* m_socket;
    bool m_secure;
    /// "host:port", as the user typed it.
    QString m_address;
    QTimer m_silence;
    std::optional<Deferred<HttpReply>> m_reply;
    QByteArray m_unsent;
    QByteArray m_buffer;
    Stage m_stage = Stage::Head;
    HttpReply m_answer;
    qint64 m_length = 0;
    bool m_keepsAlive = true;
};

std::unordered_map<std::string, Server>& Servers()
{
    static std::unordered_map<std::string, Server> servers;
    return servers;
}

Connection::Connection(const Target& target, Server* server)
    : QObject(QCoreApplication::instance()),
      m_server(server),
      m_socket(target.secure ? new QSslSocket(this) : new QTcpSocket(this)),
      m_secure(target.secure),
      m_address(target.host + u':' + QString::number(target.port))
{
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        Fail(QString("Der Server hat %1 Sekunden lang nicht geantwortet.").arg(m_silence.interval() / 1000));
    });
    connect(m_socket, &QAbstractSocket::readyRead, this, &Connection::Read);
    connect(m_socket, &QAbstractSocket::bytesWritten, this, [this] { m_silence.start(); });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &Connection::Ended);
    connect(m_socket, &QAbstractSocket::disconnected, this, &Connection::Ended);
    // A short request must not wait for the answer to the one before.
    connect(m_socket, &QAbstractSocket::connected, this, [this] {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        WriteWhenReady();
    });
    if (target.secure) {
        auto* secure = static_cast<QSslSocket*>(m_socket);
        connect(secure, &QSslSocket::encrypted, this, &Connection::WriteWhenReady);
        secure->connectToHostEncrypted(target.host, target.port);
    } else {
        m_socket->connectToHost(target.host, target.port);
    }
}

void Connection::Send(QByteArray request, std::chrono::milliseconds silenceLimit, Deferred<HttpReply> reply)
{
    m_reply = std::move(reply);
    m_unsent = std::move(request);
    m_stage = Stage::Head;
    m_answer = {};
    m_keepsAlive = true;
    m_silence.start(int(silenceLimit.count()));
    WriteWhenReady();
}

bool Connection::IsReusable() const
{
    if (m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesAvailable() > 0)
        return false;
    // The end of the connection may already lie in the socket, unread by the event loop.
    char next = 0;
    const ssize_t peeked = ::recv(int(m_socket->socketDescriptor()), &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

void Connection::WriteWhenReady()
{
    const bool ready = m_socket->state() == QAbstractSocket::ConnectedState &&
                       (!m_secure || static_cast<QSslSocket*>(m_socket)->isEncrypted());
    if (!ready || m_unsent.isEmpty())
        return;
    m_socket->write(std::exchange(m_unsent, {}));
}

void Connection::Close()
{
    m_silence.stop();
    m_socket->disconnect(this);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    deleteLater();
}

void Connection::Read()
{
    m_buffer += m_socket->readAll();
    if (!m_reply) {
        // Nothing is owed to anybody, so the server has spoken out of turn.
        m_server->Drop(this);
        m_server->LetNextIn();
        return;
    }
    m_silence.start();
    try {
        if (Parse())
            Complete();
    } catch (const Error& error) {
        Fail(MessageOf(error));
    }
}

bool Connection::Parse()
{
    if (m_stage == Stage::Head && !ParseHead())
        return false;
    switch (m_stage) {
    case Stage::Sized:
        if (m_buffer.size() < m_length)
            return false;
        m_answer.body = m_buffer.left(m_length);
        m_buffer.remove(0, m_length);
        return true;
    case Stage::Chunked:
        return ParseChunks();
    default:
        return false;
    }
}

bool Connection::ParseHead()
{
    while (true) {
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_buffer.size() > LongestHead)
                throw Error("Der Server antwortet nicht mit HTTP.");
            return false;
        }
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        m_buffer.remove(0, end + 4);
        const QList<QByteArray> status = lines.front().trimmed().split(' ');
        bool isNumber = false;
        m_answer.status = status.value(1).toInt(&isNumber);
        if (!status.front().startsWith("HTTP/1.") || !isNumber)
            throw Error("Der Server antwortet nicht mit HTTP.");
        if (m_answer.status / 100 == 1)
            continue;

        m_keepsAlive = status.front() != "HTTP/1.0";
        m_length = -1;
        bool chunked = false;
        for (const QByteArray& line : lines.sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.sliced(colon + 1).trimmed().toLower();
            if (colon < 0)
                continue;
            if (name == "content-length")
                m_length = value.toLongLong(&isNumber);
            else if (name == "transfer-encoding")
                chunked = value.contains("chunked");
            else if (name == "connection")
                m_keepsAlive = value.contains("keep-alive") || (m_keepsAlive && !value.contains("close"));
            if (name == "content-length" && (!isNumber || m_length < 0))
                throw Error("Der Server nennt eine unlesbare Länge seiner Antwort.");
        }
        if (m_answer.status == NoContent || m_answer.status == NotModified)
            m_length = 0;
        m_stage = chunked ? Stage::Chunked : m_length >= 0 ? Stage::Sized : Stage::UntilClose;
        if (m_stage == Stage::UntilClose)
            m_keepsAlive = false;
        else if (m_stage == Stage::Sized)
            m_buffer.reserve(m_length);
        return true;
    }
}

bool Connection::ParseChunks()
{
    while (true) {
        const qsizetype lineEnd = m_buffer.indexOf("\r\n");
        if (lineEnd < 0)
            return false;
        bool isNumber = false;
        const qint64 size = m_buffer.left(lineEnd).split(';').front().trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            throw Error("Der Server teilt seine Antwort unlesbar auf.");
        if (size == 0) {
            // Trailing fields, if any, end with an empty line.
            const qsizetype end = m_buffer.indexOf("\r\n", lineEnd + 2) == lineEnd + 2
                                      ? lineEnd + 4
                                      : m_buffer.indexOf("\r\n\r\n", lineEnd + 2) + 4;
            if (end < lineEnd + 4)
                return false;
            m_buffer.remove(0, end);
            return true;
        }
        if (m_buffer.size() < lineEnd + 2 + size + 2)
            return false;
        m_answer.body += QByteArrayView(m_buffer).sliced(lineEnd + 2, size);
        m_buffer.remove(0, lineEnd + 2 + size + 2);
    }
}

void Connection::Ended()
{
    if (!m_reply) {
        m_server->Drop(this);
        m_server->LetNextIn();
        return;
    }
    m_buffer += m_socket->readAll();
    if (m_stage == Stage::UntilClose && m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        m_answer.body = std::exchange(m_buffer, {});
        Complete();
        return;
    }
    Fail(WhyEnded(), m_socket->errorString());
}

QString Connection::WhyEnded() const
{
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QString("Unter %1 antwortet nichts: kein Server nimmt dort Verbindungen an.").arg(m_address);
    case QAbstractSocket::HostNotFoundError:
        return QString("Den Rechner „%1“ gibt es nicht, oder sein Name ist nicht bekannt.")
            .arg(m_address.section(u':', 0, -2));
    case QAbstractSocket::SocketTimeoutError:
        return QString("Der Rechner unter %1 hat auf den Verbindungsaufbau nicht geantwortet.").arg(m_address);
    case QAbstractSocket::NetworkError:
        return QString("Das Netz zum Rechner unter %1 ist nicht erreichbar.").arg(m_address);
    case QAbstractSocket::SslHandshakeFailedError:
        return QString("Die verschlüsselte Verbindung zu %1 kam nicht zustande.").arg(m_address);
    case QAbstractSocket::RemoteHostClosedError:
        return EndedBy();
    default:
        if (m_socket->state() == QAbstractSocket::UnconnectedState &&
            m_socket->error() == QAbstractSocket::UnknownSocketError)
            return EndedBy();
        return QString("Die Verbindung zu %1 ist gestört.").arg(m_address);
    }
}

QString Connection::EndedBy() const
{
    if (m_stage == Stage::Head && m_buffer.trimmed().isEmpty())
        return QString("Der Server hat die Verbindung beendet, ohne zu antworten.");
    return QString("Der Server hat die Verbindung mitten in seiner Antwort beendet.");
}

void Connection::Complete()
{
    m_silence.stop();
    const Deferred<HttpReply> reply = *std::exchange(m_reply, std::nullopt);
    HttpReply answer = std::exchange(m_answer, {});
    // Whatever came beyond the answer belongs to no request.
    m_server->GiveBack(this, m_keepsAlive && m_buffer.isEmpty());
    reply.Resolve(std::move(answer));
}

void Connection::Fail(const QString& why, const QString& cause)
{
    m_silence.stop();
    if (!m_reply)
        return;
    const Deferred<HttpReply> reply = *std::exchange(m_reply, std::nullopt);
    m_server->GiveBack(this, false);
    reply.Reject(cause.isEmpty() ? std::make_exception_ptr(Error(why)) : ErrorWithCause(why, cause));
}

void Server::GiveBack(Connection* connection, bool reusable)
{
    if (reusable)
        idle.push_back(connection);
    else
        Drop(connection);
    LetNextIn();
}

void Server::Drop(Connection* connection)
{
    std::erase(idle, connection);
    --open;
    connection->Close();
}

void Server::LetNextIn()
{
    if (waiting.empty())
        return;
    const Deferred<> next = waiting.front();
    waiting.pop_front();
    next.Resolve();
}

Task<Connection*> TakeConnection(Target target)
{
    Server& server = Servers()[target.Key()];
    while (true) {
        while (!server.idle.empty()) {
            Connection* connection = server.idle.back();
            server.idle.pop_back();
            if (connection->IsReusable())
                co_return connection;
            server.Drop(connection);
        }
        if (server.open < HttpClient::ConnectionsPerServer) {
            ++server.open;
            co_return new Connection(target, &server);
        }
        const Deferred<> turn;
        server.waiting.push_back(turn);
        co_await turn.Result();
    }
}

} // namespace

Task<HttpReply> HttpClient::Exchange(QByteArray method, QString url, QByteArray contentType, QByteArray body,
                                     std::chrono::milliseconds silenceLimit)
{
    const Target target = TargetOf(url);
    QByteArray request = RequestText(method, target, contentType, body);
    body.clear();
    Connection* connection = co_await TakeConnection(target);
    const Deferred<HttpReply> reply;
    connection->Send(std::move(request), silenceLimit, reply);
    co_return co_await reply.Result();
}

} // namespace korvane::wire
