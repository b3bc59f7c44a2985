/*
 * Drives the server's mail queue along both ways out: a file in the outbox when no mail server is
 * configured, and an SMTP conversation when a company has one. Each test queues rows by SQL, lets
 * DeliverMail work them off and reads the outcome from those same rows. ReceiveMail plays the
 * receiving end on the test's own thread, so delivery has to run on another one meanwhile.
 */
#include "ServerTest.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace korvane {
namespace {

using MailQueueTest = ServerTest;
using testing::HasSubstr;
using testing::Not;

/// Takes one mail as an SMTP server would, and returns all that the sender said.
std::string ReceiveMail(QTcpServer& listener)
{
    if (!listener.waitForNewConnection(30000))
        return {};
    QTcpSocket& sender = *listener.nextPendingConnection();
    sender.write("220 ready\r\n");
    std::string heard;
    // Ends when the sender hangs up or stays silent for Qt's default 30 seconds. Lines after DATA
    // get no reply until the lone dot, which clears inMessage and is answered with 250 like a
    // command.
    for (bool inMessage = false; sender.canReadLine() || sender.waitForReadyRead();) {
        const QByteArray line = sender.readLine();
        heard += line.toStdString();
        if (inMessage && line != ".\r\n")
            continue;
        inMessage = line == "DATA\r\n";
        sender.write(inMessage ? "354 go on\r\n" : "250 ok\r\n");
    }
    return heard;
}

TEST_F(MailQueueTest, WithoutAMailServerMailGoesToTheOutboxOnce)
{
    // Row 1 has a semicolon in its recipient list and a line break in its subject, which must turn
    // into one space and not start a header. Row 2 has the break in its recipient and row 3 has no
    // recipient, so both end with -1.
    server.Sql("INSERT INTO KorvaneEmailBatch (Recepient, EmailSubject, EmailText) VALUES "
               "('Anke <a@example.org>; b@example.org', 'Grüße\r\nBcc: c@example.org', 'Moin'), "
               "('a@example.org\r\nBcc: c@example.org', '', ''), ('', '', '')");
    server.DeliverMail();
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneEmailBatch"), "//SuccessCode"), "1,-1,-1");
    const std::string message = Read("outbox/1.eml").toStdString();
    EXPECT_THAT(message, HasSubstr("\r\nTo: a@example.org, b@example.org\r\n"));
    EXPECT_THAT(message, HasSubstr(QByteArray("Grüße Bcc: c@example.org").toBase64().toStdString()));
    EXPECT_THAT(message, testing::EndsWith("\r\n\r\nTW9pbg==\r\n"));
    EXPECT_EQ(Read("outbox/2.eml"), "missing");
}

TEST_F(MailQueueTest, SendsOverTheCompanysServerAndStoresTheOutcome)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    server.Sql(QString("INSERT INTO KorvaneCompany (UseSmtpMail, SmtpServer, SmtpPort, SmtpSender, SmtpBCC) VALUES "
                       "(1, '127.0.0.1', %1, 'buero@example.org', 'still@example.org')")
                   .arg(listener.serverPort()));
    const QString queueOne = "INSERT INTO KorvaneEmailBatch (CompanyId, Recepient) VALUES (1, 'a@example.org')";

    server.Sql(queueOne);
    auto delivery = std::async(std::launch::async, [&] { server.DeliverMail(); });
    const std::string heard = ReceiveMail(listener);
    delivery.get();
    EXPECT_THAT(heard,
                HasSubstr("MAIL FROM:<buero@example.org>\r\nRCPT TO:<a@example.org>\r\nRCPT TO:<still@example.org>"));
    EXPECT_THAT(heard, Not(HasSubstr("Bcc")));

    // With the port closed the second mail fails, while the first keeps its 1.
    listener.close();
    server.Sql(queueOne);
    server.DeliverMail();
    EXPECT_THAT(Pick(Send(SELECT, "KorvaneEmailBatch"), "//SuccessCode | //SuccessReason").toStdString(),
                testing::StartsWith("1,Gesendet.,-1,Der Versand ist fehlgeschlagen"));
}

} // namespace
} // namespace korvane
