/*
 * Carries out a dispatcher's actions on the board through drops, buttons, menus and dialogs, then
 * checks what the server has stored and, in most tests, what the board shows. Where bars have to
 * be there beforehand, a test stores them first and calls Build, so that the board reads them.
 * Some tests hold a request to look at the state in between, or refuse a write to see how the
 * board copes with a job done by half. Settle lets the work that follows an action finish before
 * the test goes on.
 */
#include "BoardTest.h"

#include "core/Lang.h"
#include "support/Colleague.h"

namespace korvane::board {
namespace {

TEST_F(BoardTest, BarsShowTheirDistanceFromTheBoardsCustomerInFixedBands)
{
    // The same customers in the company's default bands: green, yellow, red.
    std::vector<int> ids;
    for (const double km : {40.0, 90.0, 250.0}) {
        // The size of ids is 0, 1 and 2 in turn, so each order lands on a day of its own and no
        // two bars share a time.
        const auto item = DropOn(anna, AddOrder(12.5, 60), At(int(ids.size()), 8));
        // Moves the order's customer north by the wanted distance, at 111.25 km to a degree of
        // latitude: 90 km give 51 + 0.808989, written as 51.808989.
        server.Sql(QString("UPDATE KorvaneOrders SET CustomerLat = %1 WHERE Id = %2")
                       .arg(51 + km / 111.25, 0, 'f', 6)
                       .arg(item->OrderId));
        ids.push_back(item->Id);
    }
    using C = KorvaneCustomer;
    // The point from which the distances count; its latitude of 51.0 is the same 51 that the
    // orders were moved away from.
    board->SetCustomer(Add<C>({{&C::Name, "Kunde"}, {&C::Lat, 51.0}, {&C::Lng, 7.0}}));
    Build();
    // Keyed by item id, so that the comparison does not depend on the order of the bars in the
    // row.
    std::map<int, QColor> fills;
    for (const Bar& bar : RowOf(anna).bars)
        fills[bar.ItemId()] = bar.Fill();
    EXPECT_EQ(fills, (std::map<int, QColor>{{ids[0], QColor(0x00, 0x80, 0x00)},
                                            {ids[1], QColor(0xFF, 0xFF, 0x00)},
                                            {ids[2], QColor(0xFF, 0xA5, 0x00)}}));
}

TEST_F(BoardTest, AnOrderIsPlannedInParts)
{
    settings->DistributionDialog = true;
    // The board has read the server's settings row, which this database lacks.
    Generell::KorvaneSettings = settings;
    // Anna lacks the qualification at first: the part does not fit, which is reported, closes the panel and writes
    // nothing.
    const auto order = AddOrder(12.5, 120, {{&KorvaneOrders::QualificationId, 5}});
    // Emitting the view's signal stands in for dragging the order onto Anna's row at eight o'clock
    // on the first day.
    emit board->View()->OrdersDropped({order->Id}, false, anna->Id, At(0, 8));
    WaitForWidget("DistributeSplitOrder");
    Fill("timetextboxSplitTime", "1:00");
    // Emptied right before the click, so that the check for writes below sees only what this OK
    // has sent.
    server.ClearRequests();
    Click("btnOK");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("DistributeSplitOrder"); }));
    // The reason is the one that the engine found for the part.
    EXPECT_TRUE(prompts->messages.join("\n").contains(
        "konnte nicht eingeplant werden.\nDem Mitarbeiter fehlt die nötige Qualifikation."))
        << prompts->messages.join("\n").toStdString();
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    Settle();

    // With the requirement gone, the same drop and the same hour now go through, so the
    // qualification alone made the difference.
    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::QualificationId, 0}}));
    emit board->View()->OrdersDropped({order->Id}, false, anna->Id, At(0, 8));
    WaitForWidget("DistributeSplitOrder");
    EXPECT_EQ(TextOf("DistributeSplitOrder/textblockStart"), FormatTimeStamp(At(0, 8)));
    SaveScreenshot(board, "board-split-panel");
    Fill("timetextboxSplitTime", "1:00");
    Click("btnOK");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("DistributeSplitOrder"); }));
    Settle();
    // One hour of two has been planned: the order still needs 120 minutes, 60 of them count as
    // distributed, and the item carries the 60 of its part. The order's state therefore says split
    // rather than planned.
    const auto stored = Stored(order);
    EXPECT_EQ(stored->OrderState, OrderStateId::SplitOrder);
    EXPECT_EQ(stored->TimeDistributed, 60);
    EXPECT_EQ(stored->TimeNeeded, 120);
    const auto item = ItemOf(order);
    EXPECT_TRUE(item->IsSplittedOrder);
    EXPECT_EQ(item->SubItem_TimeNeeded, 60);
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna) == std::vector{item->Id}; }));
}

