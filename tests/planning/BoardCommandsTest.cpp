/*
 * Runs the planning board's commands against a test server and compares the rows they store, the
 * history they leave and the messages they show. Dropping an order on an employee creates an item;
 * later commands move, resize, release or remove that item and must keep the order's state and
 * minutes in step with it. Races are staged by delaying or holding server requests, so that rows
 * change between a command's read and its write. At counts days from the 7th, so At(1, 8) is
 * stored as "08. 08:00".
 */
#include "planning/operations/board/DropOrder.h"
#include "planning/operations/board/ItemCommands.h"
#include "planning/operations/board/MarkedItems.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "support/BoardCommandTest.h"
#include "support/Colleague.h"

namespace korvane {

using namespace planning;
using testing::ElementsAre;
using testing::HasSubstr;

// The two orders are tied by number: the parent's ChildOrderNumber "K" equals the child's
// OrderNumber. Dropping the parent alone therefore creates two items and two history entries, and
// the child starts 90 minutes after the parent.
TEST_F(BoardCommandTest, ADroppedParentBringsItsChild)
{
    const auto child = AddOrder(37.5, 60, {{&O::OrderNumber, "K"}});
    const auto item = DropOn(anna, AddOrder(25, 60, {{&O::ChildOrderNumber, "K"}}), At(0, 8));

    EXPECT_EQ(StoredTimes(item), "07. 08:00-09:59");
    EXPECT_EQ(StoredTimes(ItemOf(child)), "07. 09:30-11:29");
    EXPECT_EQ(item->ChildOrderItemId, ItemOf(child)->Id);
    EXPECT_EQ(ItemOf(child)->ParentOrderItemId, item->Id);
    EXPECT_TRUE(item->SupressHomeRide && Stored(child)->Scheduled);
    EXPECT_THAT(History(), ElementsAre("PLANNED eingeplant", "PLANNED eingeplant"));

    // The move to bert is refused and the same move to anna succeeds. The child keeps its 90
    // minutes' distance, so it goes to 09:30 on the 8th, and its order's StartDateTime must follow
    // its item. Neither attempt may leave a message.
    EXPECT_FALSE(Await(MoveOrderItem(item, bert, At(1, 8), false, prompts)).done);
    EXPECT_TRUE(Await(MoveOrderItem(item, anna, At(1, 8), false, prompts)).done);
    EXPECT_EQ(StoredTimes(ItemOf(child)), "08. 09:30-11:29");
    EXPECT_EQ(Stored(item)->FollowingOrderItemId, ItemOf(child)->Id);
    EXPECT_TRUE(Stored(item)->SupressHomeRide);
    EXPECT_EQ(Stored(child)->StartDateTime, At(1, 9, 30));
    EXPECT_TRUE(prompts->messages.isEmpty());

    // A child that nobody can do any more is not planned again: the move says which and why.
    Await(Table::SaveValues<O>(child->Id, {{&O::QualificationId, 5}}));
    // The parent's move still counts as done although its child drops out. The child's order goes
    // back to New and the parent's link is reset to 0, so that no item points to a child that is
    // no longer planned.
    EXPECT_TRUE(Await(MoveOrderItem(Stored(item), anna, At(2, 8), false, prompts)).done);
    EXPECT_THAT(prompts->messages, ElementsAre("Der Folgeauftrag K konnte nicht im Anschluss eingeplant werden.\n"
                                               "Dem Mitarbeiter fehlt die nötige Qualifikation."));
    EXPECT_EQ(Stored(child)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(item)->ChildOrderItemId, 0);

    prompts->messages.clear();
    // With the child already gone, cancelling the parent has to empty the item table without a
    // message about a missing child.
    Await(CancelItem(Stored(item), prompts));
    EXPECT_TRUE(All<I>().empty());
    EXPECT_TRUE(prompts->messages.isEmpty());
}

TEST_F(BoardCommandTest, AnOrderDroppedTwiceAtOnceIsPlannedOnce)
{
    using namespace std::chrono_literals;
    const auto order = AddOrder(25, 60);
    // The slow insert keeps the first drop unfinished while the second one starts, so both work on
    // an order that looked free when they read it. The drops name different employees, so the
    // conflict lies in the order and not in a full day.
    server.Delay(Command("INSERT", "KorvaneOrderItem"), 300ms);
    Task<DropResult> first = DropOrder({order->Id, anna, At(1, 8)}, prompts);
    Task<DropResult> second = DropOrder({order->Id, bert, At(1, 8)}, prompts);
    int planned = 0;
    std::vector<std::string> refusals;
    // Either drop may win, so the loop counts successes and collects refusals without expecting an
    // order. The loser fails with a WriteError instead of returning done as false.
    for (Task<DropResult>* drop : {&first, &second}) {
        try {
            planned += Await(std::move(*drop)).done;
        } catch (const WriteError& error) {
            refusals.push_back(MessageOf(error).toStdString());
        }
    }
    EXPECT_EQ(planned, 1);
    EXPECT_THAT(refusals, testing::ElementsAre(testing::HasSubstr("inzwischen geändert")));
    EXPECT_EQ(All<I>(Where(&I::OrderId, order->Id)).size(), 1);
    EXPECT_EQ(MisplannedOrders(server), QStringList());
}

TEST_F(BoardCommandTest, AReleaseOfAnItemThatIsUnplannedMeanwhileLeavesTheOrderWhole)
{
    const auto item = DropOn(anna, AddOrder(25, 60), At(1, 8));
    // Held after the change check has read the order, at the command's own read of it.
    server.Hold(Nth(2, Command("QUERY", "KorvaneOrders")));
    // The task runs without being awaited until its second query of KorvaneOrders is held. Waiting
    // for the held request fixes the order of events: the release has passed its change check,
    // then the unplanning runs to its end, and then the release goes on.
    Task<PlanResult> release = ReleaseItem(item, prompts);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    EXPECT_TRUE(Await(UnplanItem(item, prompts)).done);
    server.Release();
    // The item has gone, so its save is refused and nothing is released.
    EXPECT_THROW(Await(std::move(release)), WriteError);
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    // There is a single order in the table, so the query needs no filter. New is the state the
    // unplanning left; Released here would mean an order released without an item.
    EXPECT_EQ(server.Value("SELECT OrderState FROM KorvaneOrders"), QString::number(OrderStateId::New));
}

TEST_F(BoardCommandTest, ADropThatIsRefusedWritesNothing)
{
    DropOn(anna, AddOrder(25, 60), At(1, 8));
    // Every case spoils one column of an otherwise plannable order and names a part of the message
    // that this must produce.
    const std::pair<ColumnValue, const char*> cases[] = {
        {{&O::CustomerLat, 0.0}, "keine Koordinaten"},
        {{&O::OrderState, Planned}, "Nur offene"},
        {{&O::Locked4SimulationBy, 4}, "gesperrt"},
        {{&O::TimeNeeded, 4}, "zu kurz"},
        {{&O::NecessaryEmployeeCount, 2}, "für 2 Personen"},
        {{&O::TimeNeeded, 600}, "reicht für den Auftrag nicht aus"},
    };
    // Questions are answered with no, so a drop that asks before going on ends as refused too.
    prompts->answer = false;
    for (const auto& [value, message] : cases) {
        const auto order = AddOrder(25, 60, {value});
        // Adding the order is itself a write, so the request log is emptied after it and before
        // the drop.
        server.ClearRequests();
        EXPECT_FALSE(Await(DropOrder({order->Id, anna, At(0, 14)}, prompts)).done);
        EXPECT_THAT(prompts->messages.join(u'|').toStdString(), HasSubstr(message));
        // The exchange counts the messages and empties the list in one step. A case must give
        // exactly one message, and the next case starts without it.
        EXPECT_EQ(std::exchange(prompts->messages, {}).size(), 1);
        EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    }
}

TEST_F(BoardCommandTest, ItemsPlacedByHandKeepTheirOwnMinutes)
{
    const auto order = AddOrder(25, 50);
    // An emergency drop takes the order's bare minutes: 50 from 20:00 end at 20:50. The order
    // becomes Planned, but no history entry is written.
    Await(DropOrder({.orderId = order->Id, .employee = anna, .start = At(0, 20), .emergency = true}, prompts));
    EXPECT_EQ(StoredTimes(ItemOf(order)), "07. 20:00-20:50");
    EXPECT_EQ(Stored(order)->OrderState, Planned);
    EXPECT_TRUE(History().isEmpty());

    // Saving the same length twice must not count twice. Going from 50 to 80 minutes distributes
    // 30 more, and the second save changes nothing, so the sum stays 30 and does not become 60.
    for (int save = 0; save < 2; ++save)
        Await(ChangeItemDuration(ItemOf(order), 80, false, prompts));
    EXPECT_EQ(Stored(order)->TimeDistributed, 30);
    // The result names the old and the new employee, since the days of both have changed. The item
    // keeps its 80 minutes, from 06:00 to 07:20, instead of falling back to the order's 50.
    EXPECT_THAT(Await(MoveOrderItem(ItemOf(order), bert, At(1, 6), false, prompts)).employeeIds,
                ElementsAre(anna->Id, bert->Id));
    EXPECT_EQ(StoredTimes(ItemOf(order)), "08. 06:00-07:20");

    // With this setting an ordinary drop also takes the bare minutes, 120 from 10:00 to 12:00.
    // After the setting is switched off, the move keeps the 60 minutes set by hand, not the
    // order's 120, and stores the end as 09:59.
    settings->PlanningWithoutAutomatic = true;
    const auto item = DropOn(anna, AddOrder(25, 120), At(2, 10));
    EXPECT_EQ(StoredTimes(item), "09. 10:00-12:00");
    Await(ChangeItemDuration(item, 60, false, prompts));
    settings->PlanningWithoutAutomatic = false;
    Await(MoveOrderItem(Stored(item), anna, At(3, 9), false, prompts));
    EXPECT_EQ(StoredTimes(item), "10. 09:00-09:59");
}

TEST_F(BoardCommandTest, AnOrderIsPlannedReleasedAndDeletedInParts)
{
    settings->DistributionDialog = true;
    const auto order = AddOrder(25, 240);
    Drop drop{order->Id, anna, At(0, 8)};
    // With the dialog switched on, the drop plans nothing yet and hands back the order to be
    // split. PlanOrderPart then plans a given number of minutes: 14 are refused, while 60 and
    // later an emergency part of 15 are accepted.
    EXPECT_TRUE(Await(DropOrder(drop, prompts)).orderToSplit);
    EXPECT_FALSE(Await(PlanOrderPart(drop, 14, prompts)).done);
    EXPECT_TRUE(Await(PlanOrderPart(drop, 60, prompts)).done);
    drop.start = At(1, 8);
    drop.emergency = true;
    EXPECT_TRUE(Await(PlanOrderPart(drop, 15, prompts)).done);
    // The parts grow from 60 to 90 and from 15 to 30, so the distributed minutes rise from 75 to
    // 120. TimeNeeded stays at 240, which leaves the order in SplitOrder.
    Await(ChangeItemDuration(All<I>()[0], 90, false, prompts));
    Await(ChangeItemDuration(All<I>()[1], 30, false, prompts));

    EXPECT_EQ(Stored(order)->TimeNeeded, 240);
    EXPECT_EQ(Stored(order)->TimeDistributed, 120);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::SplitOrder);
    // Two parts were planned but one entry is expected: the emergency part adds none, just like a
    // whole order dropped as an emergency.
    EXPECT_THAT(History(), ElementsAre("SPLIT_PLANNED split eingeplant"));

