/*
 * Plans orders for two employees, saves the result through SavePlan and compares the returned
 * PlanSaved with the rows then found on the test server. The server can refuse or hold one chosen
 * write, which is how the tests provoke partial failures and overlapping runs. It also records
 * requests, so a test clears that record just before the step whose traffic it counts. Writing a
 * day distribution and taking a plan back are run too, because they touch the same order and item
 * rows.
 */
#include "planning/operations/SavePlan.h"

#include "planning/operations/DayDistribution.h"
#include "planning/operations/SimulationLocks.h"
#include "planning/operations/board/StoredRuns.h"

#include "planning/engine/Planning.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "support/PlanningTest.h"

namespace korvane::planning {
namespace {

using O = KorvaneOrders;
using Item = KorvaneOrderItem;

class SavePlanTest : public PlanningTest
{
protected:
    // The result refers to the very order objects passed in, so a test can change an order after
    // planning and SavePlan sees the change. The same identity lets the tests compare saved and
    // refused orders by pointer.
    std::vector<KorvaneOrdersPtr> Planned(std::vector<KorvaneOrdersPtr> orders)
    {
        return PlanWeek({anna, bert}, std::move(orders));
    }
};

TEST_F(SavePlanTest, StoresOneItemPerOrderUpToTheLastDayAndLinksTheFollowingOrder)
{
    // The child is added first because the parent needs its Id for ChildOrderId.
    const auto child = AddOrder(25, 60);
    const auto parent = AddOrder(25, 60, {{&O::ChildOrderId, child->Id}, {&O::Description, "alt"}});
    const auto tooLate = AddOrder(25, 60);
    const auto removed = AddOrder(25, 60);
    auto result = Planned({parent, child, tooLate, removed});
    ASSERT_EQ(result.size(), 4);
    // Both changes are made after planning and reach the result through the shared order objects.
    // A first quarter on day 3 lies behind the last day handed to SavePlan, which is day 2.
    tooLate->RatingFirstQuarterDate = At(3, 9);
    removed->RemoveFromPlanningBoard = true;
    // While the result is reviewed, a colleague edits an order; saving the plan must not undo that.
    server.Sql(QString("UPDATE KorvaneOrders SET Description = 'neu' WHERE Id = %1").arg(parent->Id));

    // Collects each progress call as done and total. Of the four orders, tooLate is left out,
    // which makes the total 3, and the removed one is already done in the first call, so counting
    // starts at 1 and not at 0.
    std::vector<std::pair<int, int>> counted;
    server.ClearRequests();
    const PlanSaved saved =
        Await(SavePlan(result, At(2, 0), true, [&](int done, int total) { counted.emplace_back(done, total); }));
    // An order taken off the board counts as passed over from the start; those after the last day are no part of it.
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_THAT(saved.saved, testing::UnorderedElementsAre(parent, child));
    // Only the order that has a following order has its items read, and those of the following one.
    EXPECT_EQ(server.Requests(Command("QUERY", "KorvaneOrderItem")).size(), 2);
    EXPECT_TRUE(saved.refusals.isEmpty());
    const auto plan = Stored<KorvaneSimulation>(saved.simulationId);
    EXPECT_EQ(plan->State, 1);
    const LocalTime now = LocalTime::Now(); // the clock stands still here
    EXPECT_EQ(plan->Note,
              QString::asprintf("Planung vom %02d.%02d.%04d 12:00:00 von ", now.Day(), now.Month(), now.Year()) +
                  Generell::UserName);

    ASSERT_EQ(All<Item>().size(), 2);
    const auto parentItem = All<Item>(Where(&Item::OrderId, parent->Id)).at(0);
    const auto childItem = All<Item>(Where(&Item::OrderId, child->Id)).at(0);
    EXPECT_EQ(parentItem->DistributedId, saved.simulationId);
    // The link is kept in both directions: the parent's item names the child's as its follower,
    // and the child's item names the parent's.
    EXPECT_EQ(parentItem->FollowingOrderItemId, childItem->Id);
    EXPECT_TRUE(parentItem->SupressHomeRide);
    EXPECT_EQ(childItem->ParentOrderItemId, parentItem->Id);
    const auto stored = Stored(parent);
    EXPECT_EQ(stored->OrderState, OrderStateId::Planned);
    EXPECT_EQ(stored->SimulationId, saved.simulationId);
    // The order in memory still says "alt", so a save that wrote the whole order back would bring
    // the old text with it. Only a write limited to the planning fields leaves "neu" standing.
    EXPECT_EQ(stored->Description, "neu");
    EXPECT_EQ(Stored(tooLate)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(removed)->OrderState, OrderStateId::New);
}

TEST_F(SavePlanTest, AResultWithNothingToWriteStoresNoPlan)
{
    const auto order = AddOrder(25, 60);
    const auto result = Planned({order});
    ASSERT_EQ(result.size(), 1);
    // A copy is marked, not the order itself, because the second case passes the same result and
    // must fail to write on account of its last day alone.
    const auto offTheBoard = Copy(result.front());
    offTheBoard->RemoveFromPlanningBoard = true;
    // Each case leaves nothing to write for another reason: no orders at all, a last day before
    // the planned week begins, and an order that is off the board.
    const std::tuple<const char*, std::vector<KorvaneOrdersPtr>, LocalTime> cases[] = {
        {"an empty result", {}, At(4, 0)},
        {"nothing up to the last day", result, Monday.AddDays(-1)},
        {"all off the board", {offTheBoard}, At(4, 0)},
    };
    server.ClearRequests();
    for (const auto& [name, orders, lastDay] : cases) {
        const PlanSaved saved = Await(SavePlan(orders, lastDay, true));
        // An Id of 0 tells the caller that no plan row exists.
        EXPECT_EQ(saved.simulationId, 0) << name;
        EXPECT_TRUE(saved.saved.empty()) << name;
    }
    // The record was cleared before the loop, so this covers the writes of all three cases
    // together.
    EXPECT_THAT(server.Requests(AnyWrite()), testing::IsEmpty());
    EXPECT_TRUE(All<KorvaneSimulation>().empty());
}

TEST_F(SavePlanTest, ARefusedOrderKeepsNoItemAndARefusedPlanRowWritesNothing)
{
    const auto first = AddOrder(25, 60);
    const auto second = AddOrder(25, 60);
    const auto result = Planned({first, second});
    // The orders are written side by side, so either may be the one refused.
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneOrders")));
    const PlanSaved saved = Await(SavePlan(result, At(4, 0), false));
    ASSERT_EQ(saved.refused.size(), 1);
    EXPECT_EQ(saved.saved.size(), 1);
    EXPECT_EQ(saved.refusals.size(), 1);
    const KorvaneOrdersPtr refused = saved.refused[0];
    // One item for two orders: the refused order must not keep one, or it would hold a place in
    // the plan while its state is still New.
    EXPECT_EQ(All<Item>().size(), 1);
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, refused->Id)).empty());
    EXPECT_EQ(Stored(refused)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(saved.saved[0])->OrderState, OrderStateId::Planned);

    // The order refused above is saved once more, this time with the plan row itself refused. That
    // ends in an exception and not in a list of refusals, since no order can be tied to a plan
    // that was not stored, and the item count stays at the one from the first save.
    server.Refuse(Command("INSERT", "KorvaneSimulation"));
    EXPECT_THROW(Await(SavePlan(saved.refused, At(4, 0), false)), WriteError);
    EXPECT_EQ(All<Item>().size(), 1);
}

