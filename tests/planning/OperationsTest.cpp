/*
 * Runs the planning operations against a test server and checks what they leave in the store:
 * items, orders, history, queued mails and revoke requests. A test typically adds orders, plans
 * them for anna, gives bert a share where a team is needed, calls one operation and reads the rows
 * back through Stored or All. Durations are counted in quarters of an hour, made up of ride out,
 * work and ride home, and an end is stored one minute before the next quarter begins. Several
 * tests make the server refuse writes, to show that a failed operation leaves no half-done change.
 */
#include "planning/operations/Cancellation.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/MailHelper.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "planning/operations/Unplanning.h"
#include "planning/operations/board/ItemCommands.h"
#include "planning/operations/board/ItemSharing.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem2Delete.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneEmailBatch.h"
#include "support/FakeMapServer.h"
#include "support/PlanningTest.h"

namespace korvane {
namespace {

using namespace planning;
using O = KorvaneOrders;
using I = KorvaneOrderItem;
using testing::ElementsAre;

// Plain ints, because the same two values are compared with both OrderState and OrderItemState.
// Released is the state that the store calls Pending.
constexpr int Planned = OrderStateId::Planned;
constexpr int Released = OrderStateId::Pending;

class Operations : public PlanningTest
{
protected:
    // Returns the item as read back from the store, not the object that the calculation produced.
    // The drop time need not become the start: dropped at 14:00 on an empty day, an item begins at
    // 08:00.
    KorvaneOrderItemPtr Plan(const KorvaneOrdersPtr& order, LocalTime drop = At(0, 14))
    {
        const KorvaneOrderItemPtr item = Await(CalculateOrderItem(order, anna, drop, true));
        // A null item means that the order found no place. Throwing here stops a test whose setup
        // failed, and keeps that case apart from the WriteError of a refused write.
        if (!item)
            throw std::runtime_error("The order does not fit.");
        return Stored(item);
    }

    // Writes the share directly, without any planning, so it has no start and no time parts until
    // an operation copies them from the main item. The state is copied at the time of the call: a
    // share of a released item is released too.
    static KorvaneOrderItemPtr AddShare(const KorvaneOrderItemPtr& mainItem, int employeeId, int minutes)
    {
        return Add<I>({{&I::OrderId, mainItem->OrderId},
                       {&I::EmployeeId, employeeId},
                       {&I::IsSubItem, true},
                       {&I::SubItem_IsSychron, true},
                       {&I::SubItemParentOrderItemId, mainItem->Id},
                       {&I::SubItem_TimeNeeded, minutes},
                       {&I::IsSplittedOrder, mainItem->IsSplittedOrder},
                       {&I::OrderItemState, mainItem->OrderItemState}});
    }

    /// A released part of 60 minutes, of an order with 200 distributed.
    KorvaneOrderItemPtr AddPart()
    {
        // Each call makes an order of its own, so two parts never draw on the same
        // TimeDistributed.
        const auto order =
            AddOrder(25, 300, {{&O::TimeDistributed, 200}, {&O::OrderState, int(OrderStateId::SplitOrder)}});
        // The KorId gives the file name in the history of a withdrawn part: K7 becomes K7.x5w.
        return Add<I>({{&I::OrderId, order->Id},
                       {&I::EmployeeId, anna->Id},
                       {&I::IsSplittedOrder, true},
                       {&I::OrderItemState, Released},
                       {&I::SubItem_TimeNeeded, 60},
                       {&I::KorId, "K7"}});
    }

    // Points the global company id at a new company that wants mails on release and on withdrawal.
    // Tests that don't call it run without these settings.
    static void WantMails()
    {
        using R = KorvaneCompany;
        Generell::CompanyId = Add<R>({{&R::EmailAtSend, true},
                                      {&R::EmailSendSubject, "Frei: {{KorvaneOrders.OrderNumber}}"},
                                      {&R::EmailAtStorno, true},
                                      {&R::EmailStornoSubject, "Zurück"}})
                                  ->Id;
    }

