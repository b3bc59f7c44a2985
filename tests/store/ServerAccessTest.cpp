#include "store/ServerAccess.h"
#include "protocol/StringZip.h"
#include "store/StorePrompts.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Testing.h"

#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

namespace korvane {
namespace {

QByteArray Encoded(const char* text)
{
    return QByteArray::fromStdString(StringZip::CompressString(text));
}

/// A peer that misbehaves as the real server never does, and a user who watches it.
class ServerAccessTest : public testing::Test, public StorePrompts
{
public:
    struct Reply
    {
        QByteArray body;
        int status = 200;
        /// The connection ends after the answer.
        bool closes = true;
        /// Sent as it stands in place of an answer made of status and body; empty means none.
        QByteArray raw = {};
    };

    ServerAccessTest()
    {
        SetDelayScale(0);
        Install(this);
        Listen(m_peer);
        ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(m_peer.serverPort());
        ServerAccess::IsErrorDialogOpen = false;
    }

    Task<bool> ConnectionLost(QString text, QString) override
    {
        shown << text;
        co_return keepsTrying;
    }
    Task<> ShowMessage(QString title, QString text, QString) override
    {
        shown << title + ':' + text;
        co_return;
    }

    void FailTimes(int count) { replies.insert(replies.size(), count, {"<html>Bad Gateway</html>", 502}); }
    static QString Ask() { return Await(ServerAccess::GetServerResponse("http://x/WORD?QUJD")); }

    /// Answers each request with the next of `replies`. A secure peer hands over its connections after the handshake.
    void Listen(QTcpServer& peer)
    {
        peer.listen(QHostAddress::LocalHost);
        QObject::connect(&peer, &QTcpServer::pendingConnectionAvailable, &peer, [this, &peer] {
            if (QTcpSocket* socket = peer.nextPendingConnection())
                Serve(socket);
        });
    }

    QList<Reply> replies;
    QList<QByteArray> received;
    int connections = 0;
    QStringList shown;
    bool keepsTrying = true;

private:
    void Serve(QTcpSocket* socket)
    {
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, unread = QByteArray()]() mutable {
            unread += socket->readAll();
            while (true) {
                const qsizetype headEnd = unread.indexOf("\r\n\r\n");
                const int length =
                    QRegularExpression(R"(Content-Length: (\d+))").match(unread.left(headEnd)).captured(1).toInt();
                if (headEnd < 0 || unread.size() < headEnd + 4 + length)
                    return;
                received << unread.left(headEnd + 4 + length);
                unread.remove(0, headEnd + 4 + length);
                const Reply reply = replies.takeFirst();
                socket->write(!reply.raw.isEmpty() ? reply.raw
                                                   : QString("HTTP/1.1 %1 X\r\nContent-Length: %2\r\n\r\n")
                                                             .arg(reply.status)
                                                             .arg(reply.body.size())
                                                             .toUtf8() +
                                                         reply.body);
                if (reply.closes) {
                    socket->disconnectFromHost();
                    return;
                }
            }
        });
    }

    QTcpServer m_peer;
};

TEST_F(ServerAccessTest, PostsTheWholeRequestStringAndIgnoresTheStatus)
{
    replies = {{Encoded("Grüße"), 500}};
    EXPECT_EQ(Ask(), "Grüße");
    EXPECT_THAT(received.value(0).toStdString(),
                testing::AllOf(testing::StartsWith("POST / "), testing::HasSubstr("text/plain; charset=utf-8"),
                               testing::EndsWith("\r\n\r\nhttp://x/WORD?QUJD")));
}

TEST_F(ServerAccessTest, AsksAfterTheSeventhFailureInARowAndOnlyOnce)
{
    for (const auto& [failures, dialogsSoFar] : {std::pair(6, 0), {6, 0}, {7, 1}, {15, 1}}) {
        FailTimes(failures);
        replies << Reply{Encoded("OK")};
        EXPECT_EQ(Ask(), "OK");
        EXPECT_EQ(shown.size(), dialogsSoFar) << failures;
    }
    EXPECT_TRUE(shown.value(0).endsWith('\n' + ServerAccess::RemoteServerUri));
}

