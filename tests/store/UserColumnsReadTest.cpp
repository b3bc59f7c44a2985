#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using UserColumnsReadTest = StoreTest;

/// Which reads fill the user-defined columns. A read that skips them must not make a save empty them (see WriteTest).
TEST_F(UserColumnsReadTest, SomeReadsAndSomeTablesLeaveThemUnread)
{
    const auto first = [](Task<Records<Table>> read) { return Await(std::move(read)).at(0); };
    const auto select = [&](const TableInfo& table) { return first(Table::Select(table)); };
    const auto selectStored = [&](const TableInfo& table) { return first(Table::Select(table, FilterObject())); };
    const auto wildCard = [&](const TableInfo& table) { return first(Table::SelectWildCard(table, "Id", "1")); };
    const auto join = [&](const TableInfo& table) { return first(Table::SelectWithJoin(table, {}, {}, {}, {}, {})); };
    const auto get = [](const TableInfo& table) { return Await(Table::Get(table, 1)); };
    const auto byIds = [&](const TableInfo& table) { return first(Table::GetByIds(table, {1})); };
    const auto reGet = [](const TableInfo& table) {
        const TablePtr record = table.Create();
        record->Id = 1;
        Await(record->ReGet());
        return record;
    };
    const TableInfo& customer = KorvaneCustomer::StaticInfo();
    const TableInfo& user = KorvaneUser::StaticInfo();
    const TableInfo& role = KorvaneUserRole::StaticInfo();
    const TableInfo& history = KorvaneOrdersHistory::StaticInfo();
    const std::vector<std::tuple<const char*, std::function<TablePtr(const TableInfo&)>, const TableInfo*, bool>> cases{
        {"Select", select, &customer, true},
        {"Select", select, &user, false},
        {"Select", select, &role, false},
        {"Select", select, &history, false},
        {"stored filter", selectStored, &role, true},
        {"stored filter", selectStored, &user, false},
        {"wildcard", wildCard, &customer, true},
        {"wildcard", wildCard, &history, false},
        {"join", join, &customer, true},
        {"Get", get, &customer, false},
        {"GetByIds", byIds, &customer, true},
        {"ReGet", reGet, &customer, true},
    };

    for (const TableInfo* table : {&customer, &user, &role, &history})
        Table::customTableDetails.push_back({.TableName = table->Name(), .ColumnName = "Tor", .ColumnType = "VARCHAR"});
    server.AnswerWith([](const SeenRequest&) { return true; }, "<r><RECORD><Id>1</Id><Tor>Nord</Tor></RECORD></r>");
    for (const auto& [read, how, table, fills] : cases) {
        const TablePtr record = how(*table);
        EXPECT_EQ(record->GetField("Tor"), fills ? QVariant("Nord") : QVariant())
            << read << ' ' << table->Name().toStdString();
    }
}

} // namespace
} // namespace korvane
