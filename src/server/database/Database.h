#pragma once

#include "server/database/Sql.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace korvane::server {

/// The rows of a running statement. NULL reads as 0 or as the empty text.
class Rows
{
public:
    /// Moves to the first or next row; false after the last.
    bool Next();

    int ColumnCount() const;
    std::int64_t Integer(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    /// The value as an answer carries it.
    std::string WireText(int column, ValueType type) const;

private:
    friend class Database;
    Rows(sqlite3_stmt* statement, std::vector<Value> values);

    std::vector<Value> m_values;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

/// The SQLite file, for one thread at a time. It knows the collation GERMAN and the function fold(text).
/// Every failure is a Refusal.
class Database
{
public:
    /// Without `durable`, nothing waits for the disk; that is for tests.
    Database(const std::filesystem::path& file, bool durable);

    bool FileExists() const;

    Rows Query(Sql sql);
    /// Runs one statement and returns the number of rows it wrote.
    std::int64_t Execute(Sql sql);
    void ExecuteScript(const std::string& script);
    /// The first column of the first row; 0 or empty without a row.
    std::int64_t Integer(Sql sql);
    std::string Text(Sql sql);

    std::int64_t LastInsertedId() const;
    /// Ends the open transaction, if there is one, without its changes.
    void RollBack() noexcept;

private:
    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace korvane::server
