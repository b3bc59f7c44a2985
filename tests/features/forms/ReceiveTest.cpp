/*
 * Tests the receipt page on two receipts whose orders and times are known. The constructor adds
 * the orders, sets the receipts' times and only then navigates to the page, so its first read
 * finds everything in place. The tests then repeat refused outputs, compare the text for each
 * output state, and discard an edit while another receipt is selected.
 */
#include "features/forms/ReceivePage.h"
#include "store/tables/forms/KorvaneReceive.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

namespace korvane {

namespace {

using R = KorvaneReceive;

struct ReceiveTest : StoreTest
{
    ReceiveTest()
    {
        // A receipt finds its order through the file name without regard to case or extension: k1
        // belongs to K1.X5W and so to A-1.
        Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-1"}, {&KorvaneOrders::KorFileName, "K1.X5W"}});
        Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-2"}, {&KorvaneOrders::KorFileName, "K2.X5W"}});
        // Fixed times an hour apart settle the order of the list, newest first: k2 with A-2 comes
        // before k1 with A-1.
        server.Sql("UPDATE KorvaneReceive SET Created = '2026-05-04 09:00:00' WHERE KorId = 'k1'");
        server.Sql("UPDATE KorvaneReceive SET Created = '2026-05-04 10:00:00' WHERE KorId = 'k2'");
        page = new ReceivePage;
        window.emplace(page);
        page->OnNavigatedTo(0);
        Settle();
    }

    // Member initializers run before the constructor's body, so both receipts exist when the
    // UPDATE statements there look for them.
    KorvaneReceivePtr first = Add<R>({{&R::KorId, "k1"}, {&R::State_Print, -1}, {&R::State_DMS, -1}});
    KorvaneReceivePtr second = Add<R>({{&R::KorId, "k2"}, {&R::State_Print, -1}});
    ReceivePage* page;
    std::optional<TestWindow> window;
};

TEST_F(ReceiveTest, AReceiptIsListedOnceWithItsOrderAndARefusedRepeatIsNotShownAsDone)
{
    const QStringList rows = RowsOf("listview");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains("A-2")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("A-1"));

    ClickRow("listview", "A-2");
    ClickRow("listview", "A-1", Qt::ControlModifier);
    Choose("ComboBoxAction", "Druck wiederholen");
    // One refused write must leave both rows shown as failed, with a single message for the user.
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneReceive")));
    {
        ReportedErrors errors;
        Click("btnApply");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1);
    }
    for (const QString& row : RowsOf("listview"))
        EXPECT_TRUE(row.section(" | ", 3, 3) == u"fehlgeschlagen") << row.toStdString();

    // Nothing is selected anew: the selection and the chosen action have to outlast the refusal
    // for this second click to repeat both prints.
    Click("btnApply");
    Settle();
    EXPECT_EQ(Stored(first)->State_Print, 0);
    EXPECT_EQ(Stored(second)->State_Print, 0);
}

TEST_F(ReceiveTest, EachOutputShowsWhetherItFailedIsDoneOrStillWaits)
{
    // No order carries this receipt's file name, so its row is the one without an order number.
    Add<R>({{&R::KorId, "k3"},
            {&R::State_Print, -1},
            {&R::State_Print_Internal, 1},
            {&R::State_Email1, 2},
            {&R::State_Email2, 0},
            {&R::State_Email3, 3},
            {&R::State_DMS, 1}});
    Click("btnRefresh");
    Settle();
    const QStringList rows = RowsOf("listview");
    const auto row = std::ranges::find_if(rows, [](const QString& line) { return !line.contains("A-"); });
    ASSERT_NE(row, rows.end());
    // From column 3 on, the outputs follow in the order set above: -1 is failed, 1 done, 2 done by
    // hand, while 0 and 3 both count as waiting.
    EXPECT_EQ(row->section(" | ", 3), "fehlgeschlagen | erledigt | manuell erledigt | wartet | wartet | erledigt");
}

TEST_F(ReceiveTest, DiscardingRestoresTheReceiptShownAndNotTheSelectedOne)
{
    DoubleClickRow("listview", "A-1");
    Settle();
    Type("Email1_subject", "geändert");
    // A single click moves the selection but leaves the detail on A-1, which is the receipt that
    // the discard has to restore.
    ClickRow("listview", "A-2");
    Click("ButtonCancel");
    Settle();
    const QStringList rows = RowsOf("listview");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains("A-2"));
    EXPECT_TRUE(rows[1].contains("A-1")) << "the number stays after the receipt has been read again";
    EXPECT_TRUE(All<R>(Where(&R::Email1_subject, "geändert")).empty());
}

} // namespace

} // namespace korvane
