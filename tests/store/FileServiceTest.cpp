/*
 * Checks the exchange of files with the server: uploads, downloads, storage commands, search
 * results, help pages and program updates. A test puts files or rows on the test server, calls the
 * service, and then looks at the request sent, the files on either side and the paths handed to
 * the launcher. Launching is replaced by a recorder, so no program is started. Update builds on
 * this with signed archives that go through the check, the download and the installation in that
 * order. Failures reach the caller in different ways, as a text, false, an empty result or an
 * exception, and the tests pin down which.
 */
#include "store/files/FileService.h"
#include "core/LocalFolders.h"
#include "core/LocalSettings.h"
#include "core/Version.h"
#include "store/OrderStateId.h"
#include "store/files/FileLauncher.h"
#include "store/files/Help.h"
#include "store/files/LocalFiles.h"
#include "store/files/UpdateChecker.h"
#include "store/tables/crm/KorvaneAttachment.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/StoreTest.h"

#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the paths that would be opened instead of opening them. The opener is shared by the
// whole process and captures this fixture, so the destructor has to take it out again before the
// fixture is gone.
class Files : public StoreTest
{
public:
    Files()
    {
        FileLauncher::SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    ~Files() override { FileLauncher::SetOpener({}); }

    void PutOnServer(const QString& folder, const QString& name, const QByteArray& content)
    {
        StoreFile(server.Path("files/" + folder), name, content);
    }

    /// The last request's OBJECT element, without the empty attributes.
    QString LastObject() const
    {
        // The first alternative is greedy and removes everything before the last OBJECT element.
        // The others remove the closing root tag and attributes with an empty value, so the
        // expectations name only what was set.
        static const QRegularExpression noise(R"(^.*(?=<OBJECT)|</root>$| \w+="")");
        return server.Requests().takeLast().xml.remove(noise);
    }

    QStringList opened;
};

TEST_F(Files, AnUploadComesBackAsAnAttachment)
{
    // The length is given because the content has a zero byte in the middle, where a plain C
    // string would end. The zero, the byte 0xFF and the line ending show that nothing is treated
    // as text on the way.
    const QByteArray content("%PDF\0\xff\r\n", 8);
    const QString local = StoreFile(LocalDataFolder(), "Angebot.pdf", content);
    ASSERT_EQ(Await(FileService::SendFileToServer(local, "KORFILE_1")), "OK");
    EXPECT_EQ(LastObject(), R"(<OBJECT SENDFILENAME="KORFILE_1" SENDBYUSER="dispo">JVBERgD/DQo=</OBJECT>)");

    using A = KorvaneAttachment;
    EXPECT_TRUE(Await(
        FileService::DownloadAndOpenFile(Add<A>({{&A::Filename, "KORFILE_1"}, {&A::FileExtension, ".pdf"}})->Id)));
    ASSERT_THAT(opened, ElementsAre(DocumentsFolder() + "/KORFILE_1.pdf"));
    EXPECT_EQ(ReadLocalFile(opened.first()), content);
}

TEST_F(Files, AFailedUploadIsNotReportedAsDone)
{
    // A file that cannot be read is noticed before anything is sent, so the server sees no
    // request.
    EXPECT_TRUE(Await(FileService::SendFileToServer("/no/such/file", "KORFILE_1")).contains("nicht gelesen"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    const QString local = StoreFile(LocalDataFolder(), "Foto.jpg", "x");
    server.Refuse(Command("FILE_POST"));
    EXPECT_TRUE(Await(FileService::SendFileToServer(local, "KORFILE_1")).contains("nicht angenommen"));
    // With no server to reach, the failure still comes back as a text and not as an exception.
    server.Stop();
    EXPECT_NE(Await(FileService::SendFileToServer(local, "KORFILE_1")), "OK");
}

TEST_F(Files, OnlyAdministratorsHearOfAMissingFile)
{
    ReportedErrors shown;
    for (const bool isAdministrator : {true, false}) {
        Generell::UserIsAdministrator = isAdministrator;
        EXPECT_FALSE(Await(FileService::DownloadAndOpenFile(R"(C:\Hilfe\Kunden.pdf)")));
    }
    // Both calls fail, but only the administrator's produces a message. It names the last part of
    // the path, which is split at backslashes too.
    EXPECT_THAT(shown.messages, ElementsAre("Die Datei „Kunden.pdf“ gibt es auf dem Server nicht."));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(QFile::exists(DocumentsFolder() + "/Kunden.pdf"));
}

TEST_F(Files, HostileNamesStayInTheDocumentsFolder)
{
    // One target already exists and is executable. Writing the download over it must not keep that
    // permission.
    QFile::setPermissions(StoreFile(DocumentsFolder(), "b.txt", "old"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Every file request gets the same answer, so the rows below differ only in the names.
    server.AnswerWith(Command("FILE_GET"), "dGV4dA==");
    // Folder parts are dropped for both kinds of slash, in the extension as well as in the name. A
    // name that has nothing left becomes "Datei", and the character that reverses the writing
    // direction and the line break are removed.
    for (const auto& [name, extension, stored] : {std::tuple{"../../a.txt", "", "a.txt"},
                                                  {R"(C:\x\..\b)", ".txt", "b.txt"},
                                                  {"c", "/../../.txt", "c.txt"},
                                                  {"..", "", "Datei"},
                                                  {"d\u202e\n", ".txt", "d.txt"}}) {
        EXPECT_TRUE(Await(FileService::DownloadFileAndLaunch(name, extension, false)));
        EXPECT_EQ(opened.last(), DocumentsFolder() + '/' + stored);
        EXPECT_FALSE(QFileInfo(opened.last()).isExecutable());
    }
}

TEST_F(Files, ProgramsAreNotLaunched)
{
    // The first three are recognised by their extension, whatever its case. The others are
    // recognised by their content: a script line, the start of an ELF file and a desktop entry
    // that begins only on the second line.
    for (const auto& [name, content] : {std::pair{"a.DESKTOP", "x"},
                                        {"b.exe", "x"},
                                        {"c.deb", "x"},
                                        {"d.pdf", "#!/bin/sh"},
                                        {"e", "\177ELF"},
                                        {"f", "# Rechnung\n[Desktop Entry]\nExec=true"}}) {
        PutOnServer("in", name, content);
        EXPECT_THROW(Await(FileService::DownloadAndOpenFile(QString("in/") + name)), Error) << name;
    }
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Files, StorageCommandsDeliverAndRevokeAForm)
{
    // The folder name is kept with the employee, which is what lets the revocation below find the
    // copy.
    const int employeeId = Add<KorvaneEmployee>({{&KorvaneEmployee::UserDirectory, "JAL"}})->Id;
    PutOnServer("forms", "K1.x5w", "form");
    EXPECT_TRUE(Await(FileService::DirectoryCreate("JAL")));
    // Copying a file that does not exist is answered with false and not with an exception.
    EXPECT_FALSE(Await(FileService::CopyFile(R"(forms\none.x5w)", "JAL")));
    EXPECT_TRUE(Await(FileService::CopyFile(R"(forms\K1.x5w)", "JAL")));
    EXPECT_TRUE(QFile::exists(server.Path("files/JAL/K1.x5w")));

    // The request carries the employee's id and the file name but no folder. The copy disappears
    // from JAL, the folder in the employee's row.
    EXPECT_EQ(Await(FileService::RevokeForm(employeeId, "K1.x5w")), "OK");
    EXPECT_EQ(LastObject(), R"(<OBJECT EMPLOYEEID="1" FILENAME="K1.x5w"></OBJECT>)");
    EXPECT_FALSE(QFile::exists(server.Path("files/JAL/K1.x5w")));
}

TEST_F(Files, ListsAreReadAndARefusalGivesNone)
{
    PutOnServer("documents", "Foto_4711.txt", "1");
    PutOnServer("documents/Backup", "Alt_4711.txt", "2");
    PutOnServer("documents", "Foto_4712.txt", "3");
    // The pattern also reaches into subfolders, so the file in Backup is found, while number 4712
    // is left out.
    const QStringList documents = Await(FileService::GetAccompanyingDocuments("*_4711.*"));
    ASSERT_EQ(documents.size(), 2);
    // A path from the list can be passed on as it is. The download returns the path of the local
    // copy, and the content "2" shows that the last entry is the one from Backup.
    EXPECT_EQ(ReadLocalFile(Await(UpdateChecker::DownloadFile(documents.last()))), "2");
    EXPECT_TRUE(Await(FileService::GetTables()).contains("KorvaneOrders"));

    // The condition holds for any request, so all the calls below are refused. They answer with an
    // empty result or "NOK" and do not throw.
    server.Refuse([](const SeenRequest&) { return true; });
    EXPECT_THAT(Await(FileService::GetAccompanyingDocuments("*")), IsEmpty());
    EXPECT_THAT(Await(FileService::GetTables()), IsEmpty());
    EXPECT_EQ(Await(UpdateChecker::DownloadFile(documents.last())), "");
    EXPECT_EQ(Await(FileService::GetServerInfo()), "NOK");
}

TEST_F(Files, ServerJobsGetTheirArguments)
{
    const int source = Add<KorvaneCustomer>()->Id;
    const int target = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "A & B"}})->Id;
    // Merging a customer with itself is turned down. Otherwise the row to be kept would also be
    // the one to be removed.
    EXPECT_FALSE(Await(FileService::MergeCustomer(source, source)));
    EXPECT_TRUE(Await(FileService::MergeCustomer(source, target)));
    EXPECT_EQ(Stored<KorvaneCustomer>(source)->Id, 0);

    // The ampersand has to be escaped in the attribute, or the request would not be well-formed
    // XML.
    EXPECT_TRUE(Await(FileService::ExportData("KorvaneCustomer", "out", "Data", "k.xml", "Id, Name", "Name", "A & B")));
    EXPECT_EQ(LastObject(), R"(<OBJECT DESTINATION="out" SUBDESTINATION="Data" FILENAME="k.xml" COLUMNLIST="Id, Name" )"
                            R"(COMPAREFIELDNAME="Name" COMPAREFIELDVALUE="A &amp; B">KorvaneCustomer</OBJECT>)");
    // A negative record id is passed on unchanged.
    Await(FileService::CreateXmlExport(3, -4));
    EXPECT_EQ(LastObject(), R"(<OBJECT DEFINITIONID="3" RECORDID="-4"></OBJECT>)");
}

TEST_F(Files, NearestOrdersAreAskedForWithADecimalComma)
{
    using O = KorvaneOrders;
    const auto order = Add<O>({{&O::OrderState, OrderStateId::New},
                               {&O::CustomerName, "Bäckerei Onken"},
                               {&O::CustomerLat, 53.6},
                               {&O::CustomerLng, 8.25},
                               {&O::TimeNeeded, 125}});
    const auto found =
        NearestOrder::ReadAll(Await(FileService::GetNearestOrders({.EmployeeId = Add<KorvaneEmployee>()->Id,
                                                                   .MaxMinutes = 480,
                                                                   .City = "Varel",
                                                                   .EarliestDate = {2019, 3, 4, 17, 45},
                                                                   .Lat = 53.5,
                                                                   .Lng = 8.25,
                                                                   .GetShortestOrder = true})));

    // The coordinates are sent with a comma, and of the earliest date only the day is sent,
    // without 17:45. The count of 5 was not set above, so it is a default.
    EXPECT_EQ(
        LastObject(),
        R"(<OBJECT EMPLOYEEID="1" COMPANYID="0" MAXMINUTES="480" REQUESTCOUNT="5" CITY="Varel" )"
        R"(EARLIESTDATE="2019-03-04" LAT="53,5" LNG="8,25" GETSHORTESTORDER="TRUE" USEZIPAREA="FALSE"></OBJECT>)");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].OrderId, order->Id);
    EXPECT_EQ(found[0].CustomerName, "Bäckerei Onken");
    // The two places differ by 0.1 degrees of latitude at the same longitude, and a degree of
    // latitude is about 111 km.
    EXPECT_NEAR(found[0].Distance, 11.1, 0.1);
    EXPECT_EQ(found[0].DurationH(), "2:05 h");
}