TEST_F(BoardTest, SendReleasesTheMarkedBarsOrAStoredRun)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    // Shift on the name selects all of the employee's bars.
    emit board->View()->CaptionClicked(anna->Id, Qt::ShiftModifier);
    // The wait cursor shows while the release goes out, and goes with the rebuild.
    server.Hold(Command("BULKUPDATE"));
    Click("send");
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // An assertion that ends the test, since the next line reads the cursor's shape through this
    // pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    server.Release();
    EXPECT_TRUE(Eventually([&] { return Stored<KorvaneOrders>(first->OrderId)->OrderState == Released; }));
    // The server stores the release before the board hears of it and builds itself anew.
    EXPECT_TRUE(Eventually([] { return QApplication::overrideCursor() == nullptr; }));
    Settle();

    // With nothing marked, a stored run is picked and taken back.
    using S = KorvaneSimulation;
    const auto run = Add<S>({{&S::State, int(planning::RunState::Open)}, {&S::CompanyId, Generell::CompanyId}});
    const auto order = AddOrder(12.5, 60);
    const auto item = DropOn(bert, order, At(1, 8));
    // The run is tied to both rows, to the order by SimulationId and to its item by DistributedId.
    // Build comes after these writes, so that the board reads the rows with the run on them.
    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::SimulationId, run->Id}}));
    Await(Table::SaveValues<KorvaneOrderItem>(item->Id, {{&KorvaneOrderItem::DistributedId, run->Id}}));
    Build();
    // Cancelled, nothing is taken back; confirmed without a choice, the dialog stays open.
    Click("redo");
    WaitForDialog();
    Click("btnCancel");
    EXPECT_TRUE(Eventually([&] { return TopDialog() == nullptr; }));
    EXPECT_EQ(Stored(run)->State, planning::RunState::Open);
    Click("redo");
    WaitForDialog();
    // Kept from before the click: an unchanged text afterwards shows that it is still the same
    // dialog with the same content.
    const QString shown = VisibleText(TopDialog());
    Click("btnOk");
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(VisibleText(TopDialog()), shown);
    SaveScreenshot(&window, "board-stored-runs");
    ClickRow("listview", QString::number(run->Id));
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return Stored(run)->State == planning::RunState::TakenBack; }));
    // An id of 0 means that no such item is stored any more. The order itself remains and is new
    // again.
    EXPECT_EQ(Await(Table::Get<KorvaneOrderItem>(item->Id))->Id, 0);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
    Settle();
}

