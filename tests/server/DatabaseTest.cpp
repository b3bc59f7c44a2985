#include "server/database/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
} // namespace korvane::server
