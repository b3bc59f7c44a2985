#include "controls/list/ListView4Selection.h"
#include "controls/list/RecordListView.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "features/board/PageOrders.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Colleague.h"
#include "support/DispatcherSteps.h"
#include "support/FakeDesktop.h"
#include "support/Testing.h"
#include "support/WindowTest.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>

namespace korvane {
namespace {

using board::GantGrid;
using testing::AllOf;
using testing::HasSubstr;

// Adds the steps that the tests share: a board with loaded orders, an order of a wanted state, and
// the content of the order menu. It keeps no state, so a test holds the page and the order itself.
class OrderOverlaysTest : public WindowTest
{
public:
    // Returns only after the first orders have arrived, since a search in an empty list would find
    // nothing. A page that is null skips the wait and is still returned, because a failed EXPECT
    // does not end the test.
    OrderPlannerPage* OpenBoard()
    {
        // The qualified name is needed: inside the class, OpenBoard alone would find this member,
        // which takes no client.
        OrderPlannerPage* page = korvane::OpenBoard(client);
        EXPECT_TRUE(page && Eventually([&] { return !page->OriginalCollection().empty(); }));
        return page;
    }

    // Returns the first match in the order of the list, or null if no shown order has the state,
    // so callers assert the result. The pointer is the list's own object; tests later read through
    // it what the page has done to the order.
    KorvaneOrdersPtr ShownOrder(OrderPlannerPage* page, int state)
    {
        for (const auto& order : page->OrderActions()->Shown())
            if (order->OrderState == state)
                return order;
        return nullptr;
    }

