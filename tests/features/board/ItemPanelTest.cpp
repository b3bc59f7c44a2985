/*
 * Plans items on the board, opens the panel of an item by clicking its bar, and compares what the
 * panel shows and what its commands leave stored. Build loads the board again, so a test calls it
 * after changing data behind the board's back and before it clicks a bar. Changes from elsewhere
 * come through a Colleague or straight SQL; they are made either before Build, as a starting
 * state, or while the panel is open, to provoke a refusal. The last two tests check the rules for
 * buttons and time rows directly, without a board.
 */
#include "BoardTest.h"

#include "planning/operations/board/ItemCommands.h"
#include "support/Colleague.h"

namespace korvane::board {
namespace {

// Takes one item through its states with a single panel: saved while planned, then released, then
// taken back and deleted. Each step relies on the state that the one before it left.
TEST_F(BoardTest, TheItemPanelChangesReleasesAndUnplansAnItem)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    const auto open = [&] {
        // The bar is looked up at each opening, because saving a new duration changes its size and
        // so its centre.
        const QRect bar = board->View()->BarRect(anna->Id, item->Id);
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
        return WaitForWidget("flyoutPlannedItem");
    };
    // The panel closes once its command is done.
    const auto closed = [&] {
        EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
        Settle();
    };
    open();
    SaveScreenshot(board, "board-item-panel");
    Fill("TimeNeededInput", "2:00");
    Click("save");
    closed();
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 120);

    open();
    Click("send");
    closed();
    EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Released) << prompts->messages.join("\n").toStdString();

    open();
    EXPECT_EQ(FindVisible("delete"), nullptr);
    Click("plannew_delete");
    closed();
    // Reading a deleted item yields a record whose Id is 0, which is how the test tells that it is
    // gone.
    EXPECT_EQ(Await(Table::Get<KorvaneOrderItem>(item->Id))->Id, 0);
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).empty(); }));
}

TEST_F(BoardTest, AnOpenItemPanelRefusesEveryCommandOnceAColleagueHasMovedTheItemAgain)
{
    using I = KorvaneOrderItem;
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    // The colleague had the item last before it was read, and moves it once more while its panel is open.
    const Colleague admin("admin");
    admin.Change<I>(item->Id, {{&I::StartDateTime, At(0, 9)}, {&I::EndDateTime, At(0, 9, 59)}});
    int hour = 9;
    for (const char* command : {"delete", "save", "send", "storno"}) {
        // Building again lets the panel start from the colleague's latest move, so that only the
        // next move, made while the panel is open, can cause the refusal.
        Build();
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        WaitForWidget("flyoutPlannedItem");
        // The hour rises before it is used: the four commands meet starts of 10, 11, 12 and 13
        // o'clock.
        admin.Change<I>(item->Id, {{&I::StartDateTime, At(0, ++hour)}});
        // Emptied just before the click, so that a message left by the previous command cannot
        // pass for this one's.
        prompts->messages.clear();
        Click(command);
        EXPECT_TRUE(Eventually([&] { return !prompts->messages.isEmpty(); })) << command;
        EXPECT_THAT(prompts->messages.join("\n").toStdString(), testing::HasSubstr("anderen Benutzer")) << command;
        Settle();
        // A refused command may leave its panel open; it is closed here so that the next round
        // clicks on a bare board.
        if (FindVisible("flyoutPlannedItem"))
            Press(Qt::Key_Escape);
        // The colleague's start is still stored and the order is still planned, so the refused
        // command has overwritten neither.
        EXPECT_EQ(Stored(item)->StartDateTime, At(0, hour)) << command;
        EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Planned) << command;
    }
}