TEST_F(BoardTest, ATakeBackOfAStoredRunThatIsRefusedHalfwayIsToldAndTheBoardShowsWhatWasTakenBack)
{
    using S = KorvaneSimulation;
    const auto run = Add<S>({{&S::State, int(planning::RunState::Open)}, {&S::CompanyId, Generell::CompanyId}});
    std::vector<KorvaneOrderItemPtr> items;
    // One order for each employee at the same hour. Being in different rows, the bars can tell
    // afterwards whose half was taken back.
    for (const auto& employee : {anna, bert}) {
        const auto order = AddOrder(12.5, 60);
        items.push_back(DropOn(employee, order, At(1, 8)));
        Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::SimulationId, run->Id}}));
        Await(Table::SaveValues<KorvaneOrderItem>(items.back()->Id, {{&KorvaneOrderItem::DistributedId, run->Id}}));
    }
    Build();
    const ReportedErrors reported;
    server.Refuse(Nth(3, AnyWrite())); // the second order, after the first order and its item
    Click("redo");
    WaitForDialog();
    ClickRow("listview", QString::number(run->Id));
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 1; }));
    Settle();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    // Writes one and two took back Anna's order and item, and the third, for Bert's order, was
    // refused. The run stays open because a part of it is still planned, and Bert's bar stays
    // where it was.
    EXPECT_EQ(Stored(run)->State, planning::RunState::Open);
    EXPECT_TRUE(ItemIdsOn(anna).empty());
    EXPECT_EQ(ItemIdsOn(bert), std::vector{items[1]->Id});
}

TEST_F(BoardTest, ADeleteOfMarkedBarsThatIsRefusedHalfwayIsToldAndTheBoardShowsWhatWasDeleted)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto second = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    Build();
    emit board->View()->CaptionClicked(anna->Id, Qt::ShiftModifier);
    const ReportedErrors reported;
    // Two items are marked, so refusing the second delete leaves exactly one of them stored.
    server.Refuse(Nth(2, Command("DELETE", "KorvaneOrderItem")));
    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                      board->View()->BarRect(anna->Id, first->Id).center());
    // The menu has to be up before an entry can be chosen from it.
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    ChooseMenu("DeleteAllMarkedOrders");
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 1; }));
    Settle();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    // Which of the two bars is deleted first is left open. The test takes the item that is still
    // stored, whichever it is, and expects the row to show that one alone.
    EXPECT_EQ(All<I>().size(), 1);
    EXPECT_EQ(ItemIdsOn(anna), std::vector{All<I>().at(0)->Id});
}

TEST_F(BoardTest, AnAbsenceIsEnteredOnARowAndDeleted)
{
    emit board->View()->AbsenceTokenDropped(anna->Id, At(1, 10, 15));
    WaitForWidget("AbscenceFlyout");
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    // The panel proposes an end one day after the drop: At(1, 10, 15) is 8 January at 10:15, so
    // the end reads 9 January at the same time.
    EXPECT_EQ(TextOf("dateTimePickerEnd/date"), "09.01.2030");
    EXPECT_EQ(TextOf("dateTimePickerEnd/time"), "10:15");
    Choose("comboReason", Generell::GetAbsenceReason(1));
    Fill("note", "Arzttermin");
    SaveScreenshot(board, "board-absence-panel");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("AbscenceFlyout"); }));
    const auto absences = All<KorvaneAbsence>();
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0]->EmployeeId, anna->Id);
    EXPECT_EQ(absences[0]->ReasonId, 1);
    EXPECT_EQ(absences[0]->StartDateTime, At(1, 10, 15));
    Settle();
    // Stops the test if the bar is missing, since the first bar of the row is read next and an
    // empty row has none.
    ASSERT_TRUE(Eventually([&] { return RowOf(anna).bars.size() == 1; }));

    // A tap on the bar opens it again; deleting it empties the row.
    const Bar& bar = RowOf(anna).bars.front();
    // The bar of an absence is looked up under item id 0, as it belongs to no order item.
    const QRect rect = board->View()->BarRect(anna->Id, 0);
    ASSERT_TRUE(bar.absence);
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, rect.center());
    WaitForWidget("AbscenceFlyout");
    EXPECT_TRUE(Eventually([&] { return TextOf("note") == "Arzttermin"; }));
    Click("btnDelete");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneAbsence>().empty(); }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return RowOf(anna).bars.empty(); }));
}