TEST(NearestOrder, AnUnreadableAttributeSpoilsOnlyItself)
{
    // The server writes a point, whatever the language of this machine.
    const QLocale usual;
    // German uses the comma for decimals, so reading "0.5" by the default locale would go wrong.
    // The locale belongs to the whole process and is put back at the end.
    QLocale::setDefault(QLocale::German);
    const auto cleanUp = qScopeGuard([&] { QLocale::setDefault(usual); });
    // The orders are found at different depths. The unreadable Id becomes 0 while the distance
    // beside it is kept, and the unreadable distance becomes 0 while its Id is kept. The 1565
    // minutes are one day of 1440 and 125 more, hence 2:05.
    const auto rows = NearestOrder::ReadAll(
        R"(<a><b><order Distance="12,5" TimeNeeded="1565" Id="x"/></b><order Distance="weit" Id="7"/>)"
        R"(<order Distance="0.5"/></a>)");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].OrderId, 0);
    EXPECT_EQ(rows[0].DistanceKM(), "12,50 KM");
    EXPECT_EQ(rows[0].DurationH(), "1 Tag 2:05 h");
    EXPECT_EQ(rows[1].OrderId, 7);
    EXPECT_EQ(rows[1].DistanceKM(), "0,00 KM");
    EXPECT_EQ(rows[2].Distance, 0.5);
    // The server may answer with a plain word instead of XML, which gives an empty list.
    EXPECT_THAT(NearestOrder::ReadAll("LOCATION_NOT_FOUND"), IsEmpty());
}