TEST_F(BoardTest, AnOpenItemPanelRefusesEveryCommandOnceAColleagueHasChangedTheOrdersStateAlone)
{
    // A take-back and a release write the order and leave the item as it is.
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const Colleague admin("admin");
    const auto colleaguesPrompts = std::make_shared<ScriptedPrompts>();
    struct Case
    {
        const char* command;
        // The order's state when the panel opens. The colleague then turns it round: a released
        // order is taken back, a planned one is released.
        bool released;
    };
    for (const auto& [command, released] : {Case{"plannew", true}, Case{"plannew_delete", true}, Case{"storno", false},
                                            Case{"send", false}, Case{"delete", false}, Case{"save", false}}) {
        SCOPED_TRACE(command);
        // Puts the order into the state in which the panel offers this command, whatever the round
        // before has left.
        Await(Table::SaveValues<O>(item->OrderId, {{&O::OrderState, released ? Released : Planned}}));
        Build();
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        // Waits for the command's button inside the panel, not merely for the panel, since the
        // buttons depend on the order's state.
        WaitForWidget(QString("flyoutPlannedItem/") + command);
        admin.Do([&]() -> Task<> {
            const auto stored = co_await Table::Get<I>(item->Id);
            // The colleague answers to prompts of their own, so the messages checked below come
            // only from the panel's command.
            const auto done = co_await (released ? planning::TakeBackItem(stored, colleaguesPrompts)
                                                 : planning::ReleaseItem(stored, colleaguesPrompts));
            EXPECT_TRUE(done.done) << colleaguesPrompts->messages.join("\n").toStdString();
        });
        // Taken after the colleague's change and before the click: whatever differs later must
        // come from the refused command.
        const QStringList history = History();
        const auto order = Stored<O>(item->OrderId);

        prompts->messages.clear();
        Click(command);
        EXPECT_TRUE(Eventually([&] { return !prompts->messages.isEmpty(); }));
        EXPECT_THAT(prompts->messages.join("\n").toStdString(), testing::HasSubstr("anderen Benutzer"));
        Settle();
        if (FindVisible("flyoutPlannedItem"))
            Press(Qt::Key_Escape);
        EXPECT_EQ(History(), history);
        // The state is the one the colleague set, the opposite of the one the case began with.
        EXPECT_EQ(Stored<O>(item->OrderId)->OrderState, released ? Planned : Released);
        EXPECT_EQ(Stored<O>(item->OrderId)->Modified, order->Modified);
        EXPECT_EQ(Stored(item)->Id, item->Id);
    }
}

TEST_F(BoardTest, AnItemWhoseEndTheBoardComputesStoresItsEndWithTheMinutesItWasComputedFrom)
{
    // Planned by hand without minutes of their own: one with a stale end, one whose end is right already.
    const auto stale = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto right = DropOn(bert, AddOrder(12.5, 60), At(1, 8));
    // Clears the minutes and time parts that DropOn had stored, so that the board has to work them
    // out from the order's 60 minutes.
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, TimePartsInfo = '' "
                       "WHERE Id IN (%1, %2)")
                   .arg(stale->Id)
                   .arg(right->Id));
    // Gives this item the end that the board will compute. An end names the last minute taken, so
    // 60 minutes from 8:00 end at 8:59, and only the minutes are left to store.
    server.Sql(QString("UPDATE KorvaneOrderItem SET EndDateTime = '%1' WHERE Id = %2")
                   .arg(At(1, 8, 59).ToString(u"yyyy-MM-dd HH:mm:ss"))
                   .arg(right->Id));
    Build();
    for (const auto& item : {stale, right}) {
        // The board stores its result some time after Build, hence the wait before the end is
        // compared.
        EXPECT_TRUE(Eventually([&] { return Stored(item)->SubItem_TimeNeeded == 60; })) << item->Id;
        EXPECT_EQ(Stored(item)->EndDateTime, At(item == stale ? 0 : 1, 8, 59));
    }

    // Its panel shows the minutes, and saves them without anything typed.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(anna->Id, stale->Id).center());
    WaitForWidget("flyoutPlannedItem");
    EXPECT_EQ(TextOf("TimeNeededInput"), "1:00");
    SaveScreenshot(board, "board-item-panel-computed-end");
    // Saving an untouched box must read its 1:00 back as the same 60 minutes.
    Click("save");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();
    EXPECT_EQ(Stored(stale)->SubItem_TimeNeeded, 60);
}