    Await(ReleaseMarkedItems({All<I>()[0]}, prompts));
    // Both items are passed, but the released one must survive. Deleting the other takes its 30
    // minutes off again, 120 - 30 = 90, and the user is told about the one that stayed.
    Await(DeleteMarkedItems(All<I>(), prompts));
    ASSERT_EQ(All<I>().size(), 1u);
    EXPECT_EQ(ItemOf(order)->OrderItemState, Released);
    EXPECT_EQ(Stored(order)->TimeDistributed, 90);
    EXPECT_TRUE(prompts->messages.last().contains("nicht gelöscht"));
}

TEST_F(BoardCommandTest, OfSeveralDroppedOrdersOnlyTheFreeOnesArePlanned)
{
    const auto free = AddOrder(25, 60);
    const auto locked = AddOrder(25, 60, {{&O::Locked4SimulationBy, 4}});
    // The automatic planning passes over this state, although the day distribution's
    // WhyNotDistributed accepts it.
    const auto takenBack = AddOrder(25, 60, {{&O::OrderState, int(OrderStateId::StornoAndPlanNew)}});
    // The list mixes a locked order, a free one given twice, one taken back and an id without an
    // order. The call still reports done, and the repeated id must not yield a second item.
    EXPECT_TRUE(
        Await(AutoPlanOrders({locked->Id, free->Id, free->Id, takenBack->Id, 999}, {anna, bert}, Monday, 5)).done);
    ASSERT_EQ(All<I>().size(), 1u);
    EXPECT_EQ(Stored(free)->OrderState, Planned);
    EXPECT_EQ(Stored(locked)->Locked4SimulationBy, 4);
}