    static QStringList History()
    {
        // One line per history row, state first. Trimming removes the trailing blank when a row
        // has no file name, so such a row reads just "NEW".
        QStringList lines;
        for (const auto& row : All<KorvaneOrdersHistory>())
            lines << (row->State + " " + row->OrderFileName).trimmed();
        return lines;
    }

    // Counts the rows for the whole store, so an expected number includes the deletions made
    // earlier in the same test.
    static size_t Tombstones() { return All<KorvaneOrderItem2Delete>().size(); }
    QList<SeenRequest> Revokes() const { return server.Requests(Command("REVOKE_KORVANE")); }
};

} // namespace

// Planning behind an existing item drops that item's ride home, for its shares as well, and links
// the two items in both directions.
TEST_F(Operations, ANewItemIsLinkedToTheOneBefore)
{
    const auto first = Plan(AddOrder(25, 110));
    const auto share = AddShare(first, bert->Id, 60);
    const auto order = AddOrder(37.5, 60, {{&O::Locked4SimulationBy, 4}});
    const auto second = Plan(order);

    // The 110 minutes are rounded up to 120, eight quarters. With two quarters of riding each way
    // that is 12 quarters, from 08:00 to 11:00, stored as 10:59.
    EXPECT_EQ(StoredTimes(first), "07. 08:00-10:59");
    EXPECT_EQ(first->TimePartsInfo, "TimeTo:2@WorkingTime:8@TimeToHome:2");
    EXPECT_EQ(first->DrivingTimeToCustomer, 30);
    EXPECT_EQ(first->SubItem_TimeNeeded, 120);
    // Without its ride home the first item ends after 2 + 8 quarters, at 10:30. The second takes 1
    // + 4 + 3 quarters, 120 minutes, so it ends at 12:29.
    EXPECT_EQ(StoredTimes(second), "07. 10:30-12:29");
    EXPECT_EQ(second->PreviousOrderItemId, first->Id);
    EXPECT_EQ(Stored(first)->FollowingOrderItemId, second->Id);
    EXPECT_TRUE(Stored(first)->SupressHomeRide && Stored(share)->SupressHomeRide);
    EXPECT_EQ(Stored(order)->OrderState, Planned);
    // Planning also releases the simulation lock that the order was created with, and resets its
    // simulation id.
    EXPECT_EQ(Stored(order)->Locked4SimulationBy, 0);
    EXPECT_EQ(Stored(order)->SimulationId, -1);
}

// A start other than the usual one asks the routing service for the ride. If the service finds no
// route, the estimate of 30 minutes stands in and planning still succeeds.
TEST_F(Operations, FromAnotherStartTheRideIsTheRoutedOneElseTheEstimate)
{
    FakeMapServer router(MapService::Routing);
    const PlanningOptions fromElsewhere{.AlternativeLat = 51.01, .AlternativeLng = 7};
    const auto rideOn = [&](int day) {
        return Await(CalculateOrderItem(AddOrder(25 + day, 60), anna, At(day, 8), false, fromElsewhere))
            ->DrivingTimeToCustomer;
    };

    router.Answer(200, R"({"code":"Ok","routes":[{"distance":40000,"duration":4400,"geometry":"",
                           "legs":[{"distance":40000,"duration":4400,"steps":[]}]}]})");
    EXPECT_EQ(rideOn(0), 60);
    // This answer also has HTTP status 200, so only the code in the body tells that there is no
    // route.
    router.Answer(200, R"({"code":"NoRoute"})");
    EXPECT_EQ(rideOn(1), 30);
}

// Covers two ways to fail: an order too long for the free time gives a null item and a reason on
// the order, while a refused write throws and is undone.
TEST_F(Operations, AnOrderThatDoesNotFitOrIsRefusedLeavesNothingBehind)
{
    const auto blocker = Plan(AddOrder(25, 60), At(1, 8));
    const auto order = AddOrder(25, 600);
    EXPECT_EQ(Await(CalculateOrderItem(order, anna, At(0, 14), false)), nullptr);
    EXPECT_EQ(order->RatingLastExcludeReason, "Die freie Zeit reicht für den Auftrag nicht aus.");

    // The same 600 minutes get past the calculation here, since Plan reports a WriteError and not
    // its own runtime_error. The refused order update must then also undo the new item, the change
    // to the blocker's ride home and the state of the order object in memory.
    server.Refuse(Command("UPDATE", "KorvaneOrders"));
    EXPECT_THROW(Plan(order, At(1, 14)), WriteError);
    EXPECT_EQ(order->OrderState, OrderStateId::New);
    EXPECT_EQ(All<I>().size(), 1u);
    EXPECT_FALSE(Stored(blocker)->SupressHomeRide);
}

