/*
 * Runs the board commands while the server refuses one of their writes: the first, then on the
 * next pass the second, and so on until a command gets through. The commands are lambdas in the
 * tables Cases and Steps, and each gets the fixture with its prepared plan. Commands of the first
 * table must leave the plan exactly as it was when they fail. Those of the second work on one
 * order after the other, so they may stop halfway but must leave each order whole. The last test
 * refuses the undoing as well.
 */
#include "planning/operations/SharedItems.h"
#include "planning/operations/board/ItemCommands.h"
#include "planning/operations/board/ItemSharing.h"
#include "planning/operations/board/MarkedItems.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "planning/operations/board/NewOrder.h"
#include "planning/operations/board/RowFills.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "support/BoardCommandTest.h"

namespace korvane {
namespace {

using namespace planning;

// Declared ahead because Case takes the fixture in its function, while the fixture needs Case as
// its parameter type.
class RefusedWrites;

struct Case
{
    const char* name;
    std::function<PlanResult(RefusedWrites&)> run;
};

/// On Monday Anna does a first order, then one that she shares with Bert, then that one's child.
class RefusedWrites : public BoardCommandTest, public testing::WithParamInterface<Case>
{
public:
    void SetUp() override
    {
        first = DropOn(anna, AddOrder(12.5, 30), At(0, 8));
        Await(DropOrder({parent->Id, anna, At(0, 12), true}, prompts));
        // AddShare works within a transaction that its caller opens, hence the wrapping in
        // Atomically.
        Await(Atomically([&](Transaction* change) { return AddShare(change, ItemOf(parent), bert->Id); }));
    }

    /// All that the server has of the plan. Ids are left out, since an item that was put back has a new one.
    QStringList Plan()
    {
        // Links between items are written as order and employee of the item they point to, for the
        // same reason that ids are left out: a link to an item that was put back must still
        // compare equal.
        QString links;
        for (const char* link : {"Previous", "Following", "Parent", "Child", "SubItemParent"}) {
            links += QString(", (SELECT l.OrderId || '/' || l.EmployeeId FROM KorvaneOrderItem l "
                             "WHERE l.Id = i.%1OrderItemId)")
                         .arg(link);
        }
        QStringList rows;
        for (const QString& query : QStringList{
                 "SELECT OrderId, EmployeeId, StartDateTime, EndDateTime, SubItem_TimeNeeded, TimePartsInfo, "
                 "SupressHomeRide, OrderItemState, IsSubItem" +
                     links + " FROM KorvaneOrderItem i",
                 "SELECT Id, OrderState, StartDateTime, TimeNeeded, TimeDistributed, Scheduled FROM KorvaneOrders",
                 "SELECT count(*) FROM KorvaneOrderItem2Delete", "SELECT count(*) FROM KorvaneOrdersHistory"}) {
            for (const QStringList& row : server.Sql(query))
                rows << row.join(u'|');
        }
        // The queries have no order, and rows that were deleted and put back may come in another
        // place, so only sorting makes two snapshots comparable.
        rows.sort();
        return rows;
    }

    KorvaneOrderItemPtr Share() const { return All<I>(Where(&I::IsSubItem, true)).at(0); }