TEST_F(BoardTest, TheFlagFilterSelectsTheBarsWhoseOrdersHaveAllTickedFlags)
{
    using C = KorvaneCompany;
    // Only the first and the third flag have a name. The second has none, so the panel must not
    // offer a check box for it.
    const auto company = Add<C>({{&C::OrderProp1, "Leiter"}, {&C::OrderProp3, "Schlüssel"}});
    const auto withKey = DropOn(anna, AddOrder(12.5, 60, {{&KorvaneOrders::BoolProperty3, true}}), At(0, 8));
    const auto without = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    Build();
    // The panel shows the flags of the signed-in company.
    const int allCompanies = std::exchange(Generell::CompanyId, company->Id);
    Click("btnFilterOrders");
    WaitForWidget("PropFilterFlyout");
    Generell::CompanyId = allCompanies;
    EXPECT_EQ(FindVisible("CheckBoxProp2"), nullptr);
    Click("CheckBoxProp3");
    Click("btnAccept");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("PropFilterFlyout"); }));
    // Both bars are recorded, selected or not, so the test also notices a filter that selects too
    // much.
    std::map<int, bool> selected;
    for (const Bar& bar : RowOf(anna).bars)
        selected[bar.ItemId()] = bar.selected;
    EXPECT_EQ(selected, (std::map<int, bool>{{withKey->Id, true}, {without->Id, false}}));
}

TEST_F(BoardTest, TheOldOrderListShowsWhatEndedBeforeTodayAndIsNotThrough)
{
    using I = KorvaneOrderItem;
    const auto open = AddOrder(12.5, 60, {{&KorvaneOrders::OrderState, int(OrderStateId::Planned)}});
    const auto done = AddOrder(12.5, 60, {{&KorvaneOrders::OrderState, int(OrderStateId::Processed)}});
    // Counted from the real current day, because the list goes by what ended before today; a fixed
    // date would not do.
    const LocalTime yesterday = LocalTime::Today().AddDays(-1);
    // Both items ended yesterday, so only the state of their orders tells them apart: the planned
    // one is listed and the processed one is left out.
    Add<I>({{&I::OrderId, open->Id},
            {&I::EmployeeId, anna->Id},
            {&I::StartDateTime, yesterday.AddHours(20)},
            {&I::EndDateTime, yesterday.AddHours(23)}});
    Add<I>({{&I::OrderId, done->Id},
            {&I::EmployeeId, anna->Id},
            {&I::StartDateTime, yesterday.AddHours(8)},
            {&I::EndDateTime, yesterday.AddHours(9)}});
    Click("btnOldOrders");
    WaitForWidget("OldOrderList");
    EXPECT_TRUE(Eventually([&] { return RowsOf("listview").size() == 1; }));
    // The row is found by its start, yesterday at 20:00; choosing it moves the board to that day.
    ClickRow("listview", yesterday.ToString(u"dd.MM.yy") + " 20:00");
    EXPECT_TRUE(Eventually([&] { return board->View()->Scale().StartDate() == yesterday; }));
    Settle();
}

TEST_F(BoardTest, TheAbsenceDialogStaysOpenWhenTheSaveIsRefusedAndClosesOnWhatHasGone)
{
    using A = KorvaneAbsence;
    const auto absence = Add<A>(
        {{&A::EmployeeId, anna->Id}, {&A::StartDateTime, At(2, 8)}, {&A::EndDateTime, At(2, 12)}, {&A::ReasonId, 0}});
    Build();
    // Until the absence has been read there is nothing to save.
    server.Hold(Command("QUERY", "KorvaneAbsence"));
    QTest::mouseDClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->BarRect(anna->Id, 0).center());
    WaitForDialog();
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    EXPECT_FALSE(Find<QWidget>("btnOk")->isEnabled());
    server.Release();
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    Fill("note", "Schulung");
    {
        // Lives only in this block, so that it collects the errors of the refused save and none
        // from the later one. Behave lifts the refusal before the block ends.
        const ReportedErrors errors;
        server.Refuse(AnyWrite());
        Click("btnOk");
        EXPECT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        server.Behave();
    }
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Stored(absence)->Note, "");
    // The note is not filled in again, so this second save also proves that the dialog kept the
    // text through the refusal.
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return TopDialog() == nullptr; }));
    EXPECT_EQ(Stored(absence)->Note, "Schulung");
    Settle();

    // Deleted behind the board's back: said, and the dialog closes on the row as stored, so that nothing can be saved
    // and no absence without an employee appears.
    server.Sql(QString("DELETE FROM KorvaneAbsence WHERE Id = %1").arg(absence->Id));
    // Cleared because the check below compares the whole list with a single message.
    prompts->messages.clear();
    QTest::mouseDClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->BarRect(anna->Id, 0).center());
    EXPECT_TRUE(Eventually([&] { return prompts->messages == QStringList{Lang::GetString("item_was_deleted")}; }));
    EXPECT_TRUE(Eventually([&] { return TopDialog() == nullptr && RowOf(anna).bars.empty(); }));
    EXPECT_TRUE(All<A>().empty());
}