TEST_F(Files, HelpOpensTheTopicOnceThereIsADirectory)
{
    // Without a help directory nothing is opened, and the call still ends normally.
    server.Sql("UPDATE KorvaneSettings SET HelpDirectory = ''");
    Await(Help::LauchHelp("Mitarbeiter"));
    EXPECT_THAT(opened, IsEmpty());

    StoreFile(server.Path("files/hilfe"), "Mitarbeiter.pdf", "%PDF");
    server.Sql("UPDATE KorvaneSettings SET HelpDirectory = 'hilfe'");
    Await(Help::LauchHelp("Mitarbeiter"));
    EXPECT_TRUE(opened.value(0).endsWith("Mitarbeiter.pdf"));
}

// Signs archives with a key pair made for each test. The public half goes into LocalSettings,
// where the client looks for it, and the secret half stays in the fixture to produce signatures.
class Update : public Files
{
public:
    struct Entry
    {
        const char* name;
        QByteArray content;
        // By default an entry is a regular file that anyone may execute, so the tests can see
        // whether that permission survives the unpacking.
        mode_t mode = S_IFREG | 0755;
    };

    Update()
    {
        QByteArray key(crypto_sign_PUBLICKEYBYTES, 0);
        crypto_sign_keypair(reinterpret_cast<uchar*>(key.data()), m_secretKey);
        LocalSettings::Set("UpdatePublicKey", QString(key.toBase64()));
    }