// The counterpart to the test before: here too the item has no minutes of its own, but its order
// is marked ClientGenerated, so the board counts the order's minutes for display and writes
// nothing back.
TEST_F(BoardTest, AnItemThatADeviceMadeCountsItsOrdersMinutesAndKeepsWhatItStored)
{
    const auto item = DropOn(anna, AddOrder(12.5, 90), At(0, 8));
    // An end of 11:59 is far later than 90 minutes from 8:00 would give, so a computed end could
    // not be mistaken for the stored one.
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, EndDateTime = '%1' "
                       "WHERE Id = %2")
                   .arg(At(0, 11, 59).ToString(u"yyyy-MM-dd HH:mm:ss"))
                   .arg(item->Id));
    server.Sql(QString("UPDATE KorvaneOrders SET ClientGenerated = 1 WHERE Id = %1").arg(item->OrderId));
    // Emptied after the preparations, so that the check for writes at the end covers only what
    // Build sets off.
    server.ClearRequests();
    Build();
    const auto bar = std::ranges::find(RowOf(anna).bars, item->Id, &Bar::ItemId);
    ASSERT_NE(bar, RowOf(anna).bars.end());
    // The 90 minutes exist only in the bar's copy of the item; the stored record still says 0, as
    // checked below.
    EXPECT_EQ(bar->item->SubItem_TimeNeeded, 90);
    EXPECT_EQ(bar->right, board->View()->Scale().RightPoint(At(0, 11, 59)));
    // Gives a late write time to arrive, without which the check that nothing was written would
    // prove little.
    SettleWidgets();
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 0);
    EXPECT_EQ(Stored(item)->EndDateTime, At(0, 11, 59));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
}

// Storing a computed end changes the item after the board has read it. If the board kept its old
// copy, its own write would look like a colleague's, and the move would be refused.
TEST_F(BoardTest, ABarWhoseEndTheBoardHasJustStoredMovesWithoutBeingTakenForAColleaguesChange)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, TimePartsInfo = '' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    Build();
    // The drag has to start after the board's own write, or the test would not reach the situation
    // it is about.
    ASSERT_TRUE(Eventually([&] { return Stored(item)->SubItem_TimeNeeded == 60; }));
    SettleWidgets();

    QMimeData data;
    // The dragged data carries nothing but the item's Id, written as decimal digits.
    data.setData(BoardView::BarMimeType, QByteArray::number(item->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(1, 9), 50));
    EXPECT_TRUE(Eventually([&] { return Stored(item)->EmployeeId == bert->Id; }))
        << prompts->messages.join("\n").toStdString();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{item->Id}; }));
    // The item has moved, and no message about another user was shown on the way.
    EXPECT_THAT(prompts->messages, testing::IsEmpty());
}

/// The captions of a panel's values, with their values, and its titles on their own.
QStringList LinesOf(const QWidget* panel)
{
    QStringList lines;
    // A title "Auftrag" becomes "# Auftrag", and a caption "Status:" with the value "eingeplant"
    // becomes "Status: eingeplant". Trimming drops the blank that an empty value would leave at
    // the end. The panel must contain a grid named propertyGrid, since the result of the search is
    // used unchecked.
    for (const auto& line : panel->findChild<PropertyGrid*>("propertyGrid")->Lines())
        lines << (line.Title.isEmpty() ? line.Name + " " + line.Content : "# " + line.Title).trimmed();
    return lines;
}

