/*
 * Lets a second user delete or change a record that this board still shows, and then works on with
 * the outdated bar, panel or list entry. In the deletion tests the editor is opened first and the
 * record removed afterwards, so the editor holds something that no longer exists when it saves. In
 * the last test the change comes between the build and the click, so the bar is outdated but the
 * panel reads anew. Each test ends by comparing the screen with the store.
 */
#include "RowMenuTest.h"

#include "core/Lang.h"
#include "features/board/BoardPrompts.h"
#include "planning/operations/board/ItemCommands.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "support/Colleague.h"

namespace korvane::board {
namespace {

/// Two dispatchers on one server; this board tells what it has to say in the window's own dialogs.
class ColleaguesDeletionTest : public RowMenuTest
{
public:
    // The board of the base fixture exists by now and gets other prompts. Its messages therefore
    // have to be met with WaitForDialog and closed with AnswerMessage; they do not collect in a
    // list.
    ColleaguesDeletionTest() { board->SetPrompts(BoardPrompts::Make()); }

    void ClickBar(const KorvaneEmployeePtr& employee, int itemId)
    {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(employee->Id, itemId).center());
    }

    const Colleague admin{"admin"};
};

TEST_F(ColleaguesDeletionTest, AnAbsenceThatAColleagueDeletedIsSaidToBeGoneAndLeavesItsRow)
{
    using A = KorvaneAbsence;
    const auto absence = Add<A>(
        {{&A::EmployeeId, anna->Id}, {&A::StartDateTime, At(2, 8)}, {&A::EndDateTime, At(2, 12)}, {&A::ReasonId, 0}});
    Build();
    // An absence has no order item, so its bar is found under the item id 0.
    ClickBar(anna, 0);
    WaitForWidget("AbscenceFlyout");
    // The panel must be ready before the colleague deletes the absence, or it would not hold the
    // record that is then gone.
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));

    admin.Do([&]() -> Task<> { co_await (co_await Table::Get<A>(absence->Id))->Remove(); });
    Fill("dateTimePickerStart/time", "09:00");
    Click("btnOk");
    WaitForDialog(Lang::GetString("item_was_deleted"));
    SaveScreenshot(board, "board-absence-deleted-by-colleague");
    AnswerMessage();
    EXPECT_TRUE(Eventually([&] { return !FindVisible("AbscenceFlyout") && RowOf(anna).bars.empty(); }));
    // The refused save has not brought the absence back.
    EXPECT_TRUE(All<A>().empty());
}

TEST_F(ColleaguesDeletionTest, AReservationThatAColleagueDeletedIsSaidToBeGoneAndLeavesTheList)
{
    using R = KorvaneEmployeeReservation;
    const auto reservation = Add<R>({{&R::EmployeeId, anna->Id},
                                     {&R::StartDate, At(1, 0)},
                                     {&R::EndDate, At(2, 0)},
                                     {&R::Reason, "Messe"},
                                     {&R::ReasonColor, "Rot"}});
    Build();
    OpenMenuAt(0.5);
    ChooseMenu("reservation");
    ClickRow("ListViewReservations", "Messe");

    admin.Do([&]() -> Task<> { co_await (co_await Table::Get<R>(reservation->Id))->Remove(); });
    // Choosing a colour is enough to save the reservation: the dialog follows without a further
    // click.
    Choose("comboboxColor", "Blau");
    WaitForDialog(Lang::GetString("item_was_deleted"));
    SaveScreenshot(board, "board-reservation-deleted-by-colleague");
    AnswerMessage();
    EXPECT_TRUE(RowsOf("ListViewReservations").isEmpty());
    EXPECT_TRUE(All<R>().empty());
}