TEST_F(BoardCommandTest, CommandsOnAnOutdatedItemWriteNothing)
{
    const auto changed = DropOn(anna, AddOrder(25, 60), At(0, 8));
    const auto gone = DropOn(anna, AddOrder(25, 60), At(2, 8));
    const auto released = DropOn(bert, AddOrder(25, 60), At(1, 8));
    const auto tooLong = DropOn(anna, AddOrder(25, 300), At(3, 8));
    Await(gone->Remove());
    Await(ReleaseMarkedItems({released}, prompts));
    // The statement changes ModifiedBy but not Modified, so the copy held here is set back by a
    // day to make it older than the stored row. The log is emptied last, because all of this
    // set-up writes.
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege' WHERE Id = %1").arg(changed->Id));
    changed->Modified = changed->Modified.AddDays(-1);
    server.ClearRequests();

    const auto expectRefused = [&](Task<PlanResult> command, const char* message) {
        EXPECT_FALSE(Await(std::move(command)).done);
        // Messages pile up over the calls, so the newest one is compared.
        EXPECT_THAT(prompts->messages.last().toStdString(), HasSubstr(message));
    };
    expectRefused(MoveOrderItem(changed, bert, At(4, 8), false, prompts), "anderen Benutzer");
    expectRefused(UnplanItem(gone, prompts), "gelöscht");
    expectRefused(ReleaseItem(changed, prompts), "anderen Benutzer");
    expectRefused(UnplanItem(released, prompts), "nicht mehr im Status");
    // This item is up to date; it is refused for its length, as 300 minutes from 15:00 reach at
    // least 20:00.
    expectRefused(MoveOrderItem(tooLong, bert, At(0, 15), false, prompts), "nicht eingeplant");
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
}

