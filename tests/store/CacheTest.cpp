/*
 * Checks what the store's caches hold and when their contents are replaced or dropped. Rows are
 * put into the test server's database, the caches are filled through Table, and the expectations
 * then read the caches or count the requests the server saw. Generell::CompanyId is shared state
 * that decides which employees are loaded, so it has to be set before the caches are read. The
 * closing test covers the deletion of an order item and the markers it leaves.
 */
#include "store/CompanyBound.h"
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderItem2Delete.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using CacheTest = StoreTest;

TEST_F(CacheTest, OrderStatesGetTheirFixedIdsAndEditsSurviveTheNextLogin)
{
    // Emptying sqlite_sequence as well makes SQLite start its automatic ids afresh. Without that
    // the states written again could get higher ids than the constants in OrderStateId.
    server.Sql("DELETE FROM KorvaneOrderState");
    server.Sql("DELETE FROM sqlite_sequence");
    Await(Table::ReadOrderStates());
    ASSERT_EQ(server.Requests(AnyWrite()).size(), 23);
    EXPECT_EQ(Table::GetOrderStateByName("NEW")->Id, OrderStateId::New);
    EXPECT_EQ(Table::GetOrderStateByName("PENDING")->Id, OrderStateId::Pending);
    EXPECT_EQ(Table::GetOrderStateByName("REJECTREQUESTED")->Id, OrderStateId::RejectRequested);

    // A state is recognised by its BaseEvent, so the renamed one is kept and still found by id.
    // Only the deleted one is written again, which takes the running total of writes from 23 to
    // 24.
    server.Sql("UPDATE KorvaneOrderState SET Name = 'verplant' WHERE BaseEvent = 'PLANNED'");
    server.Sql("DELETE FROM KorvaneOrderState WHERE BaseEvent = 'FAILED'");
    Await(Table::ReadOrderStates());
    EXPECT_EQ(server.Requests(AnyWrite()).size(), 24);
    EXPECT_EQ(Table::GetOrderStateById(OrderStateId::Planned)->Name, "verplant");
    EXPECT_EQ(Table::GetOrderStateByName("FAILED")->Name, "Fehler");
}

TEST_F(CacheTest, HoldsGermanValuesAndTheSelectedCompanysEmployees)
{
    using Entry = KorvaneListOfValues;
    Add<Entry>({{&Entry::Area, "ANREDE"}, {&Entry::LanguageCode, "en"}, {&Entry::Value, "Mr"}});
    Add<Entry>({{&Entry::Area, "TITEL"}, {&Entry::LanguageCode, "de"}, {&Entry::Value, "Dr."}});
    const int ours = Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, 7}})->Id;
    const int theirs = Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, 8}})->Id;
    // The company has to be chosen before the reload, because the reload picks the employees by
    // it.
    Generell::CompanyId = 7;
    ReloadCaches();
    Await(Table::AddListOfValue("ANREDE", "Frau"));

    // "Mr" shares the area but is English, so the value added after the reload is the only one
    // found.
    ASSERT_EQ(Table::GetListOfValues("ANREDE").size(), 1u);
    EXPECT_EQ(Table::GetListOfValues("ANREDE")[0]->Value, "Frau");
    EXPECT_EQ(Table::GetKorvaneEmployee(ours)->Id, ours);
    // An employee who is not cached comes back as a record with Id 0, not as a null pointer.
    EXPECT_EQ(Table::GetKorvaneEmployee(theirs)->Id, 0);
}

/// Two switches close together: the staff read for the first is answered after the second has read its own.
TEST_F(CacheTest, AStaffReadThatASwitchHasOvertakenLeavesTheNewCompanysStaff)
{
    const int north = Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, 7}})->Id;
    const int south = Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, 8}})->Id;
    server.Hold(Nth(1, Command("QUERY", "KorvaneEmployee")));
    const Task<> first = Table::SelectCompany(7);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    const Task<> second = Table::SelectCompany(8);
    ASSERT_TRUE(Eventually([&] { return second.IsDone(); }));
    // By now the second switch is done, so the late answer for company 7 arrives last and must not
    // replace the staff of company 8.
    server.Release();
    Await(first);

    EXPECT_EQ(Table::GetKorvaneEmployee(south)->Id, south);
    EXPECT_EQ(Table::GetKorvaneEmployee(north)->Id, 0);
}

/// What is kept for a company is dropped with the other caches: the next database may have a company of the same id.
TEST_F(CacheTest, EmptyingTheCachesAlsoDropsWhatWasKeptForTheCompany)
{
    CompanyBound<QStringList> kept;
    Generell::CompanyId = 7;
    kept.Current()->append("Zugang");
    // Current has to hand out the same list on both calls, otherwise the appended entry would be
    // lost.
    EXPECT_EQ(*kept.Current(), QStringList{"Zugang"});
    Table::ClearCaches();
    EXPECT_TRUE(kept.Current()->isEmpty());
}

TEST_F(StoreTest, AnOrderItemLeavesAMarkerForTheDevicesAndARefusedDeleteIsReported)
{
    using Item = KorvaneOrderItem;
    const auto item = Add<Item>({{&Item::OrderId, 5}, {&Item::KorId, "K1"}});
    server.Refuse(Command("DELETE"));
    EXPECT_THROW(Await(TableHelper::DeleteOrderItemOnClient(item, true)), WriteError);
    server.Behave();
    Await(TableHelper::DeleteOrderItemOnClient(item, false));
    EXPECT_EQ(Stored(item)->Id, item->Id);

    Await(TableHelper::DeleteOrderItemOnClient(item, true));
    // The row is already gone here, and deleting it again must not throw. Markers for the same
    // item are not merged, so the four calls leave three of them.
    Await(TableHelper::DeleteOrderItemOnClient(item, true));
    EXPECT_EQ(Stored(item)->Id, 0);
    const auto markers = All<KorvaneOrderItem2Delete>();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(std::tie(markers[2]->OrderId, markers[2]->OrderItemId, markers[2]->KorId), std::tuple(5, item->Id, "K1"));
}

} // namespace
} // namespace korvane