// Taking the middle item out of a chain of three gives the first its ride home back and
// recalculates the ride of the third.
TEST_F(Operations, MovingAnItemMendsItsNeighbours)
{
    const auto first = Plan(AddOrder(25, 60));
    const auto order = AddOrder(37.5, 60, {{&O::NecessaryEmployeeCount, 3}});
    const auto moved = Plan(order);
    const auto follower = Plan(AddOrder(50, 60));
    EXPECT_EQ(follower->TimePartsInfo, "TimeTo:1@WorkingTime:4@TimeToHome:4");

    // Planning the follower changed the stored row of this item, so the object from Plan is out of
    // date and is read again before it is edited.
    Await(moved->ReGet());
    moved->SubItem_TimeNeeded = 30;
    EXPECT_TRUE(Await(CalculateOrderItem(moved, bert, At(1, 9), false)));

    // Three quarters out, two of work for the new 30 minutes and three home make 120 minutes from
    // 09:00.
    EXPECT_EQ(StoredTimes(moved), "08. 09:00-10:59");
    EXPECT_EQ(Stored(moved)->EmployeeId, bert->Id);
    EXPECT_EQ(Stored(moved)->FollowingOrderItemId, 0);
    EXPECT_FALSE(Stored(first)->SupressHomeRide);
    // The ride out grows from one quarter to two, because it now covers the way from 25 to 50 and
    // no longer that from 37.5 to 50.
    EXPECT_EQ(Stored(follower)->TimePartsInfo, "TimeTo:2@WorkingTime:4@TimeToHome:4");
    EXPECT_EQ(Stored(follower)->PreviousOrderItemId, 0);
    // The 30 minutes belong to the item alone; the order keeps its own 60 minutes and its team
    // size.
    EXPECT_EQ(Stored(order)->TimeNeeded, 60);
    EXPECT_EQ(Stored(order)->NecessaryEmployeeCount, 3);
}

// Once released, an item is no longer recalculated when its predecessor moves away, so its ride
// out stays as it was sent.
TEST_F(Operations, AReleasedFollowerStaysAsItIs)
{
    const auto item = Plan(AddOrder(25, 60));
    const auto follower = Plan(AddOrder(37.5, 60));
    EXPECT_TRUE(Await(Send2Employee(follower)));

    EXPECT_TRUE(Await(CalculateOrderItem(Stored(item), bert, At(1, 9), false)));
    EXPECT_EQ(Stored(follower)->TimePartsInfo, follower->TimePartsInfo);
}

TEST_F(Operations, AListIsReleasedInFifties)
{
    const auto planned = AddOrder(25, 60, {{&O::OrderState, Planned}});
    const auto open = AddOrder(25, 60);
    OrderItemList items;
    for (int i = 0; i < 102; ++i) {
        items.push_back(std::make_shared<I>());
        // The planned order sits at the very end of the list, so it is released only if the last
        // batch is sent too.
        items.back()->OrderId = i == 101 ? planned->Id : open->Id;
        items.back()->IsSubItem = i < 2;
    }
    Await(Send2Employee(items));

    // The two sub-items are left out, which leaves 100 items and so two requests of fifty; 102
    // would need a third.
    EXPECT_EQ(server.Requests(Command("BULKUPDATE")).size(), 2);
    EXPECT_EQ(Stored(planned)->OrderState, Released);
    // The open order is in the list as well but was never planned, so the release passes it over.
    EXPECT_EQ(Stored(open)->OrderState, OrderStateId::New);

    server.Refuse(AnyWrite());
    EXPECT_THROW(Await(Send2Employee(items)), WriteError);
}

