#include "server/database/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace korvane::server {
namespace {

using namespace std::chrono_literals;

// The writes go on while the long log is copied into the file beside them.
TEST(DatabaseTest, ALongLogReachesTheFileWhileTheWritesGoOn)
{
    const QTemporaryDir directory;
    const std::filesystem::path file = directory.filePath("korvane.db").toStdString();
    Database database(file, false);
    database.ExecuteScript("CREATE TABLE Blobs (Id INTEGER PRIMARY KEY, Content BLOB)");
    const auto fileSize = [&] { return std::filesystem::file_size(file); };
    const std::uintmax_t empty = fileSize();
    // Each row of half a megabyte; together more pages than the log holds before it is copied.
    constexpr int rows = 100;
    for (int row = 0; row < rows; ++row)
        database.Execute("INSERT INTO Blobs (Content) VALUES (zeroblob(500000))");
    for (auto waited = 0ms; fileSize() < empty + 40'000'000 && waited < 20s; waited += 10ms)
        std::this_thread::sleep_for(10ms);
    EXPECT_GT(fileSize(), empty + 40'000'000);
    EXPECT_EQ(database.Integer("SELECT count(*) FROM Blobs"), rows);
}

// Writes that follow each other closely always begin before the checkpoint beside them ends; the log still starts
// again from its beginning once it is long, and a reader that holds it meanwhile only postpones that.
TEST(DatabaseTest, TheLogStaysShortUnderASteadyStreamOfWrites)
{
    const QTemporaryDir directory;
    const std::filesystem::path file = directory.filePath("korvane.db").toStdString();
    Database database(file, false);
    database.ExecuteScript("CREATE TABLE Blobs (Id INTEGER PRIMARY KEY, Content BLOB)");
    const std::int64_t pageSize = database.Integer("PRAGMA page_size");
    // Past this the log was not cut short, whatever the thresholds are today.
    const int longLog = 25'000;
    const auto write = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            database.Execute("BEGIN");
            database.Execute("INSERT INTO Blobs (Content) VALUES (zeroblob(12000))");
            database.Execute("COMMIT");
        }
    };
    // Each write adds a few pages: together some 50,000.
    write(12000);
    EXPECT_LT(std::int64_t(std::filesystem::file_size(file.string() + "-wal")) / pageSize, longLog);

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    // Counted by a checkpoint, which cannot run while the server's own does: on a busy machine that one may copy a
    // long log for longer than a thousand tries in a row take.
    const auto pagesInLog = [&] {
        int pages = -1;
        for (auto waited = 0ms; pages < 0 && waited < 20s; waited += 1ms) {
            sqlite3_wal_checkpoint_v2(reader, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, nullptr);
            if (pages < 0)
                std::this_thread::sleep_for(1ms);
        }
        return pages;
    };
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Blobs", nullptr, nullptr, nullptr), SQLITE_OK);
    write(6000);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    EXPECT_GT(pagesInLog(), longLog);
    write(6000);
    EXPECT_LT(pagesInLog(), longLog);
    sqlite3_close(reader);
    EXPECT_EQ(database.Integer("SELECT count(*) FROM Blobs"), 24000);
}

} // namespace
} // namespace korvane::server