TEST_F(ColleaguesDeletionTest, AShareWhoseParentAColleagueUnplannedIsSaidToBeGoneAndTheBoardShowsNeither)
{
    const auto main = DropOn(anna, AddOrder(12.5, 120), At(1, 8));
    // The setup answers through prompts of its own, so that sharing opens no dialog over the
    // board.
    ASSERT_TRUE(Await(planning::ShareItem(main, bert, std::make_shared<ScriptedPrompts>())).done);
    const auto share = All<I>(Where(&I::IsSubItem, true)).at(0);
    Build();
    // Pulled, the share stays with its main item and says so; it opens only when clicked.
    const QPoint bar = board->View()->BarRect(bert->Id, share->Id).center();
    QTest::mousePress(board->View()->viewport(), Qt::LeftButton, {}, bar);
    QTest::mouseMove(board->View()->viewport(), bar + QPoint(60, 0));
    QTest::mouseRelease(board->View()->viewport(), Qt::LeftButton, {}, bar + QPoint(60, 0));
    WaitForDialog("Haupteinsatz");
    SaveScreenshot(board, "board-share-pulled");
    AnswerMessage();
    EXPECT_EQ(FindVisible("flyoutPlannedItem"), nullptr);
    ClickBar(bert, share->Id);
    WaitForWidget("flyoutPlannedItem");

    // Unplanning the main item takes its share with it, while the share's panel is still open
    // here.
    admin.Do([&]() -> Task<> {
        const auto done =
            co_await planning::UnplanItem(co_await Table::Get<I>(main->Id), std::make_shared<ScriptedPrompts>());
        EXPECT_TRUE(done.done);
    });
    // Read after the colleague's unplanning, so that any difference at the end could come only
    // from the failed save.
    const QStringList history = History();
    Click("save");
    WaitForDialog(Lang::GetString("item_was_deleted"));
    SaveScreenshot(board, "board-share-deleted-by-colleague");
    AnswerMessage();
    // The rows of both employees must be loaded again, not just the row of the share that was
    // open.
    EXPECT_TRUE(Eventually(
        [&] { return !FindVisible("flyoutPlannedItem") && ItemIdsOn(anna).empty() && ItemIdsOn(bert).empty(); }));
    EXPECT_TRUE(All<I>().empty());
    EXPECT_EQ(History(), history);
}

TEST_F(ColleaguesDeletionTest, AnItemThatAColleagueChangedIsShownAsStoredAndOffersNothingUntilOpenedAgain)
{
    // The settings offer the duration in every state, and so also beside the warning.
    Await(Table::SaveValues<KorvaneSettings>(1, {{&KorvaneSettings::AllowOrderEndModifying, true}}));
    Generell::KorvaneSettings->AllowOrderEndModifying = true; // the board has read its settings already
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    // Changed after the build, so the bar is still drawn for 08:00 when it is clicked.
    admin.Change<I>(item->Id, {{&I::StartDateTime, At(0, 10)}, {&I::EndDateTime, At(0, 10, 59)}});

    ClickBar(anna, item->Id);
    QWidget* panel = WaitForWidget("flyoutPlannedItem");
    EXPECT_TRUE(Eventually([&] { return VisibleText(panel).contains(Lang::GetString("changed_warning")); }));
    // The panel shows the item as it read it on opening, from 10:00, and not the one the bar was
    // drawn with.
    EXPECT_EQ(qobject_cast<PlannedItemPanel*>(panel)->Item()->StartDateTime, At(0, 10));
    // Both controls must be visible yet disabled; a control that is missing or hidden fails as
    // well.
    for (const char* name : {"save", "TimeNeededInput"}) {
        const auto* input = panel->findChild<QWidget*>(name);
        EXPECT_TRUE(input && input->isVisibleTo(panel) && !input->isEnabled()) << name;
    }
    // The bar follows what is stored.
    EXPECT_TRUE(Eventually([&] {
        // The size is tested first because front() must not be called on an empty row.
        const auto& bars = RowOf(anna).bars;
        return bars.size() == 1 && bars.front().item->StartDateTime == At(0, 10);
    }));
    SaveScreenshot(board, "board-item-changed-by-colleague");
    Press(Qt::Key_Escape);
    Settle();

    // Opened again, it is the item as stored, and saves.
    ClickBar(anna, item->Id);
    panel = WaitForWidget("flyoutPlannedItem");
    EXPECT_FALSE(VisibleText(panel).contains(Lang::GetString("changed_warning")));
    // The input takes hours and minutes, so 1:30 is stored as 60 + 30 = 90 minutes.
    Fill("TimeNeededInput", "1:30");
    Click("save");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 90);
    // The new duration leaves the colleague's start as it was.
    EXPECT_EQ(Stored(item)->StartDateTime, At(0, 10));
}

} // namespace
} // namespace korvane::board