    /// Opens the order menu and returns whether each entry is enabled; the menu is closed again.
    std::map<QString, bool> MenuOf(OrderPlannerPage* page, KorvaneOrdersPtr order)
    {
        // Raising the signal instead of clicking gives the menu exactly this order, wherever its
        // row lies or whether it is scrolled into view.
        emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
        QMenu* menu = nullptr;
        // The assignment inside the condition is meant: the wait ends with the popup stored in
        // menu. If none comes up in time, menu stays null and the map comes back empty.
        EXPECT_TRUE(Eventually([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        std::map<QString, bool> entries;
        if (!menu)
            return entries;
        // Entries without an object name cannot be asked for and are left out. Callers look up
        // with operator[], which adds false for an unknown name, so a missing entry reads the same
        // as a disabled one.
        for (const QAction* action : menu->actions())
            if (!action->objectName().isEmpty())
                entries[action->objectName()] = action->isEnabled();
        // Closed only after the actions have been read, and settled before returning, so that the
        // next wait for a popup cannot pick up this menu.
        menu->close();
        SettleWidgets();
        return entries;
    }
};

// Two rounds on the same order: the first is cancelled, the second presses OK twice, with only the
// first of its updates refused.
TEST_F(OrderOverlaysTest, TheEditorSavesOnOkKeepsARefusedSaveOpenAndCancelChangesNothing)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    // A copy of the text, because the order is the list's live object and would change along with
    // the editor if that wrote into it.
    const QString before = order->ShortDescription;

    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuOrderBaseData");
    WaitForWidget("WizardTemplateFixBorderTitle/ButtonOk");
    EXPECT_EQ(TextOf("WizardTemplateFixBorderTitle/overlayTitle"), "Auftrag: " + order->OrderNumberOrId());
    Fill("WizardTemplateFixBorderTitle/ShortDescription", "Nur angesehen");
    Click("WizardTemplateFixBorderTitle/ButtonCancel");
    EXPECT_TRUE(Eventually([] { return !FindVisible("WizardTemplateFixBorderTitle"); }));
    // The list's object shows whether the sheet wrote into it without saving, the fresh read below
    // shows whether something was stored. Cancel must leave both alone.
    EXPECT_EQ(order->ShortDescription, before);
    EXPECT_EQ(Await(Table::Get<KorvaneOrders>(order->Id))->ShortDescription, before);

    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuOrderBaseData");
    Fill("WizardTemplateFixBorderTitle/ShortDescription", "Filter tauschen");
    SaveScreenshot(page, "board-editor-overlay");
    {
        // The rule covers the first matching update only, so the second press of OK goes through
        // without the rule being taken back.
        server.Refuse(Nth(1, Command("UPDATE", "KorvaneOrders")));
        const AutoAnswer answers;
        Click("WizardTemplateFixBorderTitle/ButtonOk");
        // The refusal has to be reported before the sheet is looked at; otherwise it might be open
        // just because the answer is still on its way.
        ASSERT_TRUE(Eventually([&] { return !answers.messages.isEmpty(); }));
    }
    EXPECT_TRUE(FindVisible("WizardTemplateFixBorderTitle"));
    // Nothing is typed again before this press, so the text stored below also proves that the
    // sheet kept its input through the refused save.
    Click("WizardTemplateFixBorderTitle/ButtonOk");
    EXPECT_TRUE(Eventually([] { return !FindVisible("WizardTemplateFixBorderTitle"); }));
    EXPECT_EQ(Await(Table::Get<KorvaneOrders>(order->Id))->ShortDescription, "Filter tauschen");
}

TEST_F(OrderOverlaysTest, TheKeysReachNeuWhoseEnterOpensTheWizardAndTheEditorSheetSavesOnEnterAndClosesOnEscape)
{
    OrderPlannerPage* page = OpenBoard();
    // Without an active window no widget holds the keyboard focus, and the key presses would have
    // no target.
    QApplication::setActiveWindow(client.shell.get());
    QStringList passed;
    // The bound of 80 turns a focus chain that never reaches the button into a failure instead of
    // an endless loop. The names passed on the way go into the message of the assertion.
    for (int tab = 0; tab < 80 && FocusedName() != "btnAdd"; ++tab) {
        Press(Qt::Key_Tab);
        // A tab stop that cannot be seen is a failure too, even if the button were reached later.
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->isVisible()) << tab;
        passed << FocusedName();
    }
    ASSERT_EQ(FocusedName(), "btnAdd") << passed.join(", ").toStdString();
    SaveScreenshot(page, "board-keys-neu");
    Press(Qt::Key_Return);
    WaitForWidget("WizardNewOrder");
    // The wizard must take the focus on opening and hand it back to the button on closing. The
    // next tab loop depends on that, as it goes on from there.
    EXPECT_EQ(FocusedName(), "TextBoxCustomerSearch");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(FindVisible("WizardNewOrder"));
    EXPECT_EQ(FocusedName(), "btnAdd");
    // Further on, the board takes the arrow keys and scrolls its rows.
    for (int tab = 0; tab < 80 && FocusedName() != "GantGridView"; ++tab)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "GantGridView");
    SaveScreenshot(page, "board-keys-board");
    // The name asserted above stands for the board's view, which is why the focus widget can be
    // taken as a scroll area without a checked cast.
    auto* rows = static_cast<QAbstractScrollArea*>(QApplication::focusWidget())->verticalScrollBar();
    const int top = rows->value();
    Press(Qt::Key_Down);
    EXPECT_GT(rows->value(), top);

    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    const QString before = order->ShortDescription;
    // The cancelled round has to come first: the text in before is the stored one only until the
    // second round has saved its own.
    for (const bool save : {false, true}) {
        emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
        ChooseMenu("menuOrderBaseData");
        WaitForWidget("WizardTemplateFixBorderTitle/ButtonOk");
        QApplication::setActiveWindow(client.shell.get()); // which the closed menu leaves without one here
        // Return and Escape go to the focus widget, so the focus must lie inside the sheet before
        // either key is pressed.
        ASSERT_TRUE(Find("WizardTemplateFixBorderTitle")->isAncestorOf(QApplication::focusWidget()));
        Type("WizardTemplateFixBorderTitle/ShortDescription", save ? "Mit Enter gespeichert" : "Nur angesehen");
        if (save)
            SaveScreenshot(page, "board-keys-editor");
        // Escape takes back what was typed into the input first, and then closes the sheet.
        for (int press = 0; press < (save ? 1 : 2); ++press)
            Press(save ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_TRUE(Eventually([] { return !FindVisible("WizardTemplateFixBorderTitle"); }));
        EXPECT_EQ(Await(Table::Get<KorvaneOrders>(order->Id))->ShortDescription,
                  save ? "Mit Enter gespeichert" : before);
    }
}

// Three saves in one sheet: one stopped by the date, one stopped the same way after a refusal by
// the server, and one that goes through. The sheet stays open until the last.
TEST_F(OrderOverlaysTest, AnUnreadableDateStopsTheSaveInWordsAndNothingIsStored)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    const auto before = Await(Table::Get<KorvaneOrders>(order->Id));

    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuOrderBaseData");
    const QString sheet = "WizardTemplateFixBorderTitle";
    // There is no day 99 and no month 99, so this text cannot be read as a date. The description
    // below is valid, which shows that the readable part is not stored alone.
    Fill(sheet + "/EarliestDate/start/date", "99.99.9999");
    Fill(sheet + "/ShortDescription", "Nicht über das Datum hinweg");
    // On a tab that is not shown, the date still stops the save, and its tab comes forward.
    Choose(sheet + "/flieView", "Position");
    Click(sheet + "/ButtonOk");
    // Nothing is expected to happen here, so there is no event to wait for; the widgets are
    // settled and then checked.
    SettleWidgets();
    EXPECT_TRUE(FindVisible(sheet));
    // Index 0 is the tab with the date. The sheet was on the tab Position when OK was pressed, so
    // only the refusal can have brought it back.
    EXPECT_EQ(Find<QTabWidget>(sheet + "/flieView")->currentIndex(), 0);
    EXPECT_THAT(TextOf(sheet + "/commandRefusal").toStdString(),
                AllOf(HasSubstr("„Speichern“ wurde nicht ausgeführt"), HasSubstr("Zeitraum"), HasSubstr("kein Datum")));
    // The line stands below the title row that holds the command, not over the title.
    const QWidget* line = Find(sheet + "/commandRefusal");
    // Both points are taken in screen coordinates, as the widgets need not share a parent.
    // QPoint(0, height) is the lower edge: a title at y 100 with height 30 demands a line at 130
    // or below.
    EXPECT_GE(line->mapToGlobal(QPoint()).y(),
              Find(sheet + "/overlayTitle")->mapToGlobal(QPoint(0, Find(sheet + "/overlayTitle")->height())).y());
    EXPECT_GE(line->mapToGlobal(QPoint()).y(),
              Find(sheet + "/ButtonOk")->mapToGlobal(QPoint(0, Find(sheet + "/ButtonOk")->height())).y());
    SaveScreenshot(page, "order-editor-refused-date");
    const auto stored = Await(Table::Get<KorvaneOrders>(order->Id));
    EXPECT_EQ(stored->ShortDescription, before->ShortDescription);
    EXPECT_EQ(stored->EarliestDate, before->EarliestDate);
    // Comparing the change stamp as well catches a write that happened to leave the two fields as
    // they were.
    EXPECT_EQ(stored->Modified, before->Modified);

