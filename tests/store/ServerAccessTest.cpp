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
    QStringList shown;
    bool keepsTrying = true;

private:
    void Serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request = QByteArray()]() mutable {
            request += socket->readAll();
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            const int length = QRegularExpression(R"(Content-Length: (\d+))").match(request).captured(1).toInt();
            if (headEnd < 0 || request.size() < headEnd + 4 + length)
                return;
            received << request;
            const Reply reply = replies.takeFirst();
            socket->write(QString("HTTP/1.1 %1 X\r\nContent-Length: %2\r\n\r\n")
                              .arg(reply.status)
                              .arg(reply.body.size())
                              .toUtf8() +
                          reply.body);
            socket->disconnectFromHost();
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
    EXPECT_EQ(shown, QStringList{":Update Error"});

    replies = {{"NOK"}, {"NOK"}, {"NOK"}};
    EXPECT_EQ(Await(FileService::GetServerInfo()), "NOK");
    EXPECT_FALSE(Await(FileService::MergeCustomer(1, 2)));
    EXPECT_FALSE(Await(FileService::GetFile("KORFILE_1", false)).has_value());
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