TEST_F(SavePlanTest, MoreOrdersThanAreWrittenAtOnceAllFindTheirItemAndARefusalAmongThemIsReported)
{
    std::vector<KorvaneOrdersPtr> orders;
    for (int index = 0; index < 12; ++index)
        orders.push_back(AddOrder(25, 60));
    const auto result = Planned(orders);
    ASSERT_EQ(result.size(), 12);
    server.Refuse(Nth(5, Command("UPDATE", "KorvaneOrders")));
    // With no order passed over, counting starts at 0 before the first answer, so twelve orders
    // give thirteen calls.
    std::vector<int> counted;
    const PlanSaved saved = Await(SavePlan(result, At(4, 0), true, [&](int done, int total) {
        EXPECT_EQ(total, 12);
        counted.push_back(done);
    }));
    // Refused or saved, each order counts once it is answered.
    EXPECT_EQ(counted, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(saved.refused.size(), 1);
    EXPECT_EQ(saved.saved.size(), 11);
    // In the order of the result, whatever order the answers came in.
    std::vector<KorvaneOrdersPtr> expected = result;
    // Taking the refused order out of a copy of the result leaves the other eleven in their
    // places, so one comparison checks both which orders were saved and their sequence.
    std::erase(expected, saved.refused[0]);
    EXPECT_EQ(saved.saved, expected);
    EXPECT_EQ(All<Item>(Where(&Item::DistributedId, saved.simulationId)).size(), 11);
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, saved.refused[0]->Id)).empty());
}