    // Saving again after a save that the server refused stops at the date the same way.
    Fill(sheet + "/EarliestDate/start/date", "4.1.2027");
    {
        // With a readable date the save gets as far as the server, whose refusal leads to the
        // state in which saving again is offered.
        server.Refuse(Nth(1, Command("UPDATE", "KorvaneOrders")));
        const AutoAnswer answers;
        Click(sheet + "/ButtonOk");
        ASSERT_TRUE(Eventually([&] { return !answers.messages.isEmpty(); }));
    }
    Fill(sheet + "/EarliestDate/start/date", "99.99.9999");
    // The refused update was a request too. Without clearing it, the check below that no write was
    // sent would fail.
    server.ClearRequests();
    Click(sheet + "/btnSaveAgain");
    Settle();
    EXPECT_THAT(TextOf(sheet + "/commandRefusal").toStdString(),
                AllOf(HasSubstr("„Erneut speichern“ wurde nicht ausgeführt"), HasSubstr("kein Datum")));
    SaveScreenshot(page, "order-editor-save-again-refused");
    EXPECT_THAT(server.Requests(AnyWrite()), testing::IsEmpty());

    // Mended, the same press stores both.
    Fill(sheet + "/EarliestDate/start/date", "4.1.2027");
    // The description was typed once at the start, so its arrival shows that no refusal in between
    // dropped the input.
    Click(sheet + "/ButtonOk");
    EXPECT_TRUE(Eventually([&] { return !FindVisible(sheet); }));
    EXPECT_EQ(Await(Table::Get<KorvaneOrders>(order->Id))->ShortDescription, "Nicht über das Datum hinweg");
}

TEST_F(OrderOverlaysTest, AnOrderBeyondPlannedOpensReadOnlyWithoutOk)
{
    OrderPlannerPage* page = OpenBoard();
    KorvaneOrdersPtr order;
    // Takes the first order found in the sequence Clearance, Submitted, Processed, so one of the
    // three states in the list is enough.
    for (int state : {int(OrderStateId::Clearance), int(OrderStateId::Submitted), int(OrderStateId::Processed)})
        if (!order)
            order = ShownOrder(page, state);
    ASSERT_TRUE(order);
    page->OrderActions()->ShowEditor(order);
    // Cancel is waited for because the sheet has it with or without OK. Asking for OK earlier
    // would pass simply because the sheet is not up yet.
    WaitForWidget("WizardTemplateFixBorderTitle/ButtonCancel");
    EXPECT_FALSE(FindVisible("WizardTemplateFixBorderTitle/ButtonOk"));
    Click("WizardTemplateFixBorderTitle/ButtonCancel");
}

// Runs the same steps for a planned and a pending bar. Both sheets lack OK, but only the planned
// one still accepts rows of its own.
TEST_F(OrderOverlaysTest, ABarsOrderOpensInThePagesFrameReadOnlyWithItsReason)
{
    OrderPlannerPage* page = OpenBoard();
    board::BoardView* view = page->Board()->View();
    for (const int state : {int(OrderStateId::Planned), int(OrderStateId::Pending)}) {
        SCOPED_TRACE(state);
        const auto [item, order, rect] = ShowABarOf(page->Board(), state);
        ASSERT_TRUE(order);
        // A real right click on the bar, since the menu belongs to the board here and has to find
        // the order from the position.
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, rect.center());
        ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        ChooseMenu("ShowOrderProperties");
        WaitForWidget("WizardTemplateFixBorderTitle/ButtonCancel");
        EXPECT_EQ(TextOf("WizardTemplateFixBorderTitle/overlayTitle"), "Auftrag: " + order->OrderNumberOrId());
        // Its own fields would be refused in either state, so nothing can be typed there. A planned order still takes
        // a task, which is stored as a row of its own.
        const bool planned = state == OrderStateId::Planned;
        EXPECT_FALSE(FindVisible("WizardTemplateFixBorderTitle/ButtonOk"));
        EXPECT_FALSE(Find("WizardTemplateFixBorderTitle/ShortDescription")->isEnabled());
        EXPECT_EQ(TextOf("WizardTemplateFixBorderTitle/editorReadOnlyReason"),
                  "Der Auftrag ist „" + order->OrderStateName() + "“ und kann hier nicht geändert werden." +
                      (planned ? " Verknüpfungen, Aufgaben und Kategorien lassen sich weiter pflegen." : ""));
        // Pairs of a tab and the button on it that adds a row. Comparing each button with planned
        // covers both states: enabled for Planned, disabled for Pending.
        const std::pair<QString, QString> rowTabs[] = {
            {"Verknüpfungen", "btnAddLink"}, {"Kategorien", "TextBlockAdd"}, {"Aufgaben", "BtnAdd"}};
        for (const auto& [tab, add] : rowTabs) {
            Choose("WizardTemplateFixBorderTitle/flieView", tab);
            EXPECT_EQ(Find("WizardTemplateFixBorderTitle/" + add)->isEnabled(), planned) << tab.toStdString();
        }
        if (planned) {
            // The loop above ended on the tab Aufgaben, the last of the pairs, so its button is
            // the one in view. Changing the order of the pairs would break this click.
            Click("WizardTemplateFixBorderTitle/BtnAdd");
            // The click alone must store the task, as this sheet has no OK that could do it later.
            EXPECT_TRUE(Eventually(
                [&] { return !All<KorvaneOrderTask>(Where(&KorvaneOrderTask::OrderId, order->Id)).empty(); }));
            SaveScreenshot(page, "board-planned-order-sheet");
        }
        Click("WizardTemplateFixBorderTitle/ButtonCancel");
        EXPECT_TRUE(Eventually([] { return !FindVisible("WizardTemplateFixBorderTitle"); }));
    }
}

TEST_F(OrderOverlaysTest, SeveralSelectedOrdersOfferOnlyTheTourProposal)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    // The same order is used for both menus, so the difference between them comes from the
    // selection alone.
    auto single = MenuOf(page, order);
    EXPECT_TRUE(single["menuOrderBaseData"]);
    EXPECT_TRUE(single["menuAutoPlan"]);
    // The expected value comes from the page's own rule, as the order may or may not have been
    // made by the wizard.
    EXPECT_EQ(single["menuOrderProperties"], PageOrders::MadeByWizard(*order));
    EXPECT_TRUE(single["menuFinishOrder"]);
    EXPECT_FALSE(single["menuDrova58"]);

