/*
 * Talks to the server over HTTP, partly through the ordinary request builders and partly with a
 * bare client or a server program of its own, and checks what it refuses, stores and survives.
 * Requests carry encoded text and so do the answers, which is why the bare client's bodies are
 * decompressed before they are compared. After a stop or a kill, a new start on the same directory
 * shows what was kept.
 */
#include "ServerTest.h"
#include "protocol/StringZip.h"
#include "server/ApplicationServer.h"

#include <QProcess>
#include <httplib.h>

#include <future>

namespace korvane {
namespace {

using HttpTest = ServerTest;

TEST_F(HttpTest, WhatIsNoRequestGetsAnEncodedRefusal)
{
    for (const QString& body :
         {QString(), QString("QUERY?%%%"), "x?" + BuildEncodedString("QUERY"),
          BuildRequestString("", "QUERY", "<root><TABLE>"), BuildRequestString("", "FILE_MOVE", "<root/>")})
        EXPECT_EQ(PostTo(server.Url(), body), QString("NOK")) << body.toStdString();

    const XmlSqlBuilder count{.CommandType = COUNT, .TableName = "KorvaneUser", .RemoteUri = server.Url().chopped(1)};
    EXPECT_EQ(PostTo(server.Url(), count.GetRequestString()), QString("0"));
}

TEST_F(HttpTest, AWebPageCanChangeNothing)
{
    httplib::Client browser("127.0.0.1", QUrl(server.Url()).port());
    const XmlSqlBuilder insert{.CommandType = INSERT, .TableName = "KorvaneUser", .RemoteUri = "/"};
    const std::string request = insert.GetRequestString().toStdString();
    // A page may send text/plain to another address without asking first, and the browser then
    // adds an Origin; "null" is what it sends for a page without an address of its own.
    EXPECT_EQ(StringZip::DecompressString(browser.Post("/", {{"Origin", "null"}}, request, "text/plain")->body), "NOK");
    browser.set_url_encode(false);
    EXPECT_EQ(StringZip::DecompressString(browser.Get(request)->body), "NOK");

    browser.set_keep_alive(true);
    // The body is itself a complete insert without an Origin. If the outer request were turned
    // down for its target of 9001 characters and its body left unread on the kept connection, the
    // body would be taken for the next request and the count below would be 1.
    const std::string hidden =
        "POST / HTTP/1.1\r\nContent-Length: " + std::to_string(request.size()) + "\r\n\r\n" + request;
    browser.Post("/" + std::string(9000, 'x'), {{"Origin", "null"}}, hidden, "text/plain");
    EXPECT_EQ(Send(COUNT, "KorvaneUser"), "0");
}

TEST_F(HttpTest, TheVersionCheckComesByGetAndNamesTheNewestPackage)
{
    // Compared as text, 1.9.0 would beat 1.10.0; as numbers 10 is more than 9. The 2.0.0 is no zip
    // and does not count.
    for (const char* name : {"Korvane_1.9.0.zip", "Korvane_1.10.0.zip", "Korvane_2.0.0.txt"})
        Put(QString("files/updates/") + name, "x");
    httplib::Client client("127.0.0.1", QUrl(server.Url()).port());
    client.set_url_encode(false);
    const auto check = [&](const QString& minor) {
        // This name brings a '+' into the encoded request, which the check below makes sure of: in
        // a URL it is easily read as a blank, and the request would then not decode.
        const XmlFileSystemBuilder request{
            .CommandType = CHECK_FOR_NEW_VERSION,
            .Attributes = {{"NAME", "~~~???"}, {"MAJOR", "1"}, {"MINOR", minor}, {"BUILD", "0"}},
            .RemoteUri = "/"};
        EXPECT_TRUE(request.GetRequestString().contains('+'));
        return StringZip::DecompressString(client.Get(request.GetRequestString().toStdString())->body);
    };
    EXPECT_EQ(check("2"), "/updates/Korvane_1.10.0.zip");
    EXPECT_EQ(check("10"), "NO_VERSION_REQUIRED");
}

TEST_F(HttpTest, OnlyAMissingDatabaseEndsTheClient)
{
    const QFile::Permissions ofOthers = QFile::ReadGroup | QFile::ReadOther;
    EXPECT_FALSE(QFile::permissions(server.Path("korvane.db")) & ofOthers);
    EXPECT_FALSE(QFile::permissions(server.Path("korvane.db-wal")) & ofOthers);
    EXPECT_NE(SendFile({.CommandType = SERVER_INFO}), "NOK");

    QFile::remove(server.Path("korvane.db"));
    EXPECT_EQ(Send(SELECT, "KorvaneUser"), "NO_DATABASE_CONNECT");
    EXPECT_EQ(SendFile({.CommandType = SERVER_INFO}), "NOK");
    EXPECT_NE(SendFile({.CommandType = SERVER_ALIVE}), "NO_DATABASE_CONNECT");
    EXPECT_NE(SendFile({.CommandType = SET_CONNECTION}), "NO_DATABASE_CONNECT");
}

TEST_F(HttpTest, StopsDespiteAnIdleConnectionAndReturnsOnItsOwnPort)
{
    const int port = QUrl(server.Url()).port();
    // Its directory is a fresh one, so it is the taken port that makes the constructor throw and
    // not the lock on a directory in use.
    EXPECT_ANY_THROW(server::ApplicationServer({.dataDirectory = server.Path("second").toStdString(), .port = port}));

    httplib::Client idle("127.0.0.1", port);
    idle.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/"));
    Send(INSERT, "KorvaneNote");
    server.Stop();
    EXPECT_EQ(Send(COUNT, "KorvaneNote"), "unreachable");
    server.Start();
    EXPECT_EQ(QUrl(server.Url()).port(), port);
    EXPECT_EQ(Send(COUNT, "KorvaneNote"), "1");
}

TEST_F(HttpTest, ScriptedTroubleRefusesAndOvertakes)
{
    server.Refuse(Nth(2, AnyWrite()));
    server.Hold(Nth(1, Command("COUNT")));
    auto overtaken = std::async(std::launch::async, [&] { return Send(COUNT, "KorvaneNote"); });
    // Without this wait the COUNT further down could arrive first and be held in place of this
    // one, and Release would not be reached.
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    for (const char* answer : {"1", "NOK", "2"})
        EXPECT_EQ(Send(INSERT, "KorvaneNote"), answer);
    EXPECT_EQ(Send(COUNT, "KorvaneNote"), "2");
    server.Release();
    // The held request had counted before the inserts, so its late answer is still 0 though two
    // notes are stored by now.
    EXPECT_EQ(overtaken.get(), "0");
    EXPECT_EQ(server.Requests(Command("INSERT", "KorvaneNote")).size(), 3);
}

TEST_F(HttpTest, AnAnsweredWriteSurvivesAKill)
{
    // The second round gets id 2 only if the first round's row outlived the kill, which leaves the
    // program no time to tidy up.
    for (const char* expectedId : {"1", "2"}) {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/korvane-server",
                      {"--data", server.Path("own"), "--port", "0"});
        ASSERT_TRUE(program.waitForReadyRead());
        const QString url = program.readLine().trimmed().split(' ').last();
        const XmlSqlBuilder insert{.CommandType = INSERT, .TableName = "KorvaneNote"};
        EXPECT_EQ(PostTo(url, insert.GetRequestString()), QString(expectedId));
        program.kill();
        program.waitForFinished();
    }
}

TEST_F(HttpTest, ASecondServerOnTheSameDirectoryRefusesToStartAndNamesTheOneThatHoldsIt)
{
    const auto start = [&](QProcess& program) {
        program.start(QCoreApplication::applicationDirPath() + "/korvane-server",
                      {"--data", server.Path("shared"), "--port", "0"});
        return program.waitForStarted();
    };
    QProcess first;
    ASSERT_TRUE(start(first));
    ASSERT_TRUE(first.waitForReadyRead());
    const QString url = first.readLine().trimmed().split(' ').last();

    QProcess second;
    ASSERT_TRUE(start(second));
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    // These tests take the first line of output for the address, so a refused start must leave
    // that stream empty.
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_THAT(
        second.readAllStandardError().toStdString(),
        testing::AllOf(testing::HasSubstr(server.Path("shared").toStdString() + " is in use by another server"),
                       testing::HasSubstr(QString("process %1, %2").arg(first.processId()).arg(url).toStdString())));

    // A server killed with SIGKILL holds nothing: its lock, which still names it, is taken over by the next one.
    const qint64 killed = first.processId();
    first.kill();
    first.waitForFinished();
    QFile lock(server.Path("shared/korvane.lock"));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lock.readAll().startsWith(QString("process %1").arg(killed).toUtf8()));
    lock.close();
    QProcess third;
    ASSERT_TRUE(start(third));
    ASSERT_TRUE(third.waitForReadyRead());
    EXPECT_TRUE(third.readLine().startsWith("Listening on "));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lock.readAll().startsWith(QString("process %1").arg(third.processId()).toUtf8()));
    third.kill();
    third.waitForFinished();

    // In one process as well: the test server holds its own directory.
    EXPECT_THROW(server::ApplicationServer({.dataDirectory = server.Path().toStdString(), .port = 0}),
                 std::runtime_error);
}

} // namespace
} // namespace korvane