TEST_F(Operations, OnlyARealReleaseQueuesTheMail)
{
    WantMails();
    const auto order = AddOrder(25, 60, {{&O::OrderNumber, "A-1"}, {&O::InternalEmailRecepient, "buero@example.org"}});
    const auto item = Plan(order);

    // The refused attempt must not queue a mail, and must leave the item unreleased so that the
    // next attempt can still return true. A further call finds it released, returns false and
    // queues nothing, which leaves exactly one mail.
    server.Refuse(Command("UPDATE"));
    EXPECT_THROW(Await(Send2Employee(item)), WriteError);
    server.Behave();
    EXPECT_TRUE(Await(Send2Employee(item)));
    EXPECT_FALSE(Await(Send2Employee(item)));

    EXPECT_EQ(Stored(order)->OrderState, Released);
    const auto mails = All<KorvaneEmailBatch>();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Recepient, "buero@example.org");
    EXPECT_EQ(mails[0]->EmailSubject, "Frei: A-1");

    const auto part = AddPart();
    // Only the object is set to Planned while the stored row stays released, so Send2Employee goes
    // by the object it is given.
    part->OrderItemState = Planned;
    EXPECT_TRUE(Await(Send2Employee(part)));
    EXPECT_EQ(part->OrderItemState, Released);
    // Releasing one part changes the state of that part only; its order remains a split order.
    EXPECT_EQ(Stored<O>(part->OrderId)->OrderState, OrderStateId::SplitOrder);
}

