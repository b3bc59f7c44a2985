/*
 * Runs the order wizard as a task inside a test window and checks its outcome, its widgets and the
 * stored order. Start opens the wizard and hands back the task; the test then works the steps and
 * awaits the task, which gives an outcome after OK or delete and none after cancel. Await
 * therefore belongs after the click or key that closes the wizard. The fixture stores one order
 * type and two customers, one of them with a service object, and the tests add the orders they
 * need.
 */
#include "features/orders/WizardNewOrder.h"

#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "support/Colleague.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {

namespace {

using Order = KorvaneOrders;
using Object = KorvaneServiceObject;

class WizardTest : public StoreTest
{
public:
    // The window is made in the constructor's body, when the members below have already stored
    // their rows.
    WizardTest() { window.emplace(); }

    // Opens the wizard for the given order, or for a new one when it is null, and returns once it
    // is visible and has settled. The caller keeps the task and awaits it after closing the
    // wizard.
    Task<std::optional<WizardOutcome>> Start(KorvaneOrdersPtr order = nullptr)
    {
        // Run has to begin at the call and not at Await, since the next line already waits for the
        // wizard's widget.
        Task<std::optional<WizardOutcome>> run = WizardNewOrder::Run(std::move(order));
        WaitForWidget("WizardNewOrder");
        Settle();
        return run;
    }

    // Goes to the first step, searches for the name and clicks the row that shows it. The first
    // Settle lets the hits arrive, without which there would be no row to click. The name should
    // match one customer only; namesakes need a click on something that tells them apart, such as
    // the street.
    void ChooseCustomer(const QString& name)
    {
        Choose("FlipViewWizard", "1 Kunde");
        Type("TextBoxCustomerSearch", name);
        Click("btnSearchCustomer");
        Settle();
        ClickRow("ListViewCustomer", name);
        Settle();
    }

    KorvaneOrderTypePtr type = Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}});
    KorvaneCustomerPtr lange = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}});
    KorvaneCustomerPtr ahrens = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Hotel Ahrens"}});
    // Members are initialised in the order of their declaration, so this one must stay below the
    // customer whose Id it uses.
    KorvaneServiceObjectPtr oven =
        Add<Object>({{&Object::CustomerId, lange->Id}, {&Object::LocationName, "Backstube"}});
    // An optional lets a test put another window in its place by emplace, for instance one of
    // another size. Declared last, it is destroyed before the records above.
    std::optional<TestWindow> window;
};

TEST_F(WizardTest, AnotherCustomerForAStoredOrderDropsTheServiceObjectButKeepsNumberAndDatesAndEnterOnlySearches)
{
    // Customer, type, short description and description are all given, so OK is enabled from the
    // start. Number, employee count and earliest date are there to show that a change of customer
    // leaves them alone.
    const auto order = Add<Order>({{&Order::OrderNumber, "A-7"},
                                   {&Order::OrderState, int(OrderStateId::New)},
                                   {&Order::CustomerId, lange->Id},
                                   {&Order::ServiceObjectId, oven->Id},
                                   {&Order::NecessaryEmployeeCount, 2},
                                   {&Order::EarliestDate, LocalTime(2026, 3, 2)},
                                   {&Order::OrderTypeId, type->Id},
                                   {&Order::TimeNeeded, 60},
                                   {&Order::ShortDescription, "Ofen"},
                                   {&Order::Description, "Ofen prüfen"}});
    auto run = Start(order);
    // Enter in the search searches, and leaves the wizard open although OK could store the order.
    ASSERT_TRUE(Find("BtnOk")->isEnabled());
    Choose("FlipViewWizard", "1 Kunde");
    Type("TextBoxCustomerSearch", "Hotel");
    Press(Qt::Key_Return);
    Settle();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(RowsOf("ListViewCustomer").size(), 1);
    ChooseCustomer("Hotel Ahrens");
    SaveScreenshot(&*window, "wizard-customer");
    Click("BtnOk");
    const auto outcome = Await(run);
    ASSERT_TRUE(outcome);
    const auto stored = Stored(order);
    EXPECT_EQ(stored->CustomerId, ahrens->Id);
    // The service object belongs to Bäckerei Lange and would be wrong for Hotel Ahrens; 0 means
    // that none is set.
    EXPECT_EQ(stored->ServiceObjectId, 0);
    EXPECT_EQ(stored->OrderNumber, "A-7");
    EXPECT_EQ(stored->NecessaryEmployeeCount, 2);
    EXPECT_EQ(stored->EarliestDate, LocalTime(2026, 3, 2));
    // The object the caller passed in is brought up to date too, not just the stored row.
    EXPECT_EQ(order->CustomerId, ahrens->Id);
}