TEST_F(BoardCommandTest, MarkedBarsThatAColleagueHasChangedOrPlannedAgainAreNotReleased)
{
    // As the board shows them, each with its order.
    const auto shown = [&](int day) {
        const auto order = AddOrder(25, 60);
        const auto item = DropOn(anna, order, At(day, 8));
        // The item carries the order as it was when shown, which gives the release something to
        // compare with the stored row.
        item->Order = Stored(order);
        return item;
    };
    const auto kept = shown(0);
    const auto moved = shown(1);
    const auto plannedAgain = shown(2);
    const Colleague admin("admin");
    admin.Change<I>(moved->Id, {{&I::StartDateTime, At(4, 10)}, {&I::EndDateTime, At(4, 11)}});
    // The colleague gets separate prompts, so that those messages do not mix with the ones checked
    // at the end.
    const auto colleaguesPrompts = std::make_shared<ScriptedPrompts>();
    // The lambda is a coroutine, so it uses EXPECT: the ASSERT macros contain a plain return,
    // which a coroutine does not allow.
    admin.Do([&]() -> Task<> {
        EXPECT_TRUE((co_await UnplanItem(plannedAgain, colleaguesPrompts)).done);
        EXPECT_TRUE((co_await DropOrder({plannedAgain->OrderId, bert, At(3, 8)}, colleaguesPrompts)).done);
    });
    // Read after the colleague has planned the order again. Its state is Planned as before, so the
    // state alone cannot show that the marked item is gone; the unchanged Modified proves that the
    // release did not write to the order.
    const auto beforeRelease = Stored<O>(plannedAgain->OrderId);
    prompts->messages.clear();

    Await(ReleaseMarkedItems({kept, moved, plannedAgain}, prompts));
    EXPECT_EQ(Stored<O>(kept->OrderId)->OrderState, Released);
    EXPECT_EQ(Stored<O>(moved->OrderId)->OrderState, Planned);
    EXPECT_EQ(Stored<O>(plannedAgain->OrderId)->OrderState, Planned);
    EXPECT_EQ(Stored<O>(plannedAgain->OrderId)->Modified, beforeRelease->Modified);
    EXPECT_THAT(prompts->messages.join("\n").toStdString(),
                AllOf(HasSubstr("inzwischen gelöscht"), HasSubstr("anderen Benutzer")));
}

