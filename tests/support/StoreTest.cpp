/*
 * Gives a test a client with empty caches, pointed at its own server, and helpers that write and
 * read rows through the client's store code. Client state is global, so it is reset both before
 * and after a test. Helpers block until their task is done, whereas Settle waits for work that
 * nobody awaits.
 */
#include "support/StoreTest.h"
#include "core/Task.h"

#include "store/Globals.h"
#include "store/OrderStateSeeds.h"
#include "store/ServerAccess.h"

namespace korvane {

namespace {

void ForgetClientState()
{
    Generell::Reset();
    Globals::Reset();
    Table::ClearCaches();
    ServerAccess::IsErrorDialogOpen = false;
}

/// One statement in place of a first login's 46 requests.
void SeedOrderStates(TestServer& server)
{
    QStringList rows;
    for (const auto& [baseEvent, name, sequence, color] : OrderStateSeeds)
        rows << QString("('%1', '%2', '%3', '%4')").arg(baseEvent, name, QString::number(sequence), color);
    server.Sql("INSERT INTO KorvaneOrderState (BaseEvent, Name, Sequence, HexColor) VALUES " + rows.join(','));
}

bool IsQuiet()
{
    // Twice, because work that has just ended on the pool continues through an event.
    for (int round = 0; round < 2; ++round) {
        // Events run before the counters are read, since a waiting event may itself start a
        // request.
        QCoreApplication::processEvents();
        if (ServerAccess::PendingRequests() > 0 || RunningInBackground() > 0)
            return false;
    }
    return true;
}

} // namespace

StoreTest::StoreTest()
{
    // The reset comes first, as it would otherwise wipe the sign-in set below. The states must be
    // seeded before they are read into the cache.
    ForgetClientState();
    ServerAccess::RemoteServerUri = server.Url();
    Generell::UserName = "dispo";
    Generell::UserId = 1;
    Generell::UserIsAdministrator = true;
    SeedOrderStates(server);
    Await(Table::ReadOrderStates());
    // Drops the requests made by the set-up, so that a test finds only its own.
    server.ClearRequests();
}

StoreTest::~StoreTest()
{
    // A request that outlived its test would be repeated on the next test's server.
    server.Behave();
    (void)Eventually(IsQuiet, std::chrono::seconds(3));
    // Only after the wait, because a late answer could fill the caches again.
    ForgetClientState();
}

TablePtr StoreTest::Add(const TableInfo& table, const std::vector<ColumnValue>& values)
{
    const TablePtr record = table.Create();
    for (const auto& [column, value] : values) {
        // A misspelt column stops the test here instead of leaving a row without the value.
        if (!record->SetField(column.name, value.value))
            throw Error(table.Name() + " has no column " + column.name);
    }
    Await(record->Insert());
    // Reads the row back, so that the record also holds what the server filled in.
    Await(record->ReGet());
    return record;
}

TablePtr StoreTest::Stored(const TableInfo& table, int id)
{
    const Records<Table> found = Await(Table::GetByIds(table, {id}));
    return found.empty() ? table.Create() : found.front();
}

void StoreTest::ReloadCaches()
{
    Await(Table::GetCustomFieldsFromDatabase());
    Await(Table::ReadListOfValues());
    Await(Table::ReadEmployees());
}

void StoreTest::Settle()
{
    // A timeout marks the test as failed but lets it run on.
    EXPECT_TRUE(Eventually(IsQuiet)) << "The server's answers did not come to an end.";
}

} // namespace korvane