TEST_F(BoardTest, TheItemPanelShowsTheOrderAndTheItemAndLocksTheCategoriesOnceReleased)
{
    const auto order = AddOrder(25, 60,
                                {{&O::OrderNumber, "A-4711"},
                                 {&O::ShortDescription, "Heizung warten"},
                                 {&O::CustomerName, "Meyer"},
                                 {&O::CustomerAddress1, "Hafenstraße 3"},
                                 {&O::CustomerZip, "26789"},
                                 {&O::CustomerCity, "Leer"},
                                 {&O::NecessaryEmployeeCount, 1}});
    const auto item = DropOn(anna, order, At(0, 8));
    Build();
    const auto open = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        return WaitForWidget("flyoutPlannedItem");
    };
    const QWidget* panel = open();
    const QStringList lines = LinesOf(panel);
    // Only the first eight lines are compared in order; the later ones are looked up singly, so
    // new lines among them do not break the test.
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{"# Auftrag", "Auftragsnummer: A-4711", "Status: eingeplant", "Beschreibung: Heizung warten",
                           "Zeitbedarf (Min.): 60", "Anzahl Personen: 1", "# Einsatzort", "Name: Meyer"}))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Straße: Hafenstraße 3"));
    EXPECT_TRUE(lines.contains("PLZ und Ort: 26789 Leer"));
    EXPECT_TRUE(lines.contains("# Einsatz"));
    EXPECT_TRUE(lines.contains("Mitarbeiter: " + anna->LastName));
    EXPECT_TRUE(lines.contains("Geplanter Beginn: 07.01.30 08:00"));
    EXPECT_TRUE(lines.contains("Beim Kunden ab: 07.01.30 08:30"));
    // The trip of 30 minutes from 8:00 leads to 8:30, and 60 minutes of work to 9:30. The end of
    // 9:59 takes in another 30 minutes after the work.
    EXPECT_TRUE(lines.contains("Geplantes Ende: 07.01.30 09:59"));
    EXPECT_TRUE(lines.contains("Dauer des Einsatzes (Std.): 1:00"));
    EXPECT_EQ(lines.back(), "Anfahrt: 0:30");
    EXPECT_FALSE(lines.join("\n").contains("Fahrzeug"));
    // Checked before the foreign save further down, so that the notice found later is known to
    // come from that save.
    EXPECT_FALSE(VisibleText(panel).contains("anderen Benutzer"));
    EXPECT_EQ(FindVisible("textboxOfferNumber"), nullptr);
    EXPECT_NE(FindVisible("TimeNeededInput"), nullptr);
    EXPECT_EQ(FindVisible("TimeNeededTextblock"), nullptr);
    // A planned order's categories can be added to.
    EXPECT_NE(FindVisible("TextBlockAdd"), nullptr);
    // The first line of this grid is its title, so the parts begin at index 1. Hours have two
    // digits here, 00:30, where the other grid writes 0:30.
    const auto parts = panel->findChild<PropertyGrid*>("propertyGridTimeParts")->Lines();
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().Title, "Zeitaufteilung");
    EXPECT_EQ(parts.at(1).Name, "Anfahrt:");
    EXPECT_EQ(parts.at(1).Content, "00:30");
    SaveScreenshot(board, "board-item-panel-order");
    Click("send");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();

    // Released, the order's categories and flags are only to be looked at, and so is its duration. A colleague's
    // later save is told of.
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    panel = open();
    EXPECT_TRUE(VisibleText(panel).contains("von einem anderen Benutzer geändert"));
    EXPECT_EQ(FindVisible("plannew"), nullptr);
    // The category control can appear later than the panel. Waiting for it first gives meaning to
    // the missing add button, which would otherwise be missing just because nothing is there yet.
    EXPECT_TRUE(Eventually([&] { return FindVisible("categorySelectionControl") != nullptr; }));
    EXPECT_EQ(FindVisible("TextBlockAdd"), nullptr);
    EXPECT_EQ(FindVisible("TimeNeededInput"), nullptr);
    EXPECT_EQ(TextOf("TimeNeededTextblock"), "1:00");
}

TEST_F(BoardTest, TheItemPanelLetsAShareRunBesideItsMainItemOnlyOnAnotherRow)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    // The main item is on Anna's row, so a share on Bert's row can run beside it, while a share on
    // Anna's own row would cover the same time twice.
    for (const auto& [employee, enabled] : {std::pair{bert, true}, std::pair{anna, false}}) {
        const auto share = Add<I>({{&I::OrderId, item->OrderId},
                                   {&I::EmployeeId, employee->Id},
                                   {&I::IsSubItem, true},
                                   {&I::SubItemParentOrderItemId, item->Id},
                                   {&I::StartDateTime, item->StartDateTime},
                                   {&I::EndDateTime, item->EndDateTime},
                                   {&I::SubItem_TimeNeeded, 30}});
        // The panel is shown in a window of its own and given the share directly, so no bar has to
        // be found and clicked.
        auto* panel = new PlannedItemPanel(prompts);
        TestWindow host(panel);
        host.show();
        ASSERT_TRUE(Await(panel->SetDataSource(Stored(share))));
        // The switch is visible in both rounds; only whether it can be used depends on the row.
        EXPECT_NE(FindVisible("toggle_sync"), nullptr);
        EXPECT_EQ(Find<QWidget>("toggle_sync")->isEnabled(), enabled) << employee->LastName.toStdString();
        EXPECT_EQ(FindVisible("storno"), nullptr);
        EXPECT_NE(FindVisible("gridSplit"), nullptr);
        // Removes the share so that the second round again starts with the main item alone.
        Await(share->Remove());
    }
}

