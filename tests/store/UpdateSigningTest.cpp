#include "core/Error.h"
#include "core/LocalSettings.h"
#include "store/files/FileLauncher.h"
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace korvane {
namespace {

/// Runs a program to its end; its standard output, and a failure with its errors.
QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// tools/sign signs the packages that the self-update installs, with openssl instead of libsodium: the client's own
// check has to take its signature and key, and refuse the package once a byte has changed.
TEST(UpdateSigning, TheClientTakesWhatToolsSignSignedAndNothingChanged)
{
    const QTemporaryDir folder;
    const QString key = folder.filePath("key.pem");
    const QString package = folder.filePath("korvane_1.0.0_amd64.deb");
    RunProgram("openssl", {"genpkey", "-algorithm", "ed25519", "-out", key});
    QByteArray content(100'000, 'k');
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    // CTest runs the tests in the source tree.
    const QString printed = RunProgram("tools/sign", {key, package}).trimmed();
    ASSERT_TRUE(printed.startsWith("UpdatePublicKey=")) << printed.toStdString();
    LocalSettings::Set("UpdatePublicKey", printed.section('=', 1));
    QStringList started;
    FileLauncher::SetOpener([&](const QString& path) { started << path; });

    FileLauncher::Install(package);
    EXPECT_EQ(started, QStringList{package});

    content[50'000] = 'x';
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    EXPECT_THROW(FileLauncher::Install(package), Error);
    EXPECT_EQ(started.size(), 1);
    FileLauncher::SetOpener({});
}

} // namespace
} // namespace korvane