// Needs no server, since CreateText works on the objects alone. The text is filled in a single
// pass, and whatever cannot be resolved becomes empty.
TEST(Mail, PlaceholdersAreFilledOnceAndYieldNoSecret)
{
    O order;
    order.OrderNumber = "A-1";
    order.Description = "{{KorvaneOrders.Description}}";
    order.Employee = std::make_shared<KorvaneEmployee>();
    order.Employee->AccessCode = "geheim";
    I item;
    item.SubItem_TimeNeeded = 90;
    item.StartDateTime = LocalTime(2035, 3, 5, 8, 30);
    item.SupressHomeRide = true;

    // The second case has a value that looks like a placeholder and must come out unexpanded. In
    // the third, an unknown table, an unknown field, a table without a field and a path into a
    // nested object, here the access code, yield nothing. Braces in the wrong order stay as they
    // are, and an unset date prints as 01.01.0001.
    const std::pair<QString, QString> cases[] = {
        {"{{KorvaneOrders.OrderNumber}}/{{KorvaneOrders.OrderNumberOrId}}: {{KorvaneOrderItem.SubItem_TimeNeeded}}",
         "A-1/A-1: 90"},
        {"{{KorvaneOrders.Description}}", "{{KorvaneOrders.Description}}"},
        {"<{{KorvaneCustomer.Id}}{{KorvaneOrders.Nothing}}{{KorvaneOrders}}{{KorvaneOrders.Employee.AccessCode}}>",
         "<>"},
        {"}} offen {{", "}} offen {{"},
        {"Beginn {{KorvaneOrderItem.StartDateTime}}, {{KorvaneOrderItem.SupressHomeRide}}, "
         "{{KorvaneOrderItem.PlannedAsEmergency}}, {{KorvaneOrderItem.EndDateTime}}.",
         "Beginn 05.03.2035 08:30:00, True, False, 01.01.0001 00:00:00."},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(MailHelper::CreateText(pattern, order, item), text);
}

TEST_F(Operations, SavingAnItemKeepsItsDependantsInStep)
{
    const auto part = AddPart();
    part->SubItem_TimeNeeded = 30;
    Await(SaveOrderItem(part));
    // The part shrinks from 60 to 30 minutes, so the order's distributed time falls by 30, from
    // 200 to 170.
    EXPECT_EQ(Stored<O>(part->OrderId)->TimeDistributed, 170);

    const auto item = Plan(AddOrder(25, 60));
    const auto share = AddShare(item, bert->Id, 60);
    item->SubItem_TimeNeeded = 90;
    // The recalculation has to come before the save, so that the item's times match its new 90
    // minutes when they are passed on to share and child.
    EXPECT_TRUE(Await(RecalculateOrderItem(item)));
    Await(SaveOrderItem(item));
    EXPECT_EQ(Stored(share)->SubItem_TimeNeeded, 90);
    Await(SaveOrderItem(share));
    // The share was added without times and takes those of the main item: 2 + 6 + 2 quarters from
    // 08:00.
    EXPECT_EQ(StoredTimes(share), "07. 08:00-10:29");

    const auto child = Plan(AddOrder(37.5, 60), At(1, 8));
    item->ChildOrderItemId = child->Id;
    Await(SaveOrderItem(item));
    // The child leaves its own day and follows the main item, which is done at 10:00 when its ride
    // home is not counted. It takes 1 + 4 + 3 quarters, until 11:59.
    EXPECT_EQ(StoredTimes(child), "07. 10:00-11:59");
}

// GetBackOrder returns a released order to Planned and keeps its items; CancelOrder then deletes
// them.
TEST_F(Operations, AnOrderIsTakenBackOrCancelledAsAWhole)
{
    WantMails();
    const auto order =
        AddOrder(25, 60, {{&O::KorFileName, "a.x5w"}, {&O::InternalEmailRecepient, "buero@example.org"}});
    const auto item = Plan(order);
    AddShare(item, bert->Id, 60);
    Await(Send2Employee(OrderItemList{item}));

    server.Refuse(Command("UPDATE"));
    EXPECT_THROW(Await(GetBackOrder(item)), WriteError);
    // Nothing may go out before the writes have succeeded. The empty mail table also shows that
    // releasing a list queues no mail, unlike releasing a single item.
    EXPECT_TRUE(History().isEmpty() && Revokes().isEmpty() && All<KorvaneEmailBatch>().empty());
    server.Behave();

    EXPECT_THAT(Await(GetBackOrder(item)), ElementsAre(anna->Id, bert->Id));
    EXPECT_EQ(Stored(order)->OrderState, Planned);
    EXPECT_EQ(Stored(order)->KorFileName, "");
    EXPECT_EQ(Tombstones(), 0u);
    EXPECT_EQ(All<KorvaneEmailBatch>().size(), 1u);
    ASSERT_EQ(Revokes().size(), 1);
    EXPECT_TRUE(Revokes()[0].xml.contains("a.x5w"));

    Await(CancelOrder(item));
    // A second cancellation must change nothing: there are still two tombstones, for item and
    // share, and one STORNOREQUESTED row. That row has no file name because GetBackOrder has
    // already cleared it.
    Await(CancelOrder(item));
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::StornoRequested);
    EXPECT_EQ(Stored(order)->StartDateTime, NoStartDate);
    EXPECT_TRUE(All<I>().empty());
    EXPECT_EQ(Tombstones(), 2u);
    EXPECT_THAT(History(), ElementsAre("STORNOANDPLANNEW a.x5w", "STORNOREQUESTED"));
}

// With true, RequestStorno sets the part and its share back to Planned; with false it deletes
// both. The preceding part is linked to it but belongs to another order, and stays released.
TEST_F(Operations, APartOfASplitOrderIsWithdrawnAlone)
{
    const auto part = AddPart();
    const auto share = AddShare(part, bert->Id, 60);
    const auto before = AddPart();
    Await(before->SaveValues({{&I::FollowingOrderItemId, part->Id}}));

    Await(RequestStorno(part, true));
    EXPECT_EQ(Stored(part)->OrderItemState, Planned);
    EXPECT_EQ(Stored(share)->OrderItemState, Planned);
    EXPECT_EQ(Stored(before)->OrderItemState, Released);

    Await(RequestStorno(part, false));
    EXPECT_EQ(All<I>().size(), 1u);
    EXPECT_EQ(Tombstones(), 2u);
    // The withdrawn part gives back its 60 minutes once, whether or not it has a share: 200 - 60 =
    // 140.
    EXPECT_EQ(Stored<O>(part->OrderId)->TimeDistributed, 140);
    EXPECT_THAT(History(), ElementsAre("STORNOANDPLANNEW K7.x5w", "STORNOREQUESTED K7.x5w"));

    AddShare(before, bert->Id, 15);
    Await(UnplanOrderItem(before));
    EXPECT_TRUE(All<I>().empty());
    // Unplanning gives back 120 minutes, twice the part's 60, and not the 75 that part and share
    // add up to.
    EXPECT_EQ(Stored<O>(before->OrderId)->TimeDistributed, 80);
}