TEST_F(WizardTest, TheKeysAloneLeadThroughEveryStepAndEnterNeverCancels)
{
    auto run = Start();
    auto* steps = Find<QTabWidget>("FlipViewWizard");
    EXPECT_EQ(FocusedName(), "TextBoxCustomerSearch");
    // An empty search lists the first customers; the first arrow key chooses the first of them, not the second.
    Press(Qt::Key_Return);
    Settle();
    ASSERT_EQ(RowsOf("ListViewCustomer").size(), 2);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "ListViewCustomer");
    Press(Qt::Key_Down);
    Settle();
    EXPECT_EQ(TextOf("GridCustomerObject"), "Bäckerei Lange");
    SaveScreenshot(&*window, "wizard-keys-customer");
    // Enter on the chosen customer goes on; the next step's list takes the keys.
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(steps->currentIndex(), 1);
    EXPECT_EQ(FocusedName(), "ListViewServiceObjects");
    // Stopping at BtnAbort as well keeps the loop from going round for ever when BtnNext cannot
    // take the focus; the ASSERT then reports it.
    while (FocusedName() != "BtnNext" && FocusedName() != "BtnAbort")
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "BtnNext");
    Press(Qt::Key_Return);
    // On the last step "Weiter" is off, and the focus is on the first input rather than on "Abbrechen": Enter stays.
    EXPECT_EQ(steps->currentIndex(), 2);
    EXPECT_EQ(FocusedName(), "comboOrderType");
    SaveScreenshot(&*window, "wizard-keys-order");
    Press(Qt::Key_Return);
    Settle();
    ASSERT_TRUE(FindVisible("WizardNewOrder"));

    // The order types only, and none until one is chosen.
    auto* types = Find<QComboBox>("comboOrderType");
    EXPECT_EQ(types->count(), 1);
    // -1 is Qt's index for no selection, and the count of 1 shows that no blank entry stands in
    // the list.
    EXPECT_EQ(types->currentIndex(), -1);
    Press(Qt::Key_Down);
    EXPECT_EQ(types->currentText(), "Wartung");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "ShortDescription");
    TypeKeys("Ofen");
    Press(Qt::Key_Tab);
    TypeKeys("Ofen prüfen");
    // Goes back to ShortDescription, so that the Enter which stores the order is pressed there and
    // not in the description.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Return);
    const auto outcome = Await(run);
    ASSERT_TRUE(outcome);
    const auto stored = Stored(outcome->order);
    // The second step was passed without choosing anything, so the service object stays 0 although
    // this customer has one.
    EXPECT_EQ(std::tuple(stored->CustomerId, stored->ServiceObjectId, stored->OrderTypeId, stored->Description),
              std::tuple(lange->Id, 0, type->Id, QString("Ofen prüfen")));
}

TEST_F(WizardTest, CancelLeavesTheHostsOrderAsItWas)
{
    const auto order = Add<Order>({{&Order::OrderState, int(OrderStateId::New)},
                                   {&Order::CustomerId, lange->Id},
                                   {&Order::CustomerName, "Bäckerei Lange"}});
    auto run = Start(order);
    ChooseCustomer("Hotel Ahrens");
    Click("BtnAbort");
    EXPECT_FALSE(Await(run));
    EXPECT_EQ(order->CustomerName, "Bäckerei Lange");
    // Looks at the requests and not just at the row, so even an UPDATE with unchanged values would
    // be noticed.
    EXPECT_TRUE(server.Requests(Command("UPDATE")).empty());
}

TEST_F(WizardTest, AnOrderThatAColleagueChangedMeanwhileIsToldShownAsStoredAndThenSavedOntoIt)
{
    const auto order = Add<Order>({{&Order::OrderState, int(OrderStateId::New)},
                                   {&Order::CustomerId, lange->Id},
                                   {&Order::OrderTypeId, type->Id},
                                   {&Order::TimeNeeded, 60},
                                   {&Order::ShortDescription, "Ofen"},
                                   {&Order::Description, "Ofen prüfen"}});
    auto run = Start(order);
    Colleague("admin").Change<Order>(order->Id, {{&Order::Description, "Ofen und Abzug prüfen"}});
    // User and colleague change different fields, and OK is still refused: the conflict concerns
    // the order as a whole, not the single field.
    Fill("ShortDescription", "Ofen reinigen");
    Click("BtnOk");
    Settle();
    ASSERT_TRUE(FindVisible("WizardNewOrder"));
    EXPECT_THAT(TopDialog()->ShownError().toStdString(), testing::HasSubstr("anderen Benutzer"));
    EXPECT_EQ(std::tuple(Stored(order)->ShortDescription, Stored(order)->Description),
              std::tuple("Ofen", "Ofen und Abzug prüfen"));
    // The refused "Ofen reinigen" is given up and the inputs show the stored row, which is why the
    // text is entered again below.
    EXPECT_EQ(std::tuple(TextOf("ShortDescription"), TextOf("Description")),
              std::tuple("Ofen", "Ofen und Abzug prüfen"));
    EXPECT_EQ(order->Description, "Ofen und Abzug prüfen");
    SaveScreenshot(&*window, "wizard-changed-by-colleague");

    Fill("ShortDescription", "Ofen reinigen");
    Click("BtnOk");
    ASSERT_TRUE(Await(run));
    EXPECT_EQ(std::tuple(Stored(order)->ShortDescription, Stored(order)->Description),
              std::tuple("Ofen reinigen", "Ofen und Abzug prüfen"));
}