    page->Orders()->View()->selectAll();
    // With a single row in the list, selecting all would still be a single selection and the
    // second half would prove nothing.
    ASSERT_GT(page->Orders()->SelectedIds().size(), 1u);
    auto several = MenuOf(page, order);
    for (const char* entry : {"menuOrderBaseData", "menuOrderProperties", "menuAutoPlan", "menuProperties",
                              "menuShowChat", "menuPlanningOnBord", "menuFinishOrder"})
        EXPECT_FALSE(several[entry]) << entry;
    // This entry has to be present and enabled; the ones in the loop above also pass if the menu
    // leaves them out.
    EXPECT_TRUE(several["menuDrova58"]);
}

// The first half goes through the menu entry and aborts, the second opens the same panel by
// calling Finish directly and confirms it.
TEST_F(OrderOverlaysTest, TheFinishEntryChangesNothingOnCancelAndOnOkFinishesTheOrderAndRebuildsTheBoard)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    QMenu* menu = nullptr;
    ASSERT_TRUE(Eventually([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QAction* finish = menu->findChild<QAction*>("menuFinishOrder");
    ASSERT_TRUE(finish);
    finish->trigger();
    menu->close();
    WaitForWidget("FlyoutOrder");
    Click("btnAbort");
    SettleWidgets();
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);

    // Once its work is done, OK finishes it, and the board is built anew.
    Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id}, {&KorvaneOrderItem::OrderItemState, 9}});
    const FakeDesktop desktop;
    // The spy is connected before the panel opens, so that a rebuild starting right after OK is
    // counted.
    const QSignalSpy rebuilt(page->Board(), &GantGrid::RefreshStarted);
    page->OrderActions()->Finish(order);
    WaitForWidget("FlyoutOrder");
    // A click on a disabled button has no effect, so the test waits until the panel has released
    // OK.
    ASSERT_TRUE(Eventually([] { return Find<QWidget>("btnOK")->isEnabled(); }));
    Click("btnOK");
    // The rebuild is waited for before the stored state is read, which gives the save time to
    // arrive.
    EXPECT_TRUE(Eventually([&] { return rebuilt.count() > 0; }));
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::Processed);
}

