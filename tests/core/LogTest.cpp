/*
 * Writes to the error log and the message log and reads the files back, also while a log cannot be
 * written, and finally looks up captions. Contents gives an empty string for a file that does not
 * open, so a test can poll it until the text is there.
 */
#include "core/Log.h"
#include "core/Lang.h"
#include "core/LocalTime.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

namespace korvane {
namespace {

QString Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Log, AppendsLinesAndErrorBlocks)
{
    // Every entry carries the time, so the clock must stand still for the comparison.
    LocalTime::FixNow(LocalTime(2026, 12, 20, 7, 33, 19));
    Log::LogError("pos 1");
    try {
        try {
            throw std::out_of_range("innen");
        } catch (...) {
            std::throw_with_nested(Error("außen"));
        }
    } catch (const Error& error) {
        Log::LogError(error, "FillList");
    }

    // The nested exception comes before the one that wraps it.
    EXPECT_THAT(Contents(Log::ErrorLogPath()).split("\r\n"),
                testing::ElementsAre(
                    "20.12.2026 07:33:19 - 20.12.2026 07:33:19 - pos 1", "********** 20.12.2026 07:33:19 ********** ",
                    "Source: FillList", "Inner Exception Type: std::out_of_range", "Inner Exception: innen",
                    "Inner Source: korvane", testing::_, "Exception: außen", "Source: FillList", "Stack Trace: ", ""));
}

TEST(Log, ANoteIsWrittenOnceTheLogCanBeWrittenAgain)
{
    SetDelayScale(0.001);
    // A folder in the file's place makes writing fail. Once it is gone the kept note is written.
    QDir().mkpath(Log::MessageLogPath());
    Log::LogInfo("start");
    QDir().rmdir(Log::MessageLogPath());

    EXPECT_TRUE(Eventually([] { return Contents(Log::MessageLogPath()).endsWith(" - start\r\n"); }));
}

TEST(Log, AnUnwritableErrorLogDisturbsNobody)
{
    QDir().mkpath(Log::ErrorLogPath());
    // The folder must go, or later writes to this log would fail too.
    const auto cleanUp = qScopeGuard([] { QDir().rmdir(Log::ErrorLogPath()); });
    EXPECT_NO_THROW(Log::LogError("pos 2"));
    EXPECT_NO_THROW(Log::LogError(Error("außen"), "FillList"));
}

TEST(Lang, GivesTheCaptionOrTheKeyItself)
{
    EXPECT_EQ(Lang::GetString("unknown"), "unbekannt");
    EXPECT_EQ(Lang::GetString("Straße"), "Straße");
}

} // namespace
} // namespace korvane