    QByteArray Signature(const QByteArray& content) const
    {
        // The signature is kept apart from the content and is later packed as a .sig file next to
        // the installer.
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_detached(reinterpret_cast<uchar*>(signature.data()), nullptr,
                             reinterpret_cast<const uchar*>(content.data()), content.size(), m_secretKey);
        return signature;
    }

    /// Publishes K_99.1.2.zip and takes the client through its update.
    void UpdateTo(const std::vector<Entry>& entries)
    {
        QDir().mkpath(server.Path("files/updates"));
        // Truncating matters because some tests publish several packages under this name, and
        // entries of the previous one would otherwise remain.
        zip_t* archive =
            zip_open(qPrintable(server.Path("files/updates/K_99.1.2.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const Entry& entry : entries) {
            // The 0 leaves the memory with the caller: libzip keeps only the pointer, so the
            // contents have to live until zip_close, which is when they are read.
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
            // For Unix entries the file mode sits in the upper 16 bits of the attributes. This is
            // also how an entry becomes a symbolic link.
            zip_file_set_external_attributes(archive, zip_file_add(archive, entry.name, source, 0), 0, ZIP_OPSYS_UNIX,
                                             entry.mode << 16);
        }
        // The archive is written here, so the check for a new version has to come after it. A
        // failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(zip_close(archive), 0);
        const QString package = Await(UpdateChecker::CheckForNewVersion());
        ASSERT_TRUE(package.endsWith("K_99.1.2.zip"));
        Await(UpdateChecker::DownloadAndInstallNewVersion(package));
    }

private:
    uchar m_secretKey[crypto_sign_SECRETKEYBYTES];
};

TEST_F(Update, NoneIsOfferedForTheseAnswers)
{
    // A file left in a subfolder by an earlier download has to be gone after the check, even
    // though no update is offered.
    const QString leftOver = StoreFile(DownloadsFolder() + "/old", "old.zip", "x");
    Generell::EmployeeId = 12;
    EXPECT_EQ(Await(UpdateChecker::CheckForNewVersion()), "");
    EXPECT_FALSE(QFile::exists(leftOver));
    const QVersionNumber version = InstalledVersion();
    EXPECT_EQ(LastObject(), QString(R"(<OBJECT EMPLOYEEID="12" LANGUAGE="de" NAME="Korvane" MAJOR="%1" MINOR="%2" )"
                                    R"(BUILD="%3"></OBJECT>)")
                                .arg(version.majorVersion())
                                .arg(version.minorVersion())
                                .arg(version.microVersion()));
    // Neither the refusal nor a word that names no package may be taken for a new version.
    for (const char* answer : {"NOK", "Hundekacke"}) {
        server.AnswerWith(Command("CHECK_FOR_NEW_VERSION"), answer);
        EXPECT_EQ(Await(UpdateChecker::CheckForNewVersion()), "");
    }
}

TEST_F(Update, ASignedInstallerIsStarted)
{
    // The installer is taken from the folder named after the archive, together with the signature
    // beside it. The file of the same name in another folder is not the one opened.
    UpdateTo({{"K_99.1.2/", ""},
              {"K_99.1.2/k.deb", "new"},
              {"K_99.1.2/k.deb.sig", Signature("new")},
              {"elsewhere/k.deb", "x"}});
    EXPECT_THAT(opened, ElementsAre(DownloadsFolder() + "/K_99.1.2/k.deb"));
    // Although the archive marks every entry as a program.
    EXPECT_FALSE(QFileInfo(opened.value(0)).isExecutable());
}

TEST_F(Update, AnyOtherInstallerIsRefusedWithAReason)
{
    ReportedErrors shown;
    // The three packages fail for different reasons: no signature, a signature made for other
    // content, and no public key to check against. Each leaves one message, in this order.
    UpdateTo({{"K_99.1.2/k.appxbundle", "new"}});
    UpdateTo({{"K_99.1.2/k.deb", "tampered"}, {"K_99.1.2/k.deb.sig", Signature("new")}});
    LocalSettings::Remove("UpdatePublicKey");
    UpdateTo({{"K_99.1.2/k.deb", "new"}, {"K_99.1.2/k.deb.sig", Signature("new")}});

    EXPECT_THAT(opened, IsEmpty());
    ASSERT_EQ(shown.messages.size(), 3);
    EXPECT_TRUE(shown.messages[0].contains("nicht signiert"));
    EXPECT_TRUE(shown.messages[1].contains("passt nicht"));
    EXPECT_TRUE(shown.messages[2].contains("UpdatePublicKey"));
}

TEST_F(Update, AnArchiveThatReachesOutIsNotUnpacked)
{
    // The entries try to leave the target folder by parent folders with either slash, by an
    // absolute path, by a drive letter and by a symbolic link.
    for (const Entry& hostile : {Entry{"../evil", "x"},
                                 {R"(a\..\..\evil)", "x"},
                                 {"/evil", "x"},
                                 {"C:/evil", "x"},
                                 {"link", "/etc", S_IFLNK | 0777}}) {
        SCOPED_TRACE(hostile.name);
        // The installer and its signature are in order here, so the refusal can only come from the
        // added entry.
        UpdateTo({{"K_99.1.2/k.deb", "new"}, {"K_99.1.2/k.deb.sig", Signature("new")}, hostile});
        // Nothing but the downloaded archive is there, so the valid entries packed before the bad
        // one were not written either.
        EXPECT_THAT(QDir(DownloadsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                    ElementsAre("K_99.1.2.zip"));
        EXPECT_FALSE(QFile::exists(LocalDataFolder() + "/evil"));
    }
    EXPECT_THAT(opened, IsEmpty());
}

} // namespace
} // namespace korvane