TEST_F(BoardTest, TheItemPanelSetsTheFlagsOfAnOrderOnlyWhileItIsNewOrPlanned)
{
    using C = KorvaneCompany;
    const auto company = Add<C>({{&C::OrderProp1, "Leiter"}});
    // The order has to belong to the company whose OrderProp1 is set, as the test expects the
    // matching check box in the panel.
    const auto item = DropOn(anna, AddOrder(12.5, 60, {{&KorvaneOrders::CompanyId, company->Id}}), At(0, 8));
    const auto open = [&] {
        Build();
        const QRect bar = board->View()->BarRect(anna->Id, item->Id);
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
        WaitForWidget("flyoutPlannedItem");
        SettleWidgets();
    };
    open();
    Click("CheckBoxProp1");
    // The flag is stored by the click itself; the panel is then left with Escape, without saving.
    EXPECT_TRUE(Eventually([&] { return Stored<KorvaneOrders>(item->OrderId)->BoolProperty1; }));
    Press(Qt::Key_Escape);

    // Releases the order directly in the database, so the flag ticked before stays as it is and
    // only the state changes.
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id = %2").arg(Released).arg(item->OrderId));
    open();
    // A released order still shows its flag, but the box can no longer be changed.
    EXPECT_TRUE(Find<QCheckBox>("CheckBoxProp1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CheckBoxProp1")->isEnabled());
    EXPECT_EQ(FindVisible("TextBlockAdd"), nullptr);
    Press(Qt::Key_Escape);
}

// Runs through four ways a command can end: stopped at the input box, refused because of a
// colleague's save, failed at the server, and carried out. The first three must leave the stored
// 60 minutes and the planned state alone, since the next step builds on them.
TEST_F(BoardTest, TheItemPanelReleasesTheStoredItemAndStaysOpenWhenRefused)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    const auto open = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        return WaitForWidget("flyoutPlannedItem");
    };
    // Refused or failed, a command leaves its panel open with its button disabled; nothing is written.
    const auto refused = [&](const char* button) {
        // Lets a late close or write happen first, so that the open panel and the unchanged record
        // are not checked too early.
        Settle();
        EXPECT_NE(FindVisible("flyoutPlannedItem"), nullptr) << button;
        EXPECT_FALSE(Find<QWidget>(button)->isEnabled()) << button;
        EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 60) << button;
        EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Planned) << button;
        Click("btnBack");
        EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
        // Loads the board again, so that the next panel does not work with the copy that was just
        // refused.
        Build();
    };

    // No minutes are refused at the box, which keeps its button, and the panel says so until they are mended.
    open();
    // From here on any write would count against the two rejected inputs, 0:00 and "zwei".
    server.ClearRequests();
    Fill("TimeNeededInput", "0:00");
    Click("save");
    Settle();
    EXPECT_TRUE(Find<QWidget>("TimeNeededInput")->property("invalid").toBool());
    EXPECT_TRUE(Find<QWidget>("save")->isEnabled());
    EXPECT_EQ(TextOf("commandRefusal"),
              "„Speichern“ wurde nicht ausgeführt. Dauer (Std.): Die Dauer muss größer als 0:00 sein.");
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    // A text that is no duration stops it too, and the panel says so until the text is mended.
    Fill("TimeNeededInput", "zwei");
    Click("save");
    Settle();
    EXPECT_EQ(TextOf("commandRefusal"), "„Speichern“ wurde nicht ausgeführt. Dauer (Std.): „zwei“ ist keine Dauer. "
                                        "Bitte als 1:30 oder 1,50 eingeben.");
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    Click("btnBack");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));

    open();
    // Written while the panel is open, so the stored change is newer than the one the panel has
    // read.
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    Fill("TimeNeededInput", "2:00");
    // Emptied after the panel has opened and the box is filled, so that only writes caused by the
    // click are counted.
    server.ClearRequests();
    Click("save");
    EXPECT_TRUE(Eventually([&] { return prompts->messages.join("\n").contains("anderen Benutzer"); }));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    refused("save");

    open();
    {
        // Collects the errors reported within this block. The server has to behave again before
        // the block ends, because the last step needs its writes to go through.
        const ReportedErrors errors;
        server.Refuse(AnyWrite());
        Click("send");
        EXPECT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        server.Behave();
    }
    refused("send");

    // Sending releases the item as stored: a duration typed but not saved is dropped.
    open();
    Fill("TimeNeededInput", "2:00");
    Click("send");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();
    // The order is released, yet the item keeps 60 minutes and not the 120 typed as 2:00.
    EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Released);
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 60);
}