// The child is found through ChildOrderNumber, which matches the OrderNumber of the other order.
// Its item goes together with the main item, and the child order is open again and no longer
// scheduled.
TEST_F(Operations, DeletingAMainItemClearsItsTeamAndItsChild)
{
    const auto previous = Plan(AddOrder(25, 60));
    const auto child = AddOrder(25, 30, {{&O::OrderNumber, "K"}, {&O::Scheduled, true}});
    const auto order = AddOrder(25, 60, {{&O::ChildOrderNumber, "K"}});
    const auto item = Plan(order);
    const auto share = AddShare(item, bert->Id, 60);
    Plan(child);

    const Deletion deletion = Await(DeleteCurrentOrderItem(item, prompts));
    EXPECT_THAT(deletion.employeeIds, ElementsAre(anna->Id, bert->Id));
    // The share was marked too, and has gone already.
    EXPECT_EQ(Await(DeleteCurrentOrderItem(share, prompts)).outcome, Deletion::Deleted);

    EXPECT_EQ(All<I>().size(), 1u);
    // Item, share and child item leave one tombstone each. Deleting the share again afterwards
    // adds neither a tombstone nor a history row.
    EXPECT_EQ(Tombstones(), 3u);
    EXPECT_FALSE(Stored(previous)->SupressHomeRide);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(order)->StartDateTime, NoStartDate);
    EXPECT_EQ(Stored(child)->OrderState, OrderStateId::New);
    EXPECT_FALSE(Stored(child)->Scheduled);
    EXPECT_THAT(History(), ElementsAre("NEW"));
}

TEST_F(Operations, DeletingAShareReplansTheChildOrReturnsItToNew)
{
    const auto child = AddOrder(25, 30, {{&O::OrderNumber, "K"}});
    const auto item = Plan(AddOrder(25, 60, {{&O::ChildOrderNumber, "K"}}));
    const auto share = AddShare(item, bert->Id, 60);
    const auto other = AddShare(item, bert->Id, 60);
    ASSERT_TRUE(Await(CreateChildOrders(item)));

    // With two of the team left the child can be planned again and keeps two items.
    Await(UnplanOrderItem(share));
    EXPECT_EQ(Stored(child)->OrderState, OrderStateId::Planned);
    EXPECT_EQ(All<I>(Where(&I::OrderId, child->Id)).size(), 2u);

    // The new qualification is one that anna lacks, so the next re-plan of the child fails and its
    // items are removed.
    Await(Table::SaveValues<O>(child->Id, {{&O::QualificationId, 5}}));
    Await(UnplanOrderItem(other));
    EXPECT_EQ(Stored(child)->OrderState, OrderStateId::New);
    EXPECT_TRUE(All<I>(Where(&I::OrderId, child->Id)).empty());
    // The minutes of both deleted shares end up with the main item: 3 x 60 = 180.
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 180);
}

TEST_F(Operations, ADeletionThatMustNotHappenWritesNothing)
{
    const auto released = Plan(AddOrder(25, 60));
    Await(Send2Employee(released));
    const auto item = Plan(AddOrder(25, 60));
    // Together with the older Modified on the object, this makes the item look as if a colleague
    // had saved it in the meantime.
    server.Sql("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege'");
    item->Modified = item->Modified.AddDays(-1);
    // Setting up the test wrote to the server, so those requests are cleared before the check that
    // no write follows.
    server.ClearRequests();

    EXPECT_EQ(Await(DeleteCurrentOrderItem(released, prompts)).outcome, Deletion::NotInPlannedState);
    EXPECT_EQ(Await(DeleteCurrentOrderItem(item, prompts)).outcome, Deletion::ChangedByOther);
    EXPECT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());

    server.Refuse(Command("UPDATE", "KorvaneOrders"));
    // UnplanOrderItem does not stop at the outdated item as DeleteCurrentOrderItem does; it gets
    // as far as the refused write, which must undo the deletion.
    EXPECT_THROW(Await(UnplanOrderItem(item)), WriteError);
    EXPECT_EQ(All<I>().size(), 2u);
    EXPECT_TRUE(History().isEmpty());
}