TEST_F(BoardTest, TheAbsencePanelNeitherOverwritesNorDeletesWhatAColleagueStoredSinceItWasRead)
{
    using A = KorvaneAbsence;
    const auto absence = Add<A>(
        {{&A::EmployeeId, anna->Id}, {&A::StartDateTime, At(2, 8)}, {&A::EndDateTime, At(2, 12)}, {&A::ReasonId, 0}});
    Build();
    // Opens the panel and waits until OK is enabled, which is when the absence has been read. This
    // must come before the colleague's change: read afterwards, the panel would already hold the
    // new values and there would be no conflict.
    const auto open = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->BarRect(anna->Id, 0).center());
        WaitForWidget("AbscenceFlyout");
        EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    };
    const Colleague colleague("admin");
    const QString conflict = Lang::GetString("CHANGED_BY_OTHER1");

    // The save is refused and said, and the panel shows what the colleague stored; its next save goes onto that.
    open();
    colleague.Change<A>(absence->Id, {{&A::Note, "Messe"}, {&A::ReasonId, 2}});
    Fill("note", "Schulung");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return TextOf("note") == "Messe"; }));
    EXPECT_TRUE(prompts->messages.join("\n").contains(conflict)) << prompts->messages.join("\n").toStdString();
    // The colleague's note is still the stored one, so nothing of the refused save got through.
    EXPECT_EQ(Stored(absence)->Note, "Messe");
    EXPECT_EQ(TextOf("comboReason"), Generell::GetAbsenceReason(2));
    // Its bar on the board shows it as stored too.
    EXPECT_TRUE(Eventually([&] {
        const auto& bars = RowOf(anna).bars;
        // The size is tested first, so that front() is not called on a row that is empty during a
        // rebuild.
        return bars.size() == 1 && bars.front().text.contains(Generell::GetAbsenceReason(2));
    }));
    SaveScreenshot(board, "board-absence-changed-by-colleague");
    Fill("note", "Messe und Schulung");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("AbscenceFlyout"); }));
    EXPECT_EQ(Stored(absence)->Note, "Messe und Schulung");
    // Only the note was typed in again. The colleague's reason survives the save, which shows that
    // the panel took over the stored values and not just the text.
    EXPECT_EQ(Stored(absence)->ReasonId, 2);
    Settle();

    // Nor is it deleted: the stored absence is shown, and a second delete removes it.
    prompts->messages.clear();
    open();
    // Moves the end from 12:00 to 16:00, a value that the panel can only show once it has read the
    // absence anew.
    colleague.Change<A>(absence->Id, {{&A::EndDateTime, At(2, 16)}});
    Click("btnDelete");
    EXPECT_TRUE(Eventually([&] { return TextOf("dateTimePickerEnd/time") == "16:00"; }));
    // The messages were cleared before the panel was opened, so this one comes from the refused
    // delete and not from the earlier save.
    EXPECT_TRUE(prompts->messages.join("\n").contains(conflict));
    // The absence must have survived the first click, or the second delete would prove nothing.
    ASSERT_EQ(All<A>().size(), 1u);
    Click("btnDelete");
    EXPECT_TRUE(Eventually([&] { return All<A>().empty(); }));
    Settle();
}

} // namespace
} // namespace korvane::board