TEST_F(WizardTest, ARefusedInsertKeepsTheWizardOpenAndASecondOkInsertsOnce)
{
    auto run = Start();
    ChooseCustomer("Bäckerei Lange");
    Choose("FlipViewWizard", "3 Auftrag");
    Choose("comboOrderType", "Wartung");
    Fill("ShortDescription", "Ofen");
    Fill("Description", "Ofen prüfen");
    // A duration that is no duration stops OK, and the words stay while other inputs are typed in, until it is mended.
    Fill("TimeNeeded", "1.5");
    Click("BtnOk");
    const QString said =
        "„OK“ wurde nicht ausgeführt. Zeitbedarf: „1.5“ ist keine Dauer. Bitte als 1:30 oder 1,50 eingeben.";
    EXPECT_EQ(TopDialog()->ShownError(), said);
    Type("ShortDescription", "Ofen reinigen");
    EXPECT_EQ(TopDialog()->ShownError(), said);
    // Mending the input removes the message at once, without another OK. 1:30 is 60 + 30 = 90
    // minutes, the number checked at the end.
    Fill("TimeNeeded", "1:30");
    EXPECT_FALSE(FindVisible("dialogError"));
    // Only the first INSERT is refused, so the second OK gets through without the server being
    // reset in between.
    server.Refuse(Nth(1, Command("INSERT", "KorvaneOrders")));
    Click("BtnOk");
    Settle();
    EXPECT_TRUE(FindVisible("WizardNewOrder"));
    EXPECT_TRUE(All<Order>().empty());
    Click("BtnOk");
    const auto outcome = Await(run);
    ASSERT_TRUE(outcome);
    const auto orders = All<Order>();
    // One row carrying the Id of the outcome shows that the refused attempt left no second order
    // behind.
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.front()->Id, outcome->order->Id);
    EXPECT_EQ(orders.front()->CreationSource, "Wizard");
    EXPECT_EQ(orders.front()->OrderState, OrderStateId::New);
    EXPECT_EQ(orders.front()->TimeNeeded, 90);
}

TEST_F(WizardTest, WhileOkWaitsTheWizardSaysForWhatAndItsStepsNeedNoScrollingOnAFullHdScreen)
{
    // Replaces the fixture's window, and has to do so before Start, as the wizard opens in the
    // window that is there.
    window.emplace(nullptr, QSize(1920, 1080));
    auto run = Start();
    // Gives the text of the list's empty state, or an empty string when there is none or it is
    // hidden.
    const auto emptyText = [] {
        const auto* empty = Find("ListViewCustomer")->findChild<EmptyState*>();
        return empty && empty->isVisible() ? empty->Text() : QString();
    };
    EXPECT_EQ(emptyText(), "Kunden suchen");
    EXPECT_EQ(TextOf("dialogError"), "Für OK fehlen noch: Kunde, Auftragsart, Kurzbeschreibung und Beschreibung.");
    ChooseCustomer("Bäckerei Lange");
    Choose("FlipViewWizard", "3 Auftrag");
    Choose("comboOrderType", "Wartung");
    Fill("ShortDescription", "Ofen");
    // Three of the four missing values have been given by now. The message shrinks to the last
    // one, and OK stays off until that is filled in too.
    EXPECT_EQ(TextOf("dialogError"), "Für OK fehlen noch: Beschreibung.");
    EXPECT_FALSE(Find<QPushButton>("BtnOk")->isEnabled());
    Fill("Description", "Ofen prüfen");
    EXPECT_FALSE(FindVisible("dialogError"));
    EXPECT_TRUE(Find<QPushButton>("BtnOk")->isEnabled());
    for (int step = 0; step < 3; ++step) {
        Find<QTabWidget>("FlipViewWizard")->setCurrentIndex(step);
        // The layout of the step has to be done before its scroll bars can be judged.
        SettleWidgets();
        for (const QScrollArea* area : Find("WizardNewOrder")->findChildren<QScrollArea*>())
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << step;
    }

    Choose("FlipViewWizard", "1 Kunde");
    Type("TextBoxCustomerSearch", "Niemand");
    Click("btnSearchCustomer");
    Settle();
    EXPECT_EQ(emptyText(), "Keine Treffer");
    // The search without hits has also dropped the chosen customer, so OK lacks the customer again
    // although the other three values are still filled in.
    EXPECT_EQ(TextOf("dialogError"), "Für OK fehlen noch: Kunde.");
    Click("BtnAbort");
    EXPECT_FALSE(Await(run));
}

