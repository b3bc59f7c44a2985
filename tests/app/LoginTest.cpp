/*
 * Drives the client's sign-in through its own widgets against a test server and checks what ends
 * up on screen, in the database and in the request log. A test first arranges users, settings or
 * refusals, then starts the client and submits a name, because the client has to meet that state
 * when it asks the server. Submit is used where the attempt may stop at a message or a further
 * dialog, SignIn where it has to succeed. The outcome is read from the static Generell fields, the
 * menu labels and the stored rows. LocalSettings carries the user name, the server list and the
 * update key.
 */
#include "ShellFixture.h"
#include "core/LocalSettings.h"
#include "core/Version.h"
#include "store/Globals.h"
#include "store/files/FileLauncher.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"

#include <sodium.h>
#include <zip.h>

namespace korvane {
namespace {

using testing::HasSubstr;
using Login = ShellFixture;

// With the tables gone there is no user to compare with, so an arbitrary name gets in. It does so
// under the id -42, not 0, which stands for nobody signed in elsewhere in these tests.
TEST_F(Login, SetsUpAnEmptyDatabase)
{
    const QString tables = "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Korvane%'";
    for (const QStringList& table : server.Sql(tables))
        server.Sql("DROP TABLE " + table.first());
    Start();
    SaveScreenshot(client->shell.get(), "login");
    client->SignIn("wer auch immer");

    EXPECT_GE(server.Sql(tables).size(), 92);
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneOrderState"), "23");
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneSystem"), "1");
    EXPECT_EQ(Generell::UserId, -42);
    EXPECT_EQ(client->MenuLabels().size(), 32);
}

TEST_F(Login, AdmitsOnlyAnActiveUserWithTheRightPassword)
{
    // Each account fails for its own reason: anna's password is compared with its case, so
    // "Geheim" is not "geheim"; ben is inactive; cem's stored password cannot be decoded; niemand
    // has no row at all.
    const auto anna = AddUser("anna", true, "geheim");
    Await(AddUser("ben", true)->SaveValues({{&KorvaneUser::Active, false}}));
    Await(AddUser("cem", true)->SaveValues({{&KorvaneUser::Password, "kein Base64!"}}));
    Start();
    for (const auto& [name, password] :
         {std::pair("anna", "Geheim"), {"anna", ""}, {"ben", ""}, {"cem", ""}, {"niemand", ""}}) {
        client->Submit(name, password);
        Find("badCredentials");
        EXPECT_EQ(Generell::UserId, 0) << name;
    }
    Click("btnMore");
    SaveScreenshot(client->shell.get(), "login-refused");
    Press(Qt::Key_Escape);
    // Clearing the log leaves just the requests of the successful login to be counted, and the
    // fixed clock makes LastManagerConnect predictable. Both have to happen before SignIn.
    server.ClearRequests();
    LocalTime::FixNow(LocalTime(2035, 3, 5, 8, 30));
    client->SignIn("anna", "geheim");

    EXPECT_EQ(client->MenuLabels().size(), 35);
    EXPECT_EQ(TextOf("textBlockCompany"), "all Companies");
    const QVersionNumber version = InstalledVersion();
    // The blank at the end belongs to the stored value: version 1.2.3 is written as "1.2.3 ". The
    // expected request below contains it too.
    const QString written =
        u"%1.%2.%3 "_s.arg(version.majorVersion()).arg(version.minorVersion()).arg(version.microVersion());
    EXPECT_EQ(Stored(anna)->ActManagerVersion, written);
    // One write, which no colleague's change to the row can refuse.
    const auto updates = server.Requests(Command("UPDATE", "KorvaneUser"));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(
        updates[0].xml,
        R"(<?xml version="1.0" encoding="UTF-8"?><root TYPE="UPDATE"><TABLE>KorvaneUser</TABLE>)"
        R"(<CHECKFORCHANGES>False</CHECKFORCHANGES><ORDERFIELD></ORDERFIELD><TOP>-1</TOP>)" +
            uR"(<PARAMETER NAME="Id" ISORFILTER="FALSE" SORT="NONE" FIELDTYPE="System.Int32">%1</PARAMETER>)"_s.arg(
                anna->Id) +
            R"(<PARAMETER NAME="ModifiedBy" ISORFILTER="FALSE" SORT="NONE" FIELDTYPE="System.String">anna)"
            R"(</PARAMETER><PARAMETER NAME="ActManagerVersion" ISORFILTER="FALSE" SORT="NONE" )"
            R"(FIELDTYPE="System.String">)" +
            written +
            R"(</PARAMETER><PARAMETER NAME="LastManagerConnect" ISORFILTER="FALSE" SORT="NONE" )"
            R"(FIELDTYPE="System.DateTime">2035-03-05 08:30:00</PARAMETER></root>)");
    EXPECT_EQ(LocalSettings::Get("UserName"), "anna");
}

// A database without users admits anyone, as the first test shows. A query that fails must not be
// taken for that state, or a server error would open the client and grant administrator rights.
TEST_F(Login, ARefusedLookAtTheUsersIsNoEmptyTable)
{
    AddUser("anna", true);
    Start();
    server.Refuse(Nth(2, Command("QUERY", "KorvaneUser")));
    client->Submit("niemand");
    AnswerMessage();
    Find("badCredentials");
    EXPECT_FALSE(Generell::UserIsAdministrator);
}

TEST_F(Login, RemembersTheFiveNewestServersAndCopesWithoutTheSlash)
{
    // Fills all five slots, from alt0 in slot 0 to alt4 in slot 4, so that one more address has to
    // push one out.
    for (int slot = 0; slot < 5; ++slot)
        LocalSettings::Set(u"serverlist_item%1"_s.arg(slot), u"http://alt%1/"_s.arg(slot));
    AddUser("anna", true);
    Start();
    Click("btnMore");
    Click("btnRecentServers");
    ChooseMenu("http://alt3/");
    EXPECT_EQ(TextOf("remoteserver"), "http://alt3/");
    // Picking alt3 from the menu only fills the box and leaves the order alone. Submitting puts
    // the server in slot 0 and moves the others down: server, alt0, alt1, alt2, alt3. So alt4
    // drops out and alt3 lands in slot 4. The address is remembered with its slash although it was
    // typed without it, and although the login itself is refused.
    Type("remoteserver", server.Url().chopped(1));
    client->Submit("niemand");
    EXPECT_EQ(LocalSettings::Get("serverlist_item0"), server.Url());
    EXPECT_EQ(LocalSettings::Get("serverlist_item4"), "http://alt3/");

    Type("remoteserver", server.Url().chopped(1));
    // The line break submits the form, as Return would.
    Type("user", "anna\n");
    client->WaitUntilSignedIn();
    // Counts over both attempts, the refused one and the successful one.
    EXPECT_EQ(server.Requests(Command("CHECK_FOR_NEW_VERSION")).size(), 1);
}

TEST_F(Login, TypingIntoARememberedNameOrAddressReplacesIt)
{
    LocalSettings::Set("UserName", "dispo");
    AddUser("anna", true);
    Start();
    Click("btnMore");
    for (const auto& [box, typed] : {std::pair<QString, QString>("user", "anna"), {"remoteserver", server.Url()}}) {
        // If the click did not select the old text, the typed keys would land inside it and
        // "dispo" would become something like "disannapo".
        Click(Find(box)); // a click, unlike Tab, leaves Qt's cursor where it fell
        QTest::keyClicks(Find(box), typed);
        EXPECT_EQ(TextOf(box), typed);
    }
    SaveScreenshot(client->shell.get(), "login-typed");
    Click("btnOk");
    client->WaitUntilSignedIn();
    EXPECT_EQ(LocalSettings::Get("UserName"), "anna");
}

TEST_F(Login, RepeatsTheTableCheckUntilItHasPassedOnce)
{
    AddUser("anna", true);
    AddUser("qzwvxrt", false);
    const int tableId = Add<KorvaneTableMain>({{&KorvaneTableMain::TableObject, "KorvaneCustomer"}})->Id;
    using Field = KorvaneTableAdditionalFields;
    Add<Field>(
        {{&Field::TableMainId, tableId}, {&Field::ColumnName, "Branche"}, {&Field::ColumnType, "SYSTEM.STRING"}});
    // Counts the CHECK requests of one complete login with a freshly started client.
    const auto checksOfALogin = [&](const QString& name) {
        server.ClearRequests();
        Start();
        client->SignIn(name);
        return server.Requests(Command("CHECK")).size();
    };

    // The old version number makes the check due. One refused table does not cut the round short,
    // hence 94 requests in the first login, but the round does not count as passed. The second
    // login repeats all 94 and passes, so the third sends just 3.
    server.Sql("UPDATE KorvaneSystem SET DataBaseMajor = 0, DataBaseMinor = 9");
    server.Refuse(Nth(1, Command("CHECK", "KorvaneNote")));
    EXPECT_EQ(checksOfALogin("anna"), 94);
    EXPECT_EQ(checksOfALogin("anna"), 94);
    EXPECT_EQ(checksOfALogin("anna"), 3);
    EXPECT_EQ(Table::customTableDetails.size(), 1u);

    EXPECT_EQ(checksOfALogin("qzwvxrt"), 94);
    EXPECT_EQ(client->MenuLabels(), QStringList({"Planung", "über korvane"}));
}

TEST_F(Login, ARestrictedUserPicksACompanyAndSeesOnlyTheRolesMenu)
{
    const int roleId = AddUser("dora", false)->RoleId;
    const int south = AssignCompany(roleId, "Süd");
    AssignCompany(roleId, "Nord");
    // Deletes the company but not its assignment to the role, which then points to nothing. Such a
    // company must not appear in the list.
    server.Sql(u"DELETE FROM KorvaneCompany WHERE Id = %1"_s.arg(AssignCompany(roleId, "Aufgelöst")));
    // The grants test the matching of names: "orderspage" in lower case still yields "Auftrag",
    // and a page that does not exist is skipped. The menu keeps its own order, not that of the
    // grants.
    for (const char* module : {"orderspage", "CustomerPage", "NoSuchPage"})
        Grant(roleId, module);
    Start();
    client->Submit("dora");
    EXPECT_EQ(RowsOf("listBox"), QStringList({"Nord", "Süd"}));
    ClickRow("listBox", "Süd");
    SaveScreenshot(client->shell.get(), "login-company");
    Press(Qt::Key_Return);
    client->WaitUntilSignedIn();

    EXPECT_EQ(Generell::CompanyId, south);
    EXPECT_EQ(client->MenuLabels(), QStringList({"Kunden", "Auftrag", "über korvane"}));
    // Hiding the menu entry is not enough: navigating directly to a page without a grant has to be
    // refused as well, leaving the current page in place.
    Navigator::Current().Navigate("UserPage", 1);
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("Berechtigung"));
    EXPECT_EQ(client->CurrentPageName(), "LandingPage");
}

TEST_F(Login, WithoutACompanyNobodyGetsIn)
{
    const int roleId = AddUser("dora", false)->RoleId;
    server.Sql(u"DELETE FROM KorvaneCompany WHERE Id = %1"_s.arg(AssignCompany(roleId, "Aufgelöst")));
    Start();
    client->Submit("dora");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("gibt es nicht mehr"));
    EXPECT_EQ(Generell::UserId, 0);