    KorvaneOrderItemPtr first;
    // These orders are stored while the fixture is constructed, thus before SetUp drops the
    // parent. Parent and child are tied by their numbers alone, E and K here and K2 for the open
    // pair, so planning open takes in a second order and more writes to refuse.
    KorvaneOrdersPtr child = AddOrder(37.5, 60, {{&O::OrderNumber, "K"}, {&O::ParentOrderNumber, "E"}});
    KorvaneOrdersPtr parent = AddOrder(25, 60, {{&O::OrderNumber, "E"}, {&O::ChildOrderNumber, "K"}});
    KorvaneOrdersPtr openChild = AddOrder(25, 30, {{&O::OrderNumber, "K2"}});
    KorvaneOrdersPtr open = AddOrder(25, 60, {{&O::ChildOrderNumber, "K2"}});
    KorvaneCustomerPtr customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Kunde"}});
};

// The names of the test cases come from this through PrintToStringParamName, so a name may hold
// only letters, digits and underscores and must be unique within its table.
void PrintTo(const Case& command, std::ostream* out)
{
    *out << command.name;
}

using T = RefusedWrites;
// The items are looked up inside the lambdas and not kept from SetUp, since after a failed pass an
// item may have been put back under a new id.
const Case Cases[] = {
    {"Drop", [](T& t) { return Await(DropOrder({t.open->Id, t.anna, T::At(0, 15), true}, t.prompts)); }},
    {"Emergency", [](T& t) { return Await(DropOrder({t.open->Id, t.bert, T::At(1, 9), false, true}, t.prompts)); }},
    {"Part", [](T& t) { return Await(PlanOrderPart({t.open->Id, t.anna, T::At(0, 13)}, 30, t.prompts)); }},
    {"Several", [](T& t) { return Await(AutoPlanOrders({t.open->Id}, {t.anna, t.bert}, T::Monday, 5)); }},
    {"NewOnRow",
     [](T& t) {
         return Await(CreateOrderOnRow(
             {.employee = t.bert, .customerId = t.customer->Id, .start = T::At(2, 9), .timeNeeded = 90}, t.prompts));
     }},
    {"Move", [](T& t) { return Await(MoveOrderItem(T::ItemOf(t.parent), t.anna, T::At(1, 9), false, t.prompts)); }},
    {"Share", [](T& t) { return Await(ShareItem(t.first, t.bert, t.prompts)); }},
    {"Duration", [](T& t) { return Await(ChangeItemDuration(T::ItemOf(t.parent), 30, false, t.prompts)); }},
    {"Release", [](T& t) { return Await(ReleaseItem(T::ItemOf(t.parent), t.prompts)); }},
    {"Unplan", [](T& t) { return Await(UnplanItem(T::ItemOf(t.parent), t.prompts)); }},
    {"UnplanShare", [](T& t) { return Await(UnplanItem(t.Share(), t.prompts)); }},
    {"NearestOrderAsTeam",
     [](T& t) {
         EmployeeIds rows;
         const NearestOrderChoice choice{
             .employee = t.anna, .orderId = t.open->Id, .start = T::At(1, 8), .team = {t.bert}};
         const bool placed = Await(PlaceNearestOrder(choice, t.prompts, &rows)) != nullptr;
         return PlanResult{placed, rows};
     }},
    {"Cancel", [](T& t) { return Await(CancelItem(T::ItemOf(t.parent), t.prompts)); }},
    {"TakeBackAndUnplan", [](T& t) { return Await(TakeBackAndUnplanItem(T::ItemOf(t.parent), t.prompts)); }},
    {"Route",
     [](T& t) {
         const int before = T::ItemOf(t.parent)->Id;
         return Await(PlanRoute(
             {.employee = t.anna, .orders = {t.open}, .start = T::At(1, 8), .previousItemId = before}, t.prompts));
     }},
    {"ReviewedTourAsTeam",
     [](T& t) {
         // PlanTour stores the order at the times set in the object, so they have to be there
         // before the call.
         t.open->PlanningStart = T::At(1, 8);
         t.open->PlanningEnd = T::At(1, 8, 59);
         return Await(PlanTour(t.anna, {t.open}, {t.bert}, true, t.prompts));
     }},
    {"BestOrderAsTeam",
     [](T& t) {
         // Made anew on each pass, because PlaceBestOrder notes in it which orders it has given
         // up. With a kept one, the order refused before could stay excluded.
         BestOrderFill fill{.employee = t.anna, .start = T::At(1, 8), .stop = T::At(1, 16), .team = {t.bert}};
         EmployeeIds rows;
         const bool placed = Await(PlaceBestOrder(&fill, t.open, t.prompts, &rows)) != nullptr;
         return PlanResult{placed, rows};
     }},
};

} // namespace

TEST_P(RefusedWrites, WhicheverWriteIsRefusedThePlanStaysAsItWas)
{
    const QStringList before = Plan();
    ASSERT_EQ(MisplannedOrders(server), QStringList());
    const ReportedErrors reported;
    // Has no upper bound of its own. It ends when a pass comes through, or by a failing ASSERT.
    // Nothing is restored between the passes, as each failed one has just been shown to leave the
    // plan unchanged.
    for (int refused = 1;; ++refused) {
        // Lifts the refusal of the last pass, and the cleared requests make the count of writes
        // start at one again.
        server.Behave();
        server.ClearRequests();
        server.Refuse(Nth(refused, AnyWrite()));
        try {
            ASSERT_TRUE(GetParam().run(*this).done);
        } catch (const WriteError&) {
            ASSERT_EQ(Plan(), before) << "write " << refused;
            ASSERT_EQ(MisplannedOrders(server), QStringList()) << "write " << refused;
            continue;
        }

        // Only the history comes after the plan, and a line that is missing there is told of too.
        const auto writes = server.Requests(AnyWrite());
        // With five writes, the last for the history, passes one to four throw and the fifth
        // finishes with one message. If the history were not among them, the sixth pass would meet
        // no refusal, count five writes and report nothing.
        EXPECT_EQ(reported.messages.size(), writes.size() < refused ? 0 : 1);
        EXPECT_TRUE(writes.size() < refused || writes[refused - 1].table == u"KorvaneOrdersHistory");
        EXPECT_NE(Plan(), before);
        EXPECT_EQ(MisplannedOrders(server), QStringList());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedWrites, testing::ValuesIn(Cases), testing::PrintToStringParamName());

namespace {

/// Commands that change one order after the other, so that a refusal ends them with the orders before it changed.
class RefusedSteps : public RefusedWrites
{
public:
    // Just these tables are put back between the passes, so a step that changes another one needs
    // it added here.
    static constexpr const char* Tables[] = {"KorvaneOrders", "KorvaneOrderItem", "KorvaneOrderItem2Delete",
                                             "KorvaneOrdersHistory"};

    void Keep()
    {
        // A table made this way has the rows but not the keys and constraints of its source. That
        // is why Restore refills the real tables and does not swap in the copies.
        for (const char* table : Tables)
            server.Sql(QString("CREATE TABLE Kept%1 AS SELECT * FROM %1").arg(table));
    }

    void Restore()
    {
        for (const char* table : Tables) {
            server.Sql(QString("DELETE FROM %1").arg(table));
            server.Sql(QString("INSERT INTO %1 SELECT * FROM Kept%1").arg(table));
        }
    }
};

const Case Steps[] = {
    {"DeleteMarked",
     [](T& t) { return Await(DeleteMarkedItems({t.first, T::ItemOf(t.parent), t.Share()}, t.prompts)); }},
    {"ReleaseMarked", [](T& t) { return Await(ReleaseMarkedItems({t.first, T::ItemOf(t.parent)}, t.prompts)); }},
    {"ReleaseAndCancel",
     [](T& t) {
         Await(ReleaseItem(T::ItemOf(t.parent), t.prompts));
         return Await(CancelItem(T::ItemOf(t.parent), t.prompts));
     }},
    {"ReleaseAndTakeBack",
     [](T& t) {
         Await(ReleaseItem(T::ItemOf(t.parent), t.prompts));
         return Await(TakeBackAndUnplanItem(T::ItemOf(t.parent), t.prompts));
     }},
    {"FillWithBestOrders",
     [](T& t) {
         // The search for the best orders passes over orders without a verified position, so
         // without this the fill would find nothing to plan and nothing could be refused.
         t.server.Sql("UPDATE KorvaneOrders SET GeoVerified = 1");
         return Await(FillWithBestOrders({.employee = t.bert, .start = T::At(2, 8), .stop = T::At(2, 16)}, t.prompts));
     }},
};

} // namespace

TEST_P(RefusedSteps, WhicheverWriteIsRefusedEachOrderIsLeftWholeAndTheUserIsTold)
{
    Keep();
    ReportedErrors reported;
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE(testing::Message() << "write " << refused);
        // Needed here, unlike in the test above, since a refusal may leave the orders before it
        // changed. Each pass then starts from the same plan, and its writes come in the same
        // sequence.
        Restore();
        server.Behave();
        server.ClearRequests();
        server.Refuse(Nth(refused, AnyWrite()));
        bool threw = false;
        try {
            EXPECT_TRUE(GetParam().run(*this).done);
        } catch (const WriteError&) {
            threw = true;
        }
        EXPECT_EQ(MisplannedOrders(server), QStringList());
        // Fewer writes than the number to refuse means that nothing was refused, so the command
        // has to end without an error.
        if (server.Requests(AnyWrite()).size() < refused) {
            EXPECT_FALSE(threw);
            break;
        }
        // Either way of telling will do: an error that reaches the caller or a reported message.
        // The messages are cleared afterwards, so that one of this pass cannot stand in for a
        // silent next one.
        EXPECT_TRUE(threw || !reported.messages.isEmpty());
        reported.messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedSteps, testing::ValuesIn(Steps), testing::PrintToStringParamName());

TEST_F(BoardCommandTest, AChangeThatCannotBeUndoneIsNamedAsSuch)
{
    const auto order = AddOrder(25, 60);
    // Inserts still go through, so the item is stored before the update of the order fails. The
    // DELETE that would take the item back is refused too, and the error must then say that the
    // change was made in part.
    server.Refuse(Command("UPDATE"));
    server.Refuse(Command("DELETE"));
    EXPECT_THAT([&] { DropOn(anna, order, At(0, 8)); },
                testing::ThrowsMessage<WriteError>(testing::HasSubstr("nur zum Teil")));
}

} // namespace korvane