TEST_F(BoardCommandTest, AStoredRunConcernsOnlyItsOwnOrders)
{
    const auto run = Add<KorvaneSimulation>({{&KorvaneSimulation::State, 1}});
    // Each item carries the run's id in DistributedId, even that of the foreign order. What sets
    // the orders apart is their own SimulationId and state.
    const auto addPlanned = [&](int state, int simulationId) {
        const auto order = AddOrder(25, 60, {{&O::OrderState, state}, {&O::SimulationId, simulationId}});
        Add<I>({{&I::OrderId, order->Id}, {&I::DistributedId, run->Id}});
        return order;
    };
    const auto own = addPlanned(Planned, run->Id);
    const auto foreign = addPlanned(Planned, 0);
    addPlanned(Released, run->Id);

    // A take-back that fails at deleting must leave the run open, so that it can be repeated once
    // the server answers normally.
    server.Refuse(Command("DELETE"));
    EXPECT_THROW(Await(TakeBackRun(run)), WriteError);
    EXPECT_EQ(Await(OpenRuns()).size(), 1u);
    server.Behave();
    Await(TakeBackRun(run));
    EXPECT_EQ(Stored(own)->OrderState, OrderStateId::New);
    // Of three items only that of the run's own planned order goes; the foreign order's and the
    // released order's stay.
    EXPECT_EQ(All<I>().size(), 2u);
    EXPECT_EQ(Stored(run)->State, RunState::TakenBack);

    // The run is used again with a new planned order. Releasing it reaches this order but not the
    // foreign one, whose item carries the same DistributedId.
    const auto later = addPlanned(Planned, run->Id);
    Await(ReleaseRun(run));
    EXPECT_EQ(Stored(later)->OrderState, Released);
    EXPECT_EQ(Stored(foreign)->OrderState, Planned);
    EXPECT_EQ(Stored(run)->State, RunState::Sent);
}

} // namespace korvane