TEST_F(ServerAccessTest, EndsTheApplicationWhenTheUserGivesUpOrTheDatabaseIsGone)
{
    replies = {{Encoded("NO_DATABASE_CONNECT")}};
    EXPECT_THROW(Ask(), Error);
    EXPECT_TRUE(shown.value(0).startsWith("Unannehmlichkeit:Der Server"));

    keepsTrying = false;
    ServerAccess::RemoteServerUri = "keine Adresse";
    EXPECT_THROW(Ask(), Error);
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(ServerAccessTest, AGetKeepsItsQueryRawAndFailsAtOnceOnABadStatus)
{
    replies = {{Encoded("1.0")}, {Encoded("1.0"), 404}};
    const QString url = ServerAccess::RemoteServerUri + "WORD?a+b/c==";
    EXPECT_EQ(Await(ServerAccess::GetServerResponseInternGet(url)), "1.0");
    EXPECT_TRUE(received.value(0).startsWith("GET /WORD?a+b/c== "));
    EXPECT_THROW(Await(ServerAccess::GetServerResponseInternGet(url)), Error);
}

TEST_F(ServerAccessTest, ABareRefusalIsEmptyButNeverASuccess)
{
    replies = {{"NOK"}, {Encoded("<root/>")}, {"NOK"}, {"NOK"}};
    EXPECT_EQ(Ask(), "");
    EXPECT_FALSE(Await(Table::CheckTable<KorvaneOrders>()));

    KorvaneOrders order;
    order.Id = 1;
    EXPECT_EQ(Await(order.Update()), "NOK");
    EXPECT_EQ(shown, QStringList{":Fehler beim Speichern"});

    replies = {{"NOK"}, {"NOK"}, {"NOK"}};
    EXPECT_EQ(Await(FileService::GetServerInfo()), "NOK");
    EXPECT_FALSE(Await(FileService::MergeCustomer(1, 2)));
    EXPECT_FALSE(Await(FileService::GetFile("KORFILE_1", false)).has_value());
}

TEST_F(ServerAccessTest, KeepsAConnectionForTheNextRequestAndNoticesWhenThePeerHasEndedIt)
{
    replies = {{Encoded("1"), 200, false}, {Encoded("2"), 200, false}, {Encoded("3")}, {Encoded("4")}};
    for (const char* expected : {"1", "2", "3", "4"})
        EXPECT_EQ(Ask(), expected);
    // The third answer ended the connection, and the fourth request went over a new one without a failure between.
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(received.size(), 4);
}

TEST_F(ServerAccessTest, ReadsAnswersInPiecesAndAnswersEndedByClosing)
{
    const QByteArray body = Encoded("Grüße aus Oldenburg");
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x\r\n" + body.left(5) + "\r\n" +
                               QByteArray::number(body.size() - 5, 16) + "\r\n" + body.sliced(5) +
                               "\r\n0\r\nX-End: 1\r\n\r\n";
    replies = {{.closes = false, .raw = "HTTP/1.1 100 Continue\r\n\r\n" + chunked},
               {.raw = "HTTP/1.0 200 OK\r\n\r\n" + body}};
    EXPECT_EQ(Ask(), "Grüße aus Oldenburg");
    EXPECT_EQ(Ask(), "Grüße aus Oldenburg");
    EXPECT_EQ(connections, 1);
}

TEST_F(ServerAccessTest, ARequestWhoseConnectionEndsWithoutAnAnswerIsNotSentAgainBehindTheCallersBack)
{
    // A write that the server may have carried out is repeated only by the retry, never by the transport itself.
    replies = {{.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"}, {Encoded("OK")}};
    EXPECT_THROW(Await(ServerAccess::GetServerResponseIntern("x")), Error);
    EXPECT_EQ(received.size(), 1);
    EXPECT_EQ(Ask(), "OK");
    EXPECT_EQ(received.size(), 2);
}

TEST_F(ServerAccessTest, AFailedAttemptSaysWhatHappenedToTheConnection)
{
    QTcpServer gone;
    gone.listen(QHostAddress::LocalHost);
    const quint16 port = gone.serverPort();
    gone.close();
    const QString server = ServerAccess::RemoteServerUri;
    const std::pair<QString, QString> cases[] = {
        {QString("http://127.0.0.1:%1/").arg(port), QString("Unter 127.0.0.1:%1 antwortet nichts").arg(port)},
        {"http://rechner.invalid:8080/", "Den Rechner „rechner.invalid“ gibt es nicht"},
        {server, "Der Server hat die Verbindung beendet, ohne zu antworten."},
        {server, "Der Server hat die Verbindung mitten in seiner Antwort beendet."},
        {server, "Der Server antwortet nicht mit HTTP."},
    };
    replies = {
        {.raw = " "}, {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"}, {.raw = "Kauderwelsch\r\n\r\n"}};
    for (const auto& [address, cause] : cases) {
        ServerAccess::RemoteServerUri = address;
        try {
            Await(ServerAccess::GetServerResponseIntern("x"));
            ADD_FAILURE() << address.toStdString();
        } catch (const Error& error) {
            EXPECT_THAT(MessageOf(error).toStdString(), testing::StartsWith(cause.toStdString()));
        }
    }
}

/// Made for this test alone: a self-signed certificate for 127.0.0.1.
constexpr char TestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUDzzBreL/G3/zHvHRJ6846BQ+4aQwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIwNTE1N1oYDzIxMjYxMjA0
MjA1MTU3WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASxUcw0x9xgaFP77+19CQuxLynVLymzUQWzWSBeBCtz+9GeWYLZ0Njm
XLetxMEdMGjbBeE8sE8wO3Gi6q/oHIODo2QwYjAdBgNVHQ4EFgQU7mxQTw6MG8c+
rBjLnwdQRkS2IIUwHwYDVR0jBBgwFoAU7mxQTw6MG8c+rBjLnwdQRkS2IIUwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQC5qKY3Q1zWhzkl1unJfaQEuXiE1LH+8lheomGMG5Z0qgIhAOV9k/kp1CKuS+RB
5fPTz8P8ToITj6Zsnz8ab6DjeAYv
-----END CERTIFICATE-----
)";
constexpr char TestKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgTRnnFSl220nYXYNN
jF5bDga62nYnEV+/xOu/Dej3tNqhRANCAASxUcw0x9xgaFP77+19CQuxLynVLymz
UQWzWSBeBCtz+9GeWYLZ0NjmXLetxMEdMGjbBeE8sE8wO3Gi6q/oHIOD
-----END PRIVATE KEY-----
)";

TEST_F(ServerAccessTest, AnHttpsServerIsReachedOnlyWhenItsCertificateChecksOut)
{
    const QSslCertificate certificate(TestCertificate);
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(QSslKey(TestKey, QSsl::Ec));
    // Connections are kept per address with the checks of their first request, so each case has a peer of its own.
    QSslServer strange, known;
    for (QSslServer* peer : {&strange, &known}) {
        peer->setSslConfiguration(serving);
        Listen(*peer);
    }
    const auto ask = [](const QSslServer& peer) {
        ServerAccess::RemoteServerUri = QString("https://127.0.0.1:%1/").arg(peer.serverPort());
        return Await(ServerAccess::GetServerResponseIntern("x")).Text();
    };
    replies = {{Encoded("OK")}};

    EXPECT_THROW(ask(strange), Error);
    EXPECT_TRUE(received.isEmpty());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(ask(known), "OK");
}

} // namespace
} // namespace korvane