// The minutes go to the remaining team of the same main item, not to another main item of the
// order.
TEST_F(Operations, ADeletedShareHandsItsMinutesBackOnce)
{
    const auto order = AddOrder(25, 60);
    const auto otherMain = Plan(order, At(1, 8));
    const auto item = Plan(order);
    const auto staying = AddShare(item, bert->Id, 65);

    Await(UnplanOrderItem(AddShare(item, 77, 60)));
    EXPECT_EQ(StoredTimes(item), "07. 08:00-10:59");
    // The 60 + 65 + 60 = 185 minutes are split between the two who remain, and the odd minute is
    // dropped: 92 each.
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 92);
    EXPECT_EQ(Stored(staying)->SubItem_TimeNeeded, 92);
    EXPECT_EQ(Stored(staying)->TimePartsInfo, Stored(item)->TimePartsInfo);
    EXPECT_EQ(Stored(otherMain)->SubItem_TimeNeeded, 60);
    EXPECT_EQ(Stored(order)->OrderState, Planned);

    Plan(AddOrder(25, 60)); // leaves no room to grow
    Await(UnplanOrderItem(staying));
    EXPECT_EQ(StoredTimes(item), "07. 08:00-10:59");
    // The item cannot get longer, so it keeps its times, but it still takes over the minutes: 92 +
    // 92 = 184.
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 184);
}

// The team counts people, not shares: anna has the main item and a share, yet gets one child item.
TEST_F(Operations, TheChildOrderIsPlannedForTheWholeTeam)
{
    const auto child = AddOrder(37.5, 100, {{&O::OrderNumber, "K"}});
    const auto item = Plan(AddOrder(25, 60, {{&O::ChildOrderNumber, "K"}}));
    AddShare(item, bert->Id, 60);
    AddShare(item, anna->Id, 60);
    EXPECT_FALSE(Await(SplitIsAllowed(item, bert)));
    EXPECT_TRUE(Await(SplitIsAllowed(item, AddEmployee("Cem"))));

    EXPECT_TRUE(Await(CreateChildOrders(item)));
    // A repeated call replaces the child's items, so there are still two and not four.
    EXPECT_TRUE(Await(CreateChildOrders(item)));
    const auto items = All<I>(Where(&I::OrderId, child->Id));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->SubItem_TimeNeeded, 45);
    EXPECT_EQ(items[1]->EmployeeId, bert->Id);
    EXPECT_EQ(items[1]->SubItemParentOrderItemId, items[0]->Id);
    EXPECT_EQ(StoredTimes(items[1]), "07. 10:00-11:44");
    EXPECT_EQ(Stored(child)->TimeNeeded, 100);
    // The parent points at the child's new item, so that a cancellation finds it.
    EXPECT_EQ(Stored(item)->ChildOrderItemId, items[0]->Id);
    EXPECT_EQ(items[0]->ParentOrderItemId, item->Id);

    Await(Table::SaveValues<O>(child->Id, {{&O::QualificationId, 5}}));
    EXPECT_FALSE(Await(CreateChildOrders(item)));
    // If the child cannot be planned for the team, it falls back to New and does not keep its
    // earlier plan.
    EXPECT_EQ(Stored(child)->OrderState, OrderStateId::New);
}