/// A shown order whose one item is done, with the company's mail for finished orders, and the panel open.
KorvaneOrdersPtr OpenFinish(OrderPlannerPage* page, KorvaneOrdersPtr order)
{
    using C = KorvaneCompany;
    // Recipient and text are stored before the panel opens. The marks in double braces are
    // placeholders: for order 4711 with the note Tor 3 the text becomes "4711 erledigt. Notiz: Tor
    // 3;".
    Await(Table::SaveValues<C>(Generell::CompanyId,
                               {{&C::EmailTo4FinishedOrders, "buero@example.org"},
                                {&C::FinalOrderText, "{{OrderNumber}} erledigt. Notiz: {{Note}};"}}));
    StoreTest::Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id}, {&KorvaneOrderItem::OrderItemState, 9}});
    page->OrderActions()->Finish(order);
    WaitForWidget("FlyoutOrder");
    EXPECT_TRUE(Eventually([] { return Find<QWidget>("btnOK")->isEnabled(); }));
    return order;
}

// The panel is already open with OK enabled when the colleague finishes the order, so only a check
// made at the click can notice it.
TEST_F(OrderOverlaysTest, AFinishThatAColleagueHasDoneMeanwhileWritesNothingAndOpensNoSecondMail)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = OpenFinish(page, ShownOrder(page, OrderStateId::New));
    const FakeDesktop desktop;
    Colleague("dispo").Change<KorvaneOrders>(order->Id, {{&KorvaneOrders::OrderState, int(OrderStateId::Processed)}});
    // Read after the colleague's change, so that any later write by this client shows as a
    // different stamp below.
    const auto finished = Stored(order);

    Click("btnOK");
    WaitForDialog("inzwischen von dispo abgeschlossen");
    SaveScreenshot(client.shell.get(), "board-finish-overtaken-by-colleague");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("keine weitere Mail"));
    Settle();
    // Settled before this check, as a mail opened late would otherwise go unnoticed.
    EXPECT_TRUE(desktop.mails.empty());
    EXPECT_EQ(Stored(order)->Modified, finished->Modified);
    EXPECT_EQ(Stored(order)->ModifiedBy, "dispo");
    // The list shows the order as it is stored.
    EXPECT_EQ(order->OrderState, OrderStateId::Processed);
}