// Refuses the first write of a run, then the second and so on, until a run gets through with fewer
// writes than the number to refuse. After each pass no order may be left half planned, and a
// refusal must show either as an exception or in the returned list. Both ways of writing items,
// saving a plan and distributing a day, go through the same loop.
TEST_F(SavePlanTest, WhicheverWriteIsRefusedEachOrderIsPlannedWholeOrNamed)
{
    const auto child = AddOrder(25, 60);
    const auto parent = AddOrder(25, 60, {{&O::ChildOrderId, child->Id}});
    const auto other = AddOrder(37.5, 30);
    // Brings the server back to the starting point: no refusal pending, no items, all orders New.
    // The orders are read again so that nothing a former pass set in memory carries over.
    const auto fresh = [&] {
        server.Behave();
        server.Sql("DELETE FROM KorvaneOrderItem");
        server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1, SimulationId = 0").arg(OrderStateId::New));
        return std::vector{Stored(parent), Stored(child), Stored(other)};
    };
    using Run = std::function<QStringList(std::vector<KorvaneOrdersPtr>)>;
    const std::pair<const char*, Run> sequences[] = {
        {"plan", [&](auto orders) { return Await(SavePlan(Planned(orders), At(4, 0), false)).refusals; }},
        {"distribution",
         [&](auto orders) {
             std::vector<EmployeeOrder> entries{{anna->Id, anna, orders}};
             SortOrders(entries);
             return Await(PutOrdersOnTimeline(entries, Monday)).notWritten;
         }},
    };
    for (const auto& [name, run] : sequences) {
        // There is no upper bound because the number of writes is not known here. If a run makes n
        // writes, passes 1 to n each lose one of them and pass n + 1 ends the loop.
        for (int refused = 1;; ++refused) {
            SCOPED_TRACE(testing::Message() << name << ", write " << refused);
            const auto orders = fresh();
            // Without this the count below would include writes of earlier passes, and the loop
            // could not tell when a run got through untouched.
            server.ClearRequests();
            server.Refuse(Nth(refused, AnyWrite()));
            QStringList told;
            bool threw = false;
            try {
                told = run(orders);
            } catch (const WriteError&) {
                threw = true;
            }
            EXPECT_EQ(MisplannedOrders(server), QStringList());
            // Fewer writes than the number to refuse means nothing was refused in this pass. The
            // run must then report nothing and leave one item for each of the three orders.
            if (server.Requests(AnyWrite()).size() < refused) {
                EXPECT_FALSE(threw || !told.isEmpty());
                EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneOrderItem"), "3");
                break;
            }
            EXPECT_TRUE(threw || !told.isEmpty());
        }
    }
}

// As when the planner's page is left during a save, and another run begins at once.
TEST_F(SavePlanTest, TheUsersOrdersAreFreedAndTakenAgainOnlyOnceASaveUnderWayHasWrittenThem)
{
    std::vector<KorvaneOrdersPtr> orders;
    for (int index = 0; index < 6; ++index)
        orders.push_back(AddOrder(25, 60, {{&O::Locked4SimulationBy, Generell::UserId}}));
    const auto next = AddOrder(25, 60);
    const auto result = Planned(orders);
    // Holding the second item insert stops the save half way, with orders still to be written.
    server.Hold(Nth(2, Command("INSERT", "KorvaneOrderItem")));
    const Task<PlanSaved> saving = SavePlan(result, At(4, 0), true);
    // Waiting for the held request makes sure the save is really under way before the next two
    // tasks start.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // Freeing and taking are started in this order while the save is held, and neither is awaited
    // before the release. Awaiting them here could block for good, as they are meant to wait for
    // the save.
    const Task<> freeing = ReleaseSimulationLocks();
    const Task<Records<O>> taking = LockCandidates(Where(&O::Id, next->Id).And(&O::Locked4SimulationBy, 0));
    server.Release();

    const PlanSaved saved = Await(saving);
    EXPECT_EQ(saved.refusals, QStringList());
    // All six orders are saved, so the freeing that was asked for half way did not take them from
    // the save.
    EXPECT_EQ(saved.saved.size(), orders.size());
    Await(freeing);
    ASSERT_EQ(Await(taking).size(), 1);
    EXPECT_EQ(Stored(next)->Locked4SimulationBy, Generell::UserId);
}

TEST_F(SavePlanTest, AnOrderTwiceInTheResultGetsOneItem)
{
    const auto order = AddOrder(25, 60);
    auto result = Planned({order});
    ASSERT_EQ(result.size(), 1);
    // The same pointer is listed twice, and the second mention must add neither an item nor an
    // entry in the saved list.
    result.push_back(result.front());
    const PlanSaved saved = Await(SavePlan(result, At(4, 0), true));
    EXPECT_EQ(saved.saved.size(), 1);
    EXPECT_TRUE(saved.refusals.isEmpty());
    EXPECT_EQ(All<Item>(Where(&Item::OrderId, order->Id)).size(), 1);
}

TEST_F(SavePlanTest, TakingAPlanBackLeavesTheItemsOfADayDistributionWithTheSameId)
{
    const auto planned = AddOrder(25, 60);
    const auto distributed = AddOrder(25, 60, {{&O::SimulationId, 1}});
    const PlanSaved saved = Await(SavePlan(Planned({planned}), At(4, 0), true));
    std::vector<EmployeeOrder> entries{{anna->Id, anna, {distributed}}};
    SortOrders(entries);
    const DistributionWritten written = Await(PutOrdersOnTimeline(entries, Monday));
    // Plans and distributions both mark their items with a number, and here the two numbers must
    // coincide. If they differed, the checks below would pass without proving anything.
    ASSERT_EQ(written.distributeId, saved.simulationId);

    // Taking the plan back must tell its own orders from the distributed one by more than the
    // shared number: the first returns to New, the second stays Planned and keeps its item.
    Await(TakeBackRun(Stored<KorvaneSimulation>(saved.simulationId)));
    EXPECT_EQ(Stored(planned)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(distributed)->OrderState, OrderStateId::Planned);
    EXPECT_EQ(All<Item>(Where(&Item::OrderId, distributed->Id)).size(), 1);
}

} // namespace
} // namespace korvane::planning
