/*
 * Runs SQL on one SQLite connection and turns a failed statement into a Refusal with SQLite's
 * message. Query takes a prepared statement out of the cache, or compiles it, and binds the
 * values; the Rows it returns owns the statement and hands it back through GiveBack and Keep when
 * it ends. A Rows must therefore end before its Database. The connection is opened without
 * SQLite's mutex, so two threads must never use it at the same time. Checkpoints of its log run on
 * another connection.
 */
#include "server/database/Database.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/database/Value.h"

#include <array>
#include <charconv>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace korvane::server {
namespace {

constexpr int busyTimeoutMs = 5000;
/// Enough for every statement that the commands build, but not for each length of an IN list.
constexpr std::size_t keptStatements = 256;

// Call it right after the step it checks, since the message is that of the connection's latest
// call.
void Require(bool success, sqlite3* connection)
{
    if (!success)
        throw Refusal(std::string("database: ") + sqlite3_errmsg(connection));
}

std::string_view View(const void* text, int size)
{
    return {static_cast<const char*>(text), static_cast<std::size_t>(size)};
}

// Indexes on GERMAN columns are stored in this order. If CompareGerman changes, those in existing
// files no longer fit it and need a REINDEX.
int CollateGerman(void*, int sizeOfA, const void* a, int sizeOfB, const void* b)
{
    return CompareGerman(View(a, sizeOfA), View(b, sizeOfB));
}

void Fold(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The text is fetched before its size, because fetching may convert the value. NULL gives no
    // text and size 0, and so folds to the empty text.
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    const std::string folded = Folded(View(text, sqlite3_value_bytes(arguments[0])));
    sqlite3_result_text64(context, folded.c_str(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// `now()`: the time that the programs take as now, as stored. SQLite's own 'now' is the wall clock's, which knows no
/// other day that the system may be told to take as today.
void Now(sqlite3_context* context, int, sqlite3_value**)
{
    const std::string now = StoredTime(LocalTime::Now());
    sqlite3_result_text64(context, now.c_str(), now.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    // SQLITE_STATIC makes no copy: the string must stay in place while the statement runs, which
    // is why Rows keeps the values.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->c_str(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

bool IsStoredTime(std::string_view text)
{
    // Looks at length and separators only, as in "2024-03-05 14:30:00", and not at the digits.
    return text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':';
}

/// SQLite gives its journal files the rights of the database file.
void CreateForOwnerOnly(const std::filesystem::path& file)
{
    // Created with the narrow rights from the start, so that there is no moment in which others
    // could open it. The line below narrows a file that was there before.
    if (!std::filesystem::exists(file))
        ::close(::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace

void Rows::GiveBack::operator()(sqlite3_stmt* statement)
{
    database->Keep(std::move(sql), statement);
}

Rows::Rows(Database& database, std::string sql, sqlite3_stmt* statement, std::vector<Value> values)
    : m_values(std::move(values)), m_statement(statement, GiveBack{&database, std::move(sql)})
{
    int index = 0;
    // The statement already has its owner here, so it goes back to the cache even if a value
    // cannot be bound. SQLite counts parameters from 1.
    for (const Value& value : m_values)
        Require(Bind(statement, ++index, value) == SQLITE_OK, sqlite3_db_handle(statement));
}

// Once it has returned false, do not call it again: SQLite would start the statement over, and a
// write would happen twice.
bool Rows::Next()
{
    const int result = sqlite3_step(m_statement.get());
    Require(result == SQLITE_ROW || result == SQLITE_DONE, sqlite3_db_handle(m_statement.get()));
    return result == SQLITE_ROW;
}

int Rows::ColumnCount() const
{
    return sqlite3_column_count(m_statement.get());
}

std::int64_t Rows::Integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

double Rows::Double(int column) const
{
    return sqlite3_column_double(m_statement.get(), column);
}

std::string Rows::Text(int column) const
{
    // As in Fold, the text comes before its size; NULL becomes an empty string.
    const unsigned char* text = sqlite3_column_text(m_statement.get(), column);
    return std::string(View(text, sqlite3_column_bytes(m_statement.get(), column)));
}

std::string Rows::WireText(int column, ValueType type) const
{
    std::string text;
    WireText(column, type, text);
    return text;
}

void Rows::WireText(int column, ValueType type, std::string& text) const
{
    // Clearing keeps the memory, so a caller that passes the same string for many cells seldom
    // allocates. NULL leaves it empty, just like an empty text.
    text.clear();
    switch (sqlite3_column_type(m_statement.get(), column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER: {
        // The longest value, -9223372036854775808, takes 20 characters.
        std::array<char, 24> digits;
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), Integer(column)).ptr);
        return;
    }
    case SQLITE_FLOAT:
        text = NumberText(Double(column));
        return;
    default:
        const unsigned char* stored = sqlite3_column_text(m_statement.get(), column);
        text.append(View(stored, sqlite3_column_bytes(m_statement.get(), column)));
        // A text column keeps its content even if it looks like a time. Elsewhere "2024-03-05
        // 14:30:00" becomes "2024-03-05T14:30:00", also in untyped columns.
        if (type != ValueType::Text && IsStoredTime(text))
            text[10] = 'T';
    }
}

Database::Database(const std::filesystem::path& file, bool durable) : m_file(file), m_connection(nullptr, sqlite3_close)
{
    // The flags below do not let SQLite create the file, so it has to exist by now.
    CreateForOwnerOnly(file);
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails. It is owned before the check, so
    // that it gets closed and can still supply the message.
    m_connection.reset(connection);
    Require(opened == SQLITE_OK, connection);

    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // Otherwise a quoted name that is no column would be read as a text.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // Collation and functions belong to this connection, not to the file. Another tool that opens
    // the file lacks GERMAN and cannot sort or search by it.
    sqlite3_create_collation(connection, "GERMAN", SQLITE_UTF8, nullptr, CollateGerman);
    sqlite3_create_function(connection, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Fold, nullptr, nullptr);
    // Not marked deterministic, unlike fold, since its result changes between calls.
    sqlite3_create_function(connection, "now", 0, SQLITE_UTF8, nullptr, Now, nullptr, nullptr);
    ExecuteScript(durable ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    // A negative cache size counts KiB: 65536 of them are 64 MiB.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536");
    m_checkpoints = std::make_unique<Checkpoints>(file, durable);
    // Setting wal_autocheckpoint on this connection later would replace this hook.
    m_checkpoints->Watch(connection);
}

Database::~Database()
{
    // sqlite3_close refuses to close while statements remain, so the cache goes before the
    // connection's owner closes it.
    for (const Prepared& prepared : m_prepared)
        sqlite3_finalize(prepared.statement);
}

bool Database::FileExists() const
{
    // Asks for the path: on Unix the open connection goes on working with a file that was deleted.
    return ::access(m_file.c_str(), F_OK) == 0;
}

Rows Database::Query(Sql sql)
{
    // Prepared before the text is moved into the Rows, where it serves as the key for the way
    // back.
    sqlite3_stmt* statement = Prepare(sql.text);
    return {*this, std::move(sql.text), statement, std::move(sql.values)};
}

sqlite3_stmt* Database::Prepare(const std::string& sql)
{
    if (const auto found = m_preparedByText.find(sql); found != m_preparedByText.end()) {
        sqlite3_stmt* statement = found->second->statement;
        // The statement leaves the cache while in use, so a nested query with the same text gets
        // one of its own. `entry` is copied because erasing `found` ends that iterator.
        const auto entry = found->second;
        m_preparedByText.erase(found);
        m_prepared.erase(entry);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v3(m_connection.get(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                            &statement, nullptr);
    Require(prepared == SQLITE_OK, m_connection.get());
    return statement;
}

void Database::Keep(std::string sql, sqlite3_stmt* statement)
{
    // A statement that failed, or was left halfway, starts afresh; its values are bound anew each time.
    sqlite3_reset(statement);
    m_prepared.push_front({std::move(sql), statement});
    m_preparedByText.emplace(m_prepared.front().sql, m_prepared.begin());
    if (m_prepared.size() <= keptStatements)
        return;
    const auto oldest = std::prev(m_prepared.end());
    // Nested queries can leave the same text here twice. Only the map entry that points to the
    // oldest statement may go, or the map would keep an iterator to an erased one.
    auto [first, last] = m_preparedByText.equal_range(oldest->sql);
    for (; first != last; ++first) {
        if (first->second == oldest) {
            m_preparedByText.erase(first);
            break;
        }
    }
    sqlite3_finalize(oldest->statement);
    m_prepared.erase(oldest);
}

std::int64_t Database::Execute(Sql sql)
{
    // Takes a single step, and the temporary Rows ends with this line. After a statement such as
    // CREATE TABLE, the count below is still that of the last INSERT, UPDATE or DELETE.
    Query(std::move(sql)).Next();
    return sqlite3_changes64(m_connection.get());
}

void Database::ExecuteScript(const std::string& script)
{
    // The caller's transaction is whole or nothing: a statement that commits, rolls back or releases it, or a part
    // of it, would store or drop the work of others and leave the caller to answer for it.
    const auto refuseTransactions = [](void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
    };
    sqlite3_set_authorizer(m_connection.get(), refuseTransactions, nullptr);
    // Statements are compiled and run one by one: those before a refused or failing one have
    // already taken effect, and undoing them is left to the caller's transaction.
    const int result = sqlite3_exec(m_connection.get(), script.c_str(), nullptr, nullptr, nullptr);
    // Removed before anything throws, because it would also deny the ROLLBACK of RollBack.
    sqlite3_set_authorizer(m_connection.get(), nullptr, nullptr);
    if (result == SQLITE_AUTH)
        throw Refusal("a script may not begin or end a transaction");
    Require(result == SQLITE_OK, m_connection.get());
}

std::int64_t Database::Integer(Sql sql)
{
    Rows rows = Query(std::move(sql));
    // No row, NULL and a stored 0 all give 0.
    return rows.Next() ? rows.Integer(0) : 0;
}

std::string Database::Text(Sql sql)
{
    Rows rows = Query(std::move(sql));
    return rows.Next() ? rows.Text(0) : std::string();
}

std::int64_t Database::LastInsertedId() const
{
    // Ask right after the insert: the next one, into whatever table, replaces the value.
    return sqlite3_last_insert_rowid(m_connection.get());
}

void Database::OnRowChange(std::function<void(std::string_view table)> watcher)
{
    // There is room for one watcher; a second call replaces the first. It is called for each
    // changed row while the statement still runs.
    m_rowWatcher = std::move(watcher);
    const auto changed = [](void* database, int, const char*, const char* table, sqlite3_int64) {
        static_cast<Database*>(database)->m_rowWatcher(table);
    };
    sqlite3_update_hook(m_connection.get(), changed, this);
}

void Database::RollBack() noexcept
{
    // The result is ignored, since SQLite may have ended the transaction itself after an error,
    // and ROLLBACK then fails.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::RollBackTo(const char* savepoint) noexcept
{
    const std::string name = Quoted(savepoint);
    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE has to remove it. If
    // the savepoint is gone, the first statement fails and the second does not run.
    sqlite3_exec(m_connection.get(), ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
}

bool Database::InTransaction() const
{
    // SQLite leaves autocommit mode while a transaction is open. After an error, this tells
    // whether it still is.
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

} // namespace korvane::server