TEST_F(OrderOverlaysTest, TheFinishMailIsMadeOfTheStoredOrderAndShownToCopyWhereNoMailProgramOpensIt)
{
    // Written before the board is opened, so that the list loads the row with the missing note.
    server.Sql(QString("UPDATE KorvaneOrders SET Note = NULL WHERE OrderState = %1").arg(OrderStateId::New));
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    // The list's copy has the empty text where the row has none.
    ASSERT_FALSE(order->Note.isNull());
    FakeDesktop desktop;
    // Set before the click, because the panel then has to show the mail in a dialog instead of
    // handing it over.
    desktop.hasMailProgram = false;
    OpenFinish(page, order);

    Click("btnOK");
    WaitForDialog("kein Mailprogramm");
    SaveScreenshot(client.shell.get(), "board-finish-mail-without-mail-program");
    EXPECT_THAT(TextOf("textBlock").toStdString(),
                AllOf(HasSubstr("ist abgeschlossen"), HasSubstr("buero@example.org")));
    EXPECT_EQ(TextOf("mailRecipient"), "buero@example.org");
    EXPECT_EQ(TextOf("mailSubject"), "Auftrag " + order->OrderNumber + " abgeschlossen");
    // The marker in place of the note tells the two sources apart: the stored row has no note,
    // while the list's copy has an empty text. Seeing it here means that the mail was made from
    // the stored row.
    EXPECT_EQ(TextOf("mailBody"), order->OrderNumber + " erledigt. Notiz: !!Fehler:Note!!;");
    Click("btnCopyMail");
    EXPECT_THAT(QApplication::clipboard()->text().toStdString(), HasSubstr("An: buero@example.org\nBetreff: Auftrag"));
    Click("btnClose");
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::Processed);
}