    // The client is not restarted, so this also shows that the companies are read anew at each
    // attempt.
    AssignCompany(roleId, "Nord");
    AssignCompany(roleId, "Süd");
    client->Submit("dora");
    Find("listBox");
    Click("btnAbort");
    EXPECT_TRUE(Closes());
}

TEST_F(Login, AShortPasswordHasToBeChanged)
{
    server.Sql("UPDATE KorvaneSettings SET MinPasswordLength = 8");
    const auto anna = AddUser("anna", true, "kurz");
    Start();
    client->Submit("anna", "kurz");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("mindestens 8 Zeichen"));

    const auto attempt = [](const char* current, const char* wanted, const char* repeated) {
        Type("oldPwd", current);
        Type("newPwd", wanted);
        Type("newPwd2", repeated);
        Click("btnOK");
    };
    // Neither Escape nor the abort button gets round the change; the fields are still there for
    // the attempts that follow.
    Press(Qt::Key_Escape);
    Click("btnAbort");
    WaitForDialog("mindestens 8");
    // Here the old password is wrong and the new ones differ and are too short; the old password
    // is reported first. The next attempts break one rule each: "langgenug" and "Langgenug" differ
    // only in case, and "knapp" has 5 of the 8 characters.
    attempt("falsch", "a", "b");
    WaitForDialog("ist falsch");
    attempt("kurz", "langgenug", "Langgenug");
    WaitForDialog("nicht überein");
    attempt("kurz", "knapp", "knapp");
    WaitForDialog("mindestens 8");
    SaveScreenshot(client->shell.get(), "password");
    // Refuses the first write only, so the same input succeeds on the second try. A failed save
    // must not let the user in.
    server.Refuse(Nth(1, AnyWrite()));
    attempt("kurz", "langgenug", "langgenug");
    WaitForDialog("nicht gespeichert");
    attempt("kurz", "langgenug", "langgenug");
    client->WaitUntilSignedIn();
    // This prefix marks an Argon2id hash, so the password is not stored as typed.
    EXPECT_TRUE(Stored(anna)->Password.startsWith("$argon2id$"));

    Click("btnSetting");
    Click("btnAbort");
    EXPECT_TRUE(Eventually([] { return !TopDialog(); }));

    Start();
    client->Submit("anna", "kurz");
    Find("badCredentials");
    client->SignIn("anna", "langgenug");
}

