#pragma once

#include "server/database/Checkpoints.h"
#include "server/database/Sql.h"

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace korvane::server {

class Database;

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
    /// The same into `text`, which keeps its room from one value to the next.
    void WireText(int column, ValueType type, std::string& text) const;

private:
    friend class Database;
    /// Hands the statement back to be prepared no more.
    struct GiveBack
    {
        Database* database;
        std::string sql;
        void operator()(sqlite3_stmt* statement);
    };

    Rows(Database& database, std::string sql, sqlite3_stmt* statement, std::vector<Value> values);

    std::vector<Value> m_values;
    std::unique_ptr<sqlite3_stmt, GiveBack> m_statement;
};

/// The SQLite file, for one thread at a time. It knows the collation GERMAN and the function fold(text).
/// Every failure is a Refusal.
class Database
{
public:
    /// Without `durable`, nothing waits for the disk; that is for tests.
    Database(const std::filesystem::path& file, bool durable);
    ~Database();

    bool FileExists() const;

    Rows Query(Sql sql);
    /// Runs one statement and returns the number of rows it wrote.
    std::int64_t Execute(Sql sql);
    /// Runs the statements of `script` in the open transaction, if there is one. One that would begin or end a
    /// transaction or savepoint is refused before it runs.
    void ExecuteScript(const std::string& script);
    /// The first column of the first row; 0 or empty without a row.
    std::int64_t Integer(Sql sql);
    std::string Text(Sql sql);

    std::int64_t LastInsertedId() const;
    /// `watcher` learns the table of each row that a statement inserts, updates or deletes, also within a transaction
    /// that is later rolled back; a table emptied by one `DELETE` without a condition passes unseen.
    void OnRowChange(std::function<void(std::string_view table)> watcher);
    /// Ends the open transaction, if there is one, without its changes.
    void RollBack() noexcept;
    /// Takes back what was done since the savepoint of that name, and ends it.
    void RollBackTo(const char* savepoint) noexcept;
    /// Whether a transaction is open: an error of the disk or the memory may have ended it of itself.
    bool InTransaction() const;

private:
    friend struct Rows::GiveBack;

    /// A statement that was run before, ready to run again.
    struct Prepared
    {
        std::string sql;
        sqlite3_stmt* statement;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    void Keep(std::string sql, sqlite3_stmt* statement);

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    /// Compiling a statement costs more than running it: a read by id spends four fifths of its time there. The
    /// statements that were given back most recently come first; one in use is not here.
    std::list<Prepared> m_prepared;
    std::unordered_multimap<std::string_view, std::list<Prepared>::iterator> m_preparedByText;
    std::function<void(std::string_view table)> m_rowWatcher;
    /// Ends before the writing connection, which as the last one copies what the log still holds when it closes.
    std::unique_ptr<Checkpoints> m_checkpoints;
};

} // namespace korvane::server