// Follows a new order through the wizard and then through two searches, comparing the object
// itself and not only its text.
TEST_F(OrderOverlaysTest, ANewWizardOrderHeadsTheListAndStaysAfterASearch)
{
    OrderPlannerPage* page = OpenBoard();
    const size_t loaded = page->OriginalCollection().size();
    emit page->Orders()->AddNewRecord();
    WaitForWidget("WizardNewOrder");
    SettleWidgets();
    Type("TextBoxCustomerSearch", "a");
    Click("btnSearchCustomer");
    ASSERT_TRUE(Eventually([] { return !RowsOf("ListViewCustomer").isEmpty(); }));
    // RowsOf joins the cells of a row with " | ", so the part before the first one is the cell by
    // which the row is clicked.
    ClickRow("ListViewCustomer", RowsOf("ListViewCustomer").front().split(" | ").front());
    SettleWidgets();
    Choose("FlipViewWizard", "3 Auftrag");
    auto* types = Find<QComboBox>("comboOrderType");
    // More than one type is demanded so that choosing the last entry below really changes the
    // selection.
    ASSERT_GT(types->count(), 1);
    Choose("comboOrderType", types->itemText(types->count() - 1));
    Fill("ShortDescription", "Neu vom Assistenten");
    Fill("Description", "Vom Assistenten angelegt");
    SaveScreenshot(page, "board-wizard-overlay");
    Click("BtnOk");
    ASSERT_TRUE(Eventually([&] { return page->OriginalCollection().size() == loaded + 1; }));
    const KorvaneOrdersPtr added = page->OriginalCollection().front();
    EXPECT_EQ(added->ShortDescription, "Neu vom Assistenten");
    EXPECT_EQ(page->OrderActions()->Shown().front(), added);

    // The first search matches nothing and the empty one brings the list back. The new order must
    // head the rebuilt list as well, not just the one it was first put into.
    emit page->Orders()->QuerySubmitted("zzz-nichts", {});
    emit page->Orders()->QuerySubmitted({}, {});
    ASSERT_FALSE(page->OrderActions()->Shown().empty());
    EXPECT_EQ(page->OrderActions()->Shown().front(), added);
    EXPECT_EQ(page->Orders()->Items().front(), added);
}

TEST_F(OrderOverlaysTest, TheWizardOnAListedOrderShowsTheServerValuesAfterCancelAndDropsADeletedOrder)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    // The menu offers the wizard for this order only once its source says that it was made there.
    Await(order->SaveValues({{&KorvaneOrders::CreationSource, "Wizard"}}));
    EXPECT_TRUE(MenuOf(page, order)["menuOrderProperties"]);

    // A colleague's change meanwhile shows once the wizard is cancelled.
    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::ShortDescription, "Vom Kollegen"}}));
    // Saving by id goes past the list's object, which therefore keeps the old text until the page
    // reads the order again.
    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuOrderProperties");
    WaitForWidget("WizardNewOrder");
    Click("BtnAbort");
    EXPECT_TRUE(Eventually([&] { return order->ShortDescription == "Vom Kollegen"; }));

    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuOrderProperties");
    WaitForWidget("WizardNewOrder/BtnDelete");
    Click("BtnDelete");
    AnswerMessage(true);
    ASSERT_TRUE(Eventually([] { return !FindVisible("WizardNewOrder"); }));
    // The order has to leave the loaded collection as well as the shown list, or the next search
    // would bring it back.
    EXPECT_TRUE(Eventually(
        [&] { return std::ranges::find(page->OriginalCollection(), order) == page->OriginalCollection().end(); }));
    EXPECT_EQ(std::ranges::find(page->OrderActions()->Shown(), order), page->OrderActions()->Shown().end());
    // Reading a deleted row gives an object with Id 0 and not a null pointer, so the Id is what
    // tells.
    EXPECT_EQ(Await(Table::Get<KorvaneOrders>(order->Id))->Id, 0);
}