TEST_F(Operations, AnItemThatACommandCarriesAlongAndThatFindsNoPlaceIsTold)
{
    // Each item belongs to an order that nobody can do any more, so that its re-plan is refused.
    const auto lacking = [&](const KorvaneOrderItemPtr& item) {
        // Must run before the command under test, because it both makes the re-plan fail and
        // builds the expected message from the start that the item has now.
        Await(Table::SaveValues<O>(item->OrderId, {{&O::QualificationId, 5}}));
        return QString("Der Einsatz des Auftrags %1 am %2 konnte nicht neu eingeplant werden und behält seine "
                       "bisherige Zeit.\nDem Mitarbeiter fehlt die nötige Qualifikation.")
            .arg(item->OrderId)
            .arg(item->StartDateTime.ToString(u"dd.MM.yyyy HH:mm"));
    };
    // Returns only the messages of this one command. The steps run in one transaction, and prompts
    // receives the messages.
    const auto run = [&](auto steps) {
        prompts->messages.clear();
        Await(Atomically(steps, prompts));
        return prompts->messages;
    };

    const auto moved = Plan(AddOrder(25, 60));
    const auto follower = Plan(AddOrder(37.5, 60));
    Await(moved->ReGet());
    const QString followerTimes = StoredTimes(follower);
    QString told = lacking(follower);
    EXPECT_THAT(run([&](Transaction* change) { return CalculateOrderItem(change, moved, bert, At(1, 9), false, {}); }),
                ElementsAre(told));
    EXPECT_EQ(StoredTimes(follower), followerTimes);

    // The child is on another day, and saving the parent would move it behind the parent. As the
    // re-plan is refused, it stays where it is.
    const auto parent = Plan(AddOrder(25, 60), At(2, 8));
    const auto child = Plan(AddOrder(37.5, 60), At(3, 8));
    parent->ChildOrderItemId = child->Id;
    const QString childTimes = StoredTimes(child);
    told = lacking(child);
    EXPECT_THAT(run([&](Transaction* change) { return SaveOrderItem(change, parent, {}); }), ElementsAre(told));
    EXPECT_EQ(StoredTimes(child), childTimes);

    const auto order = AddOrder(25, 60);
    Plan(order, At(4, 8));
    const auto heir = Plan(order, At(4, 14));
    const auto share = AddShare(heir, bert->Id, 60);
    const QString heirTimes = StoredTimes(heir);
    told = lacking(heir);
    EXPECT_THAT(run([&](Transaction* change) { return UnplanOrderItem(change, share, {}); }), ElementsAre(told));
    EXPECT_EQ(StoredTimes(heir), heirTimes);
    // The time span could not change, yet the minutes of the removed share are still added: 60 +
    // 60.
    EXPECT_EQ(Stored(heir)->SubItem_TimeNeeded, 120);

    // Sharing cuts the item's minutes and so needs a re-plan, which is refused here as well.
    const auto halved = Plan(AddOrder(25, 120), At(1, 8));
    told = lacking(halved);
    prompts->messages.clear();
    Await(ShareItem(halved, AddEmployee("Cem"), prompts));
    EXPECT_THAT(prompts->messages, ElementsAre(told));
}

// A change of duration must move only the end, even when the start already lies in the past.
TEST_F(Operations, APastItemKeepsItsStartWhenItsMinutesChange)
{
    const auto order = AddOrder(25, 75);
    const auto item = Plan(order, At(0, 8));
    ASSERT_EQ(StoredTimes(item), "07. 08:00-10:14");
    ASSERT_EQ(item->TimePartsInfo, "TimeTo:2@WorkingTime:5@TimeToHome:2");

    struct Case
    {
        LocalTime now;
        int minutes;
        QString times;
        QString parts;
    };
    // The first case looks back from a later day, the second from the afternoon of the same day.
    // Both use the same item, so the second shortens the 90 minutes left by the first: 2 + 3 + 2
    // quarters end at 09:44.
    const Case cases[] = {
        {At(3, 12), 90, "07. 08:00-10:29", "TimeTo:2@WorkingTime:6@TimeToHome:2"},
        {At(0, 13), 45, "07. 08:00-09:44", "TimeTo:2@WorkingTime:3@TimeToHome:2"},
    };
    for (const Case& expected : cases) {
        LocalTime::FixNow(expected.now);
        const auto shown = Stored(item);
        EXPECT_TRUE(Await(ChangeItemDuration(shown, expected.minutes, false, prompts)).done);
        EXPECT_EQ(StoredTimes(item), expected.times);
        EXPECT_EQ(Stored(item)->TimePartsInfo, expected.parts);
        EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, expected.minutes);
    }
    EXPECT_THAT(prompts->messages, testing::IsEmpty());
}

} // namespace korvane
