/*
 * Sends file commands to a running test server and checks the answers as well as what lies on disk
 * afterwards. The helpers of the fixture each fill in one kind of request and hand back its
 * answer, while Put and Read work on the server's directory beside the protocol. Requests and
 * settings name Windows paths, and the tests look for the result below files/, with the drive
 * letter gone.
 */
#include "ServerTest.h"

namespace korvane {
namespace {

class FileCommandTest : public ServerTest
{
protected:
    QString Get(const QString& path)
    {
        return SendFile({.FileName = path, .CommandType = FILE_GET, .Attributes = {{"IS_FULL_PATH", "YES"}}});
    }
    QString Post(const QString& name, const QString& base64)
    {
        return SendFile({.CommandType = FILE_POST, .Attributes = {{"SENDFILENAME", name}}, .Value = base64});
    }
    QString Copy(const QString& source, const QString& directory)
    {
        return SendFile({.ObjectName = source, .DestinationDirectory = directory, .CommandType = FILE_COPY});
    }
    QString Revoke(const QString& name)
    {
        return SendFile({.CommandType = REVOKE_KORVANE, .Attributes = {{"EMPLOYEEID", "1"}, {"FILENAME", name}}});
    }
};

TEST_F(FileCommandTest, UploadsComeBackUnchanged)
{
    server.Sql("UPDATE KorvaneSettings SET AttachmentDirectory = 'D:\\Anlagen\\'");
    // Four bytes 500,000 times over make two million, with zeros and line ends among them; the
    // length 4 has to be given, as the literal would otherwise end at its first byte. The empty
    // content then replaces the long one under the same name.
    for (const QByteArray& content : {QByteArray("\0\xff\r\n", 4).repeated(500'000), QByteArray()}) {
        EXPECT_EQ(Post("KORFILE_1", content.toBase64()), "OK");
        EXPECT_TRUE(SendFile({.FileName = "KORFILE_1", .CommandType = FILE_GET}) == content.toBase64());
    }
    EXPECT_EQ(Read("files/Anlagen/KORFILE_1"), "");
    EXPECT_EQ(SendFile({.FileName = "KORFILE_2", .CommandType = FILE_GET}), "NOK");
}

TEST_F(FileCommandTest, DeliversAndRevokesForms)
{
    server.Sql("INSERT INTO KorvaneCompany (BaseDirectory) VALUES ('C:\\Firma')");
    server.Sql("INSERT INTO KorvaneEmployee (CompanyId, UserDirectory) VALUES (1, 'DIR_1')");
    EXPECT_EQ(SendFile({.ObjectName = "C:\\Firma\\DIR_1\\Forms", .CommandType = DIRECTORY_CREATE}), "OK");
    EXPECT_TRUE(QFileInfo(server.Path("files/Firma/DIR_1/Forms")).isDir());

    Put("files/Vorlagen/a.x5w", "neu");
    Put("files/Firma/DIR_1/a.x5w", "alt");
    EXPECT_EQ(Copy("\\Vorlagen/a.x5w", "C:\\Firma\\DIR_1"), "OK");
    EXPECT_EQ(Read("files/Firma/DIR_1/a.x5w"), "neu");

    // From files/Firma/DIR_1 this name would lead to files/Vorlagen/a.x5w, which exists, so the
    // refusal is not for want of a file; the last check finds it untouched.
    EXPECT_EQ(Revoke("../../Vorlagen/a.x5w"), "NOK");
    EXPECT_EQ(Revoke(""), "OK");
    EXPECT_EQ(Revoke("a.x5w"), "OK");
    EXPECT_EQ(Read("files/Firma/DIR_1/a.x5w") + ' ' + Read("files/Vorlagen/a.x5w"), "missing neu");
}

TEST_F(FileCommandTest, ListedDocumentsCanBeFetched)
{
    for (const char* name : {"Foto_a[1].jpg", "Foto_A1.jpg", "Backup/Brief_A[1].pdf"})
        Put(QString("files/documents/") + name, "x");
    const auto list = [&](const QString& mask) {
        return SendFile({.CommandType = FILE_LIST, .Attributes = {{"MASK", mask}, {"INCLUDEBACKUP", "TRUE"}}});
    };
    // Letter case is ignored and the brackets stand for themselves: as a set of characters, [1]
    // would pick Foto_A1.jpg instead.
    EXPECT_EQ(list("*_A[1].*"), "/documents/Foto_a[1].jpg;/documents/Backup/Brief_A[1].pdf");
    EXPECT_EQ(Get("/documents/Backup/Brief_A[1].pdf"), "eA==");
    EXPECT_EQ(list("../../*"), "");
}

TEST_F(FileCommandTest, NoPathLeavesTheFileArea)
{
    // The neighbour's name begins with that of the file area, so comparing the paths as plain text
    // would take files2 for a part of files.
    Put("files2/geheim", "geheim");
    Put("files/harmlos", "x");
    QFile::link(server.Path("files2"), server.Path("files/link"));

    testing::internal::CaptureStderr();
    for (const QString directory :
         {"../files2", "..\\files2", "C:\\..\\files2", "C:../files2", "link", "nichts/../link"}) {
        SCOPED_TRACE(directory.toStdString());
        EXPECT_EQ(Get(directory + "/geheim"), "NOK");
        EXPECT_EQ(Copy(directory + "/geheim", "kopie"), "NOK");
        EXPECT_EQ(Copy("harmlos", directory), "NOK");
        EXPECT_EQ(Post("../" + directory + "/neu", "eA=="), "NOK");
        EXPECT_EQ(SendFile({.ObjectName = directory + "/neu", .CommandType = DIRECTORY_CREATE}), "NOK");
        EXPECT_EQ(SendFile({.ObjectName = "KorvaneNote",
                            .DestinationDirectory = directory,
                            .FileName = "neu",
                            .CommandType = EXPORT_DATA}),
                  "NOK");
    }
    EXPECT_EQ(Get(server.Path("korvane.db")), "NOK");
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(log.contains("refused FILE_GET")) << log.toStdString();
    EXPECT_FALSE(log.contains("files2") || log.contains("geheim") || log.contains(server.Path("")))
        << log.toStdString();
    // Hidden entries count too, so nothing may have been left behind under a dotted name either.
    EXPECT_EQ(QDir(server.Path("files2")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"geheim"});
}

} // namespace
} // namespace korvane