TEST_F(OrderOverlaysTest, ThePartnerDialogOpensForAPartnerOrder)
{
    OrderPlannerPage* page = OpenBoard();
    const auto order = ShownOrder(page, OrderStateId::New);
    ASSERT_TRUE(order);
    Await(order->SaveValues({{&KorvaneOrders::IsPartnerOrder, true}}));
    // Selecting the order is enough to open the dialog. It is rejected afterwards so that no open
    // dialog is left behind.
    emit page->Orders()->SelectionChanged(order->Id);
    WaitForWidget("RequestDialog");
    TopDialog()->Reject();
    SettleWidgets();
}

TEST_F(OrderOverlaysTest, TheMapTakesTheListsRoomAndAReferenceColoursTheBarsByDistance)
{
    OrderPlannerPage* page = OpenBoard();
    GantGrid* board = page->Board();
    // Counts the bars that carry a distance colour; has_value() adds 1 or 0 for each.
    const auto distanceColours = [&] {
        int coloured = 0;
        for (const auto& row : board->View()->Content().rows)
            for (const auto& bar : row.bars)
                coloured += bar.distanceColour.has_value();
        return coloured;
    };
    ASSERT_EQ(distanceColours(), 0);

    // The folded lists show their narrow rows at once, also while the stored ones are still on their way.
    server.Hold(Command("QUERY", "KorvaneSystemTemplateDefinition"));
    Click("btnShowMap");
    WaitForWidget("mapGrid");
    EXPECT_TRUE(page->Orders()->HamburgerButtonChecked());
    EXPECT_TRUE(page->Employees()->HamburgerButtonChecked());
    // Both lists are checked while the query is still held, so their narrow rows cannot come from
    // the server's answer.
    for (const QString& list : {"listViewOrders/listView", "listViewEmployee/listView"}) {
        const QStringList rows = RowsOf(list);
        EXPECT_FALSE(rows.isEmpty()) << list.toStdString();
        for (const QString& row : rows)
            EXPECT_TRUE(row.startsWith("Nummer: ")) << list.toStdString() << ": " << row.toStdString();
    }
    server.Release();
    server.Behave();
    Fill("txtPlzOrt", "50667 Köln");
    ASSERT_TRUE(Eventually([] { return !TextOf("txtLat").isEmpty(); }));
    // The tolerance accepts a latitude between 50.7 and 51.1, so small differences in where the
    // town is placed do not matter.
    EXPECT_NEAR(board->DistanceReference().lat, 50.9, 0.2);
    SaveScreenshot(page, "board-map");
    Click("btnShowMap");
    EXPECT_FALSE(FindVisible("mapGrid"));
    EXPECT_FALSE(page->Orders()->HamburgerButtonChecked());

    // The map is closed again by now; the reference chosen on it must still serve the colours.
    Click("btnFindNearesOrder");
    EXPECT_GT(distanceColours(), 0);
    // A rebuild keeps the display on.
    Await(board->CreateGrid());
    EXPECT_GT(distanceColours(), 0);
    // The same button switches the display off, and every bar has to lose its colour.
    Click("btnFindNearesOrder");
    EXPECT_EQ(distanceColours(), 0);
}

TEST_F(OrderOverlaysTest, TheDistributionGetsTheBoardsEmployeesAndTheListedOrders)
{
    OrderPlannerPage* page = OpenBoard();
    Click("btnDistribute");
    WaitForDialog("Aufträge auf Tage verteilen");
    Click("btnDist");
    // Working out the distribution may take longer than other reactions, hence the wait of up to
    // 30 seconds.
    ASSERT_TRUE(Eventually([] { return !RowsOf("MainGrid").isEmpty(); }, std::chrono::seconds(30)));
    SaveScreenshot(page, "board-distribution");
    // Only orders of the page's list are distributed.
    for (const QString& row : RowsOf("MainGrid"))
        EXPECT_TRUE(std::ranges::any_of(page->OrderActions()->Shown(), [&](const auto& order) {
            // The number is searched for in the whole row text, so the check does not depend on
            // which column holds it.
            return row.contains(order->OrderNumber);
        })) << row.toStdString();
    Click("btnAbort");
    EXPECT_TRUE(Eventually([] { return !FindVisible("MainGrid"); }));
}

} // namespace
} // namespace korvane