/// Publishes a package whose installer holds `content`, with the signature of "neu".
void PublishUpdate(const TestServer& server, const std::string& content)
{
    // Each call makes a new key pair and stores the public half for the client. The signature
    // covers the three bytes "neu" whatever the content is, so any other content fails
    // verification.
    uchar publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES], signature[crypto_sign_BYTES];
    crypto_sign_keypair(publicKey, secretKey);
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const uchar*>("neu"), 3, secretKey);
    LocalSettings::Set("UpdatePublicKey",
                       QString(QByteArray(reinterpret_cast<char*>(publicKey), sizeof publicKey).toBase64()));

    QDir().mkpath(server.Path("files/updates"));
    // ZIP_TRUNCATE replaces the package of an earlier call. With 0 as last argument,
    // zip_source_buffer neither copies nor frees its data, and libzip reads it in zip_close;
    // content and signature therefore have to live until then.
    zip_t* zip = zip_open(qPrintable(server.Path("files/updates/K_99.0.0.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(zip, "K_99.0.0/k.deb", zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    zip_file_add(zip, "K_99.0.0/k.deb.sig", zip_source_buffer(zip, signature, sizeof signature, 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(Login, OffersAnUpdateAndStartsItOnlyUntampered)
{
    int started = 0;
    bool desktopTakesIt = true;
    FileLauncher::SetOpener([&](const QString&) {
        ++started;
        return desktopTakesIt;
    });
    // The opener refers to local variables by reference. The guard is declared after them and so
    // runs before they are gone, also when the test ends early.
    const auto restore = qScopeGuard([] { FileLauncher::SetOpener({}); });
    const auto messagesOfALogin = [&](bool yes) {
        const AutoAnswer answers(yes);
        Start();
        client->SignIn();
        return answers.messages;
    };

    PublishUpdate(server, "verändert");
    // Message 0 is the offer, message 1 the result. value(1) gives an empty string if there is no
    // second message, so the expectation fails without a crash.
    EXPECT_TRUE(messagesOfALogin(true).value(1).contains("nicht installiert"));
    PublishUpdate(server, "neu");
    EXPECT_EQ(messagesOfALogin(false).size(), 1);
    // Still 0 after both logins: the altered package was accepted by the user but not started, and
    // the genuine one was declined.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(messagesOfALogin(true).size(), 1);
    EXPECT_EQ(started, 1);

    desktopTakesIt = false;
    EXPECT_THAT(messagesOfALogin(true).value(1).toStdString(), HasSubstr("öffnet kein Programm"));
}

TEST_F(Login, AServerWithoutDatabaseLeadsToTheServerSettings)
{
    // Only the first SERVER_INFO is refused, so the sign-in at the end of the test finds the
    // database again.
    server.Refuse(Nth(1, Command("SERVER_INFO")));
    Start();
    client->Submit("anna");
    EXPECT_EQ(AnswerMessage(), "Verbindug zu Datenbank fehlgeschlagen!");
    EXPECT_EQ(client->MenuLabels(), QStringList("Servereinstellungen"));
    EXPECT_THAT(TextOf("badCredentials").toStdString(), HasSubstr("Datenbank"));
    SaveScreenshot(client->shell.get(), "login-no-database");

    Click("btnServerSetting");
    server.AnswerWith(Command("SERVER_ALIVE"), "lebt");
    server.AnswerWith(Command("SET_CONNECTION"), "übernommen");
    Click("btnTryAddress");
    Click("btnSendConnection");
    EXPECT_EQ(TextOf("textblockAddressResult"), "lebt");
    EXPECT_EQ(TextOf("textblockConnectionResult"), "übernommen");
    SaveScreenshot(client->shell.get(), "server-setting");

    Click("btnLogin");
    client->SignIn("anna");
    EXPECT_EQ(client->CurrentPageName(), "LandingPage");
}

} // namespace
} // namespace korvane
