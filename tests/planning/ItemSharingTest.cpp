/*
 * The tests plan an order for one employee, split the item with ShareItem or give it a fixed date,
 * and check the minutes, ends and messages that result. They compare rows read back through Stored
 * and All, because an item pointer obtained before a command need not show what that command
 * wrote. Later commands are given Stored(item) for the same reason. Refusals show in the returned
 * result and, where the wording matters, in prompts->messages.
 */
#include "planning/operations/board/ItemSharing.h"
#include "planning/operations/board/ItemCommands.h"
#include "support/BoardCommandTest.h"
#include "support/Colleague.h"

namespace korvane {

using namespace planning;
using testing::ElementsAre;

class ItemSharingTest : public BoardCommandTest
{
public:
    /// The minutes of every item of the order, main item first.
    std::vector<int> Minutes(const KorvaneOrdersPtr& order)
    {
        std::vector<int> minutes;
        for (const auto& item : All<I>(Where(&I::OrderId, order->Id), "Id"))
            minutes.push_back(item->SubItem_TimeNeeded);
        return minutes;
    }

    // Added while the fixture is constructed, so before SetUp runs. A third employee is needed to
    // split 120 minutes into three times 40.
    KorvaneEmployeePtr carl = AddEmployee("Carl");
};

TEST_F(ItemSharingTest, ASharedItemAndItsDeletedShareKeepTheMinutes)
{
    const auto order = AddOrder(12.5, 120);
    const auto item = DropOn(anna, order, At(0, 8));
    // Copied before sharing, because the end is expected to move earlier once half of the minutes
    // go to bert.
    const LocalTime alone = Stored(item)->EndDateTime;

    const PlanResult shared = Await(ShareItem(item, bert, prompts));
    ASSERT_TRUE(shared.done) << prompts->messages.join("\n").toStdString();
    EXPECT_EQ(shared.employeeIds, (EmployeeIds{anna->Id, bert->Id}));
    EXPECT_THAT(Minutes(order), ElementsAre(60, 60));
    const auto share = All<I>(Where(&I::IsSubItem, true)).at(0);
    EXPECT_EQ(share->EmployeeId, bert->Id);
    EXPECT_LT(Stored(item)->EndDateTime, alone);
    EXPECT_EQ(share->EndDateTime, Stored(item)->EndDateTime);

    // A second share: the end follows the minutes that the item keeps after balancing.
    const LocalTime halved = Stored(item)->EndDateTime;
    ASSERT_TRUE(Await(ShareItem(Stored(item), carl, prompts)).done);
    EXPECT_THAT(Minutes(order), ElementsAre(40, 40, 40));
    EXPECT_LT(Stored(item)->EndDateTime, halved);
    for (const auto& each : All<I>(Where(&I::IsSubItem, true)))
        EXPECT_EQ(each->EndDateTime, Stored(item)->EndDateTime);

    // Removing one of three shares frees 40 minutes. Only the total of 120 is checked, so how the
    // two remaining items divide them is left open.
    ASSERT_TRUE(Await(UnplanItem(Stored(share), prompts)).done);
    int total = 0;
    for (const int minutes : Minutes(order))
        total += minutes;
    EXPECT_EQ(total, 120) << testing::PrintToString(Minutes(order));
    EXPECT_EQ(Stored(order)->TimeNeeded, 120);
}

TEST_F(ItemSharingTest, AnEmergencyItemSharesItsSpanOnTheClock)
{
    // 90 minutes halve to 45; 15 halve to 7.5, which rounds to the even 8.
    for (const auto& [span, half] : {std::pair{90, 45}, std::pair{15, 8}}) {
        const auto order = AddOrder(12.5, span);
        const auto item = DropOn(anna, order, At(0, 8));
        // Replaces the times that DropOn chose, so that start and end lie exactly `span` minutes
        // apart on the clock.
        Await(item->SaveValues({{&I::PlannedAsEmergency, true},
                                {&I::StartDateTime, At(0, 8)},
                                {&I::EndDateTime, At(0, 8).AddMinutes(span)}}));
        ASSERT_TRUE(Await(ShareItem(Stored(item), bert, prompts)).done);
        // Both halves are rounded alike, so 15 minutes become 8 and 8, one more than before the
        // split.
        EXPECT_THAT(Minutes(order), ElementsAre(half, half)) << span;
        EXPECT_EQ(Stored(item)->EndDateTime, At(0, 8).AddMinutes(half));
        const auto share = All<I>(Where(&I::OrderId, order->Id).And(&I::IsSubItem, true)).at(0);
        EXPECT_EQ(share->StartDateTime, At(0, 8));
        EXPECT_EQ(share->EndDateTime, At(0, 8).AddMinutes(half));
        // The share goes before its main item, and both go so that the next span can be dropped at
        // the same hour.
        Await(UnplanItem(Stored(share), prompts));
        Await(UnplanItem(Stored(item), prompts));
    }
}

TEST_F(ItemSharingTest, SharingWithTheHolderOrTwiceIsRefused)
{
    const auto item = DropOn(anna, AddOrder(12.5, 120), At(0, 8));
    EXPECT_FALSE(Await(ShareItem(item, anna, prompts)).done);
    ASSERT_TRUE(Await(ShareItem(item, bert, prompts)).done);
    EXPECT_FALSE(Await(ShareItem(Stored(item), bert, prompts)).done);
    // ElementsAre wants exactly these two in this order, so the successful share between the
    // refusals must add no message.
    EXPECT_THAT(prompts->messages, ElementsAre("Teilung mit dem Inhaber des Auftrages ist nicht erlaubt!",
                                               "Teilung mit " + bert->FullName() + " ist nicht erlaubt!"));
    EXPECT_EQ(All<I>().size(), 2);
}

TEST_F(ItemSharingTest, AFixedDateIsTheItemsStartAndCanBeRemoved)
{
    const auto order = AddOrder(12.5, 60);
    const auto item = DropOn(anna, order, At(0, 8));
    const auto fixed = Await(SetFixedDate(item, true, prompts));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(Stored(order)->DueDate, Stored(item)->StartDateTime);
    EXPECT_EQ(FixedDateMessage(*fixed), "Fixtermin auf 07.01.2030 gesetzt");
    const auto removed = Await(SetFixedDate(item, false, prompts));
    // The first of January 2000 stands for an order without a due date.
    EXPECT_EQ(Stored(order)->DueDate, LocalTime(2000, 1, 1));
    EXPECT_EQ(FixedDateMessage(*removed), "Fixtermin gelöscht");

    // Offered while the order was planned, and a colleague has released it since: nothing is written.
    const auto shown = Stored(item);
    // The order is attached as it was read before the colleague's change, so the command starts
    // from outdated data and has to notice the difference itself.
    shown->Order = Stored(order);
    Colleague("admin").Change<O>(order->Id, {{&O::OrderState, Released}});
    prompts->messages.clear();
    EXPECT_FALSE(Await(SetFixedDate(shown, true, prompts)));
    EXPECT_THAT(prompts->messages.join("\n").toStdString(), testing::HasSubstr("anderen Benutzer"));
    EXPECT_EQ(Stored(order)->DueDate, LocalTime(2000, 1, 1));

    // The row is gone while the test still holds the item, and the due date must stay as it was.
    server.Sql(QString("DELETE FROM KorvaneOrderItem WHERE Id = %1").arg(item->Id));
    EXPECT_FALSE(Await(SetFixedDate(item, true, prompts)));
    EXPECT_EQ(Stored(order)->DueDate, LocalTime(2000, 1, 1));
}

} // namespace korvane
