/*
 * Finds the function for a request's command word and decides how the backend runs it: as a plain
 * read, as a transaction that may share its commit, or as one that stands alone. The table holds
 * these choices as data, and Execute applies them in a fixed order: look up the word, check that
 * the database file exists, run, and turn an exception into a log line and "NOK".
 */
#include "server/Commands.h"

#include "server/Refusal.h"
#include "server/ServerLog.h"
#include "server/files/FileCommands.h"
#include "server/jobs/CustomerMerge.h"
#include "server/jobs/NearestOrders.h"
#include "server/jobs/ViewExport.h"
#include "server/jobs/XmlExport.h"
#include "server/records/Queries.h"
#include "server/records/Scripts.h"
#include "server/records/Writes.h"

#include <algorithm>

namespace korvane::server {
namespace {

/// The usual answer when the database is gone, which ends the client.
constexpr const char* noDatabase = "NO_DATABASE_CONNECT";

// The defaults suit a command that works on the database alone. Entries are filled by position, so
// one that sets changesFiles must also spell out the two members before it.
struct Command
{
    std::string_view word;
    std::string (*run)(Backend&, const Request&);
    /// The answer when the database is gone.
    const char* withoutDatabase = noDatabase;
    /// Whether the request writes nothing and so needs no transaction around it.
    bool (*onlyReads)(const Request&) = nullptr;
    /// Whether it changes files, which a commit shared with other writes could fail after they were changed.
    bool changesFiles = false;
};

bool Always(const Request&)
{
    return true;
}

// Serves as the answer both with and without a database, so the client reads the same text in
// either case.
constexpr const char* noConnectionChange =
    "Dieser Server verwendet die Datenbank in seinem Datenverzeichnis. Die Verbindung kann nicht geändert werden.";

std::string Ok(Backend&, const Request&)
{
    return "OK";
}

// An entry that leaves onlyReads null runs in a transaction, whatever its function does. A new
// command that touches files needs changesFiles, or it may share a commit with other writes.
constexpr Command commands[] = {
    {"QUERY", Query, noDatabase, QueryOnlyReads},
    {"COUNT", Count, noDatabase, Always},
    {"SELECTDISTINCT", SelectDistinct},
    {"SELECTWILDCARD", SelectWildcard},
    {"VIEWCOLUMNS", ViewColumns},
    {"GET_TABLES", GetTables},
    {"CHECK", Check},
    {"INSERT", Insert},
    {"UPDATE", Update},
    {"DELETE", Delete},
    {"BULKUPDATE", BulkUpdate},
    {"PROCEDURE", RunProcedure},
    {"ERPSYNC", Ok},
    {"SERVER_INFO", [](Backend&, const Request&) -> std::string { return "Korvane-Server"; }, "NOK"},
    {"SERVER_ALIVE", [](Backend&, const Request&) -> std::string { return "Der Server ist erreichbar."; },
     "Der Server ist erreichbar, aber seine Datenbank fehlt."},
    {"SERVER_PING", Ok, "OK"},
    {"SET_CONNECTION", [](Backend&, const Request&) -> std::string { return noConnectionChange; }, noConnectionChange},
    {"DIRECTORY_CREATE", CreateDirectory, noDatabase, nullptr, true},
    {"FILE_COPY", CopyFile, noDatabase, nullptr, true},
    {"FILE_POST", PostFile, noDatabase, nullptr, true},
    {"FILE_GET", GetFile},
    {"FILE_LIST", ListFiles},
    {"REVOKE_KORVANE", RevokeForm, noDatabase, nullptr, true},
    {"CHECK_FOR_NEW_VERSION", CheckForNewVersion},
    {"MERGE_CUSTOMER", MergeCustomer},
    {"EXPORT_DATA", ExportView},
    {"XML_EXPORT", ExportXml},
    {"REQUEST_NEAREST_ORDER", NearestOrders},
    {"REQUEST_ORDERS_ROUTE", OrdersForRoute},
};

} // namespace

std::string Execute(Backend& backend, const Request& request)
{
    // Compares the whole word, with case: "QUERY" is found, "query" is not.
    const Command* command = std::ranges::find(commands, request.Word(), &Command::word);
    if (command == std::end(commands)) {
        LogLine("refused an unknown command");
        return "NOK";
    }
    // Tested before the command runs, so its function is not called without the file. SERVER_PING
    // then still answers "OK", while QUERY answers "NO_DATABASE_CONNECT".
    if (!backend.database.FileExists())
        return command->withoutDatabase;

    // Filled only by the handlers. Success returns from inside the try block, so what follows the
    // handlers runs only after a failure. The filesystem_error handler must stay ahead of the one
    // for std::exception, its base class, which would otherwise catch it first.
    std::string reason;
    try {
        const auto run = [&] { return command->run(backend, request); };
        // The null test must come first, since most entries have no such function. COUNT passes
        // for each request; QUERY is decided by what the request holds.
        if (command->onlyReads && command->onlyReads(request))
            return backend.Read(run);
        // FILE_COPY gets a transaction of its own, INSERT may share one.
        return command->changesFiles ? backend.TransactAlone(run) : backend.Transact(run);
    } catch (const std::filesystem::filesystem_error& error) {
        // Its full text would quote the path.
        reason = error.code().message();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    LogLine("refused " + request.Word() + ": " + reason);
    return "NOK";
}

} // namespace korvane::server