TEST(ItemButtons, FollowTheItemsState)
{
    using B = ItemButtons;
    // Lists the names of the flags that are set, in the order of this table, so the expected texts
    // must name them in the same order.
    const auto shown = [](const B& b) {
        QString text;
        for (const auto& [on, name] : {std::pair{b.save, "save"},
                                       {b.send, "send"},
                                       {b.remove, "delete"},
                                       {b.storno, "storno"},
                                       {b.planNew, "plannew"},
                                       {b.planNewAndDelete, "both"},
                                       {b.durationEditable, "duration"},
                                       {b.syncSwitch, "sync"}})
            if (on)
                text += QString(text.isEmpty() ? "" : " ") + name;
        return text;
    };
    // Fields that a case does not name keep their defaults. A change by another user takes every
    // command from a planned item and leaves only the duration editable, but with
    // allowEndModifying the save button is there in spite of it, even for a processed order.
    const std::pair<B::Item, QString> cases[] = {
        {{.state = OrderStateId::Planned}, "save send delete storno duration"},
        {{.state = OrderStateId::Planned, .isSubItem = true}, "save delete duration sync"},
        {{.state = OrderStateId::Pending}, "plannew both"},
        {{.state = OrderStateId::Pending, .clientGenerated = true}, "both"},
        {{.state = OrderStateId::PartnerRequest}, "save send"},
        {{.state = OrderStateId::Processed}, ""},
        {{.state = OrderStateId::Planned, .changedByOther = true}, "duration"},
        {{.state = OrderStateId::Processed, .changedByOther = true, .allowEndModifying = true}, "save duration"},
        {{.state = OrderStateId::Planned, .isChildOrder = true}, "save send duration"},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(shown(B::For(item)), expected) << item.state;
}

TEST(ItemButtons, TimePartsMergeNeighboursAndShowWholeHours)
{
    // The numbers count quarter hours: 2 gives 00:30, and the neighbours 3 and 1 merge to 4, which
    // is 01:00. With true as the second argument the TimeToHome part gets no row, so two rows
    // remain.
    const auto rows = TimePartRows("TimeTo:2@WorkingTime:3@WorkingTime:1@TimeToHome:2", true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Duration(), "00:30");
    EXPECT_EQ(rows[1].Duration(), "01:00");
    // The two working times are kept apart by the trip between them and are not merged, which
    // leaves three rows.
    EXPECT_EQ(TimePartRows("WorkingTime:2@TimeTo:1@WorkingTime:2", false).size(), 3u);
    // Hours run on past a day: 96 quarters are 24:00 and 100 are 25:00, with no wrap to 00:00 or
    // 01:00.
    EXPECT_EQ((TimePartRow{"WorkingTime", 96}.Duration()), "24:00");
    EXPECT_EQ((TimePartRow{"WorkingTime", 100}.Duration()), "25:00");
    // A part without a name and one whose count is no number are skipped, and only the last part
    // remains.
    EXPECT_EQ(TimePartRows(":4@WorkingTime:x@WorkingTime:2", false).size(), 1u);
}

} // namespace
} // namespace korvane::board
