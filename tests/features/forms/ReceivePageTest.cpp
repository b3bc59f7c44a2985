/*
 * Tests the page that lists receipts with failed outputs, against the data the window tests start
 * with. The first test repeats an output, then edits one receipt, selects another and discards,
 * comparing the list with a snapshot taken in between. The second searches for something absent
 * and checks the wording of the empty list.
 */
#include "store/tables/forms/KorvaneReceive.h"
#include "support/WindowTest.h"
#include "ui/EmptyState.h"

namespace korvane {

namespace {

using R = KorvaneReceive;

TEST_F(WindowTest, AFailedPrintIsRepeatedAndADiscardRestoresTheReceiptShown)
{
    const auto failed = All<R>(Where(&R::State_Print, -1));
    ASSERT_GE(failed.size(), 1);
    client.Open("ReceivePage");
    const QStringList rows = RowsOf("listview");
    ASSERT_FALSE(rows.isEmpty());
    // A receipt that failed twice is listed once.
    const auto twice = All<R>(Where(&R::State_Email3, -1));
    for (const auto& receipt : twice)
        EXPECT_EQ(std::ranges::count_if(All<R>(), [&](const auto& r) { return r->KorId == receipt->KorId; }), 1);

    // When no row matches, the difference equals rows.size(), and the assertion below stops the
    // test before rows[row] would read past the end.
    const int row = int(
        std::ranges::find_if(rows, [](const QString& line) { return line.contains("fehlgeschlagen"); }) - rows.begin());
    ASSERT_LT(row, rows.size());
    ClickRow("listview", rows[row].section(" | ", 0, 1));
    Choose("ComboBoxAction", "Druck wiederholen");
    Click("btnApply");
    Settle();
    SaveScreenshot(client.shell.get(), "receipts");
    // Columns count from 0, and column 3 is the print output. The row found may have failed in
    // another output only; the number of failed prints then stays as it was instead of dropping by
    // one.
    const bool printFailed = rows[row].section(" | ", 3, 3) == u"fehlgeschlagen";
    EXPECT_EQ(All<R>(Where(&R::State_Print, -1)).size(), failed.size() - (printFailed ? 1 : 0));
    EXPECT_EQ(All<R>(Where(&R::State_Print, 0)).size(), 1);
    // Taken after the repeat, so that the comparison after the discard covers the edit alone.
    const QStringList applied = RowsOf("listview");

    // The shown receipt is edited, another row is selected, and the edit is discarded.
    DoubleClickRow("listview", rows.first().section(" | ", 1, 1));
    Settle();
    const QString shownNumber = TextOf("detailGrid/orderText");
    Type("Email1_subject", "geändert");
    ClickRow("listview", rows.last().section(" | ", 1, 1));
    Click("ButtonCancel");
    Settle();
    EXPECT_EQ(RowsOf("listview"), applied);
    EXPECT_FALSE(shownNumber.isEmpty());
    EXPECT_TRUE(All<R>(Where(&R::Email1_subject, "geändert")).empty());
}

// A search that finds none of the failed receipts says so, and does not claim that all went through.
TEST_F(WindowTest, ASearchThatFindsNoReceiptSaysSo)
{
    client.Open("ReceivePage");
    ASSERT_FALSE(RowsOf("listview").isEmpty());
    const auto* empty = Find("listview")->findChild<EmptyState*>();
    ASSERT_TRUE(empty);
    Type("AutoSuggestFind", "xyz");
    Press(Qt::Key_Return);
    SettleWidgets();
    EXPECT_TRUE(RowsOf("listview").isEmpty());
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->Text(), "Keine Treffer");
    EXPECT_EQ(empty->Hint(), "Für „xyz“ wurde nichts gefunden.");
    SaveScreenshot(client.shell.get(), "receipts-nothing-found");

    // Clearing the field brings the rows back without the Return key, and the text goes back from
    // the search wording to the general one.
    Fill("AutoSuggestFind", "");
    SettleWidgets();
    EXPECT_FALSE(RowsOf("listview").isEmpty());
    EXPECT_EQ(empty->Text(), "Keine fehlgeschlagenen Ausgaben");
}

} // namespace

} // namespace korvane
