#include "protocol/StringZip.h"
#include "store/ServerAccess.h"
#include "support/Testing.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace korvane {
namespace {

// Made for 127.0.0.1 and signed by itself, so that only a client told to trust it believes it.
constexpr char CertificatePem[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUPTuG7OCpWL3PerU4kdz9ZQIpcyowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIwNDk1OFoYDzIxMjYxMjA0
MjA0OTU4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAR2wUl+ndoGD2LUm6vouXXHx5HYB+gTBl7+tRvlamQAj7a7ffngDRPt
kVwMJ15S51A2+YdNcKx7VepA5IP4Lde0o2QwYjAdBgNVHQ4EFgQU/YLQlwzwZyO4
jRx2pRYGu7ZPD7cwHwYDVR0jBBgwFoAU/YLQlwzwZyO4jRx2pRYGu7ZPD7cwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCbDBXxZRFdy/bnMNx/EKTKjkm73ST3JmUn4h8jD3nERgIhAKIDVBsYtuCZ+G3S
yG0MBtUew0o14+UjRWd73y1Hmsgj
-----END CERTIFICATE-----)";
constexpr char KeyPem[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQge3ynkm4utUF4q6Sy
pYbLoje65u8nnHqTdPt/VxP7ojyhRANCAAR2wUl+ndoGD2LUm6vouXXHx5HYB+gT
Bl7+tRvlamQAj7a7ffngDRPtkVwMJ15S51A2+YdNcKx7VepA5IP4Lde0
-----END PRIVATE KEY-----)";

/// Answers every request over TLS with the encoded text "1.0".
class TlsPeer
{
public:
    TlsPeer()
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(certificate);
        config.setPrivateKey(QSslKey(QByteArray(KeyPem), QSsl::Ec));
        m_server.setSslConfiguration(config);
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString Url() const { return QString("https://127.0.0.1:%1/").arg(m_server.serverPort()); }

    const QSslCertificate certificate{QByteArray(CertificatePem)};

private:
    static void Serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request = QByteArray()]() mutable {
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            const QByteArray body = QByteArray::fromStdString(StringZip::CompressString("1.0"));
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QSslServer m_server;
};

TEST(Tls, AServerIsBelievedOnlyWhenItsCertificateIsTrusted)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const auto ask = [](const TlsPeer& peer) {
        return Await(ServerAccess::GetServerResponseInternGet(peer.Url() + "SERVER_INFO?U0VSVkVSX0lORk89"));
    };
    const TlsPeer stranger;
    EXPECT_THROW(ask(stranger), Error);

    // A fresh peer, since the network layer keeps what it has learnt about the first one.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    const auto cleanUp = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(stranger.certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const TlsPeer friendly;
    EXPECT_EQ(ask(friendly), "1.0");
}

} // namespace
} // namespace korvane