TEST_F(WizardTest, TwoCustomersOfOneNameInOneTownAreToldApartAndTheDialogKeepsItsPlace)
{
    using C = KorvaneCustomer;
    for (const auto& [street, zip] : {std::pair{"Lange Straße 4", "27749"}, {"Bahnhofstraße 12", "27753"}})
        Add<C>({{&C::Name, "Bäckerei Vosteen"}, {&C::Address1, street}, {&C::Zip, zip}, {&C::City, "Delmenhorst"}});
    auto run = Start();
    const QWidget* card = Find("WizardNewOrder")->findChild<QWidget*>("dialogTitle")->parentWidget();
    // Climbs from the title to the widget that lies directly in the wizard. geometry() is relative
    // to the parent, so only at that level does top() tell whether the dialog has moved within the
    // wizard.
    while (card->parentWidget() != Find("WizardNewOrder"))
        card = card->parentWidget();
    const int top = card->geometry().top();

    Type("TextBoxCustomerSearch", "Vosteen");
    Click("btnSearchCustomer");
    Settle();
    EXPECT_EQ(RowsOf("ListViewCustomer"), (QStringList{"Bäckerei Vosteen | Lange Straße 4 | 27749 | Delmenhorst",
                                                       "Bäckerei Vosteen | Bahnhofstraße 12 | 27753 | Delmenhorst"}));
    // The name would fit both rows, so the street picks the second one.
    ClickRow("ListViewCustomer", "Bahnhofstraße");
    Settle();
    EXPECT_EQ(card->geometry().top(), top);
    SaveScreenshot(&*window, "wizard-customer-hits");
    Choose("FlipViewWizard", "3 Auftrag");
    Choose("comboOrderType", "Wartung");
    Fill("ShortDescription", "Ofen");
    Fill("Description", "Ofen prüfen");
    // The line that told what was missing has gone, and the dialog has not moved.
    EXPECT_FALSE(FindVisible("dialogError"));
    EXPECT_EQ(card->geometry().top(), top);
    SaveScreenshot(&*window, "wizard-customers");
    Click("BtnOk");
    const auto outcome = Await(run);
    ASSERT_TRUE(outcome);
    // The name is the same for both customers; the address copied into the order proves which of
    // them was taken.
    EXPECT_EQ(All<Order>().at(0)->CustomerAddress1, "Bahnhofstraße 12");
}

TEST_F(WizardTest, EveryStepFitsASmallScreenWhileTheWizardSaysWhatIsMissing)
{
    auto run = Start();
    // The message takes up height, so it must be showing for the steps to be measured at their
    // tightest. Nothing is filled in below, and so it stays.
    ASSERT_TRUE(FindVisible("dialogError"));
    for (int step = 0; step < 3; ++step) {
        Find<QTabWidget>("FlipViewWizard")->setCurrentIndex(step);
        SettleWidgets();
        for (const QScrollArea* area : Find("WizardNewOrder")->findChildren<QScrollArea*>())
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << step;
    }
    Click("BtnAbort");
    EXPECT_FALSE(Await(run));
}

TEST_F(WizardTest, ANewOrderCanBeDeletedAndAPlannedOneOnlyLookedAt)
{
    const auto fresh = Add<Order>({{&Order::OrderState, int(OrderStateId::New)}});
    auto run = Start(fresh);
    Click("BtnDelete");
    // Deleting asks first, and true confirms it.
    AnswerMessage(true);
    const auto outcome = Await(run);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, WizardOutcome::Kind::Deleted);
    // For a row that is gone, Stored gives a record whose Id is 0.
    EXPECT_EQ(Stored(fresh)->Id, 0);

    const auto planned =
        Add<Order>({{&Order::OrderState, int(OrderStateId::Planned)}, {&Order::OrderTypeId, type->Id}});
    auto look = Start(planned);
    // The title is made of the type's name and the order's Id, such as "Wartung No. 12" for Id 12.
    EXPECT_EQ(Find<WizardNewOrder>("WizardNewOrder")->Title(), QString("Wartung No. %1").arg(planned->Id));
    EXPECT_FALSE(FindVisible("BtnOk"));
    EXPECT_FALSE(FindVisible("BtnDelete"));
    // A planned order opens on the third step, index 2. With OK and delete hidden, the test leaves
    // by BtnAbort and gets no outcome.
    EXPECT_EQ(Find<QTabWidget>("FlipViewWizard")->currentIndex(), 2);
    Click("BtnAbort");
    EXPECT_FALSE(Await(look));
}

} // namespace

} // namespace korvane
