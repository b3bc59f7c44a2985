/*
 * Sets up a company from nothing, entering its records on the pages as a user would, and then puts
 * the result to use. The records build on each other: company, working time, calendar,
 * qualification and group come before the employee who refers to them, the forms before the order
 * type, and the role before the user. An order is then planned onto the employee on the board, and
 * a second login shows the rights of the role taking effect. It is one long test on one store, so
 * its steps cannot be reordered freely.
 */
#include "ColumnRightsDriving.h"
#include "controls/editor/RecordSaver.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

namespace korvane {

namespace {

class SetUpJourneyTest : public StoreTest
{
public:
    SetUpJourneyTest()
    {
        ClientWindow::MarkTablesChecked();
        window.emplace(server);
    }

    /// Adds a record on the page, picks it and names it in `field`.
    void AddRecord(const QString& page, const QString& newName, const QString& field, const QString& name)
    {
        window->Open(page);
        Click("listViewMain/btnAdd");
        // `newName` is the caption the page gives a fresh record, such as "neuer Kalender". The
        // row is found by it, so the record is renamed at the end and the caption is free for the
        // next one.
        ClickRow("listView", newName);
        Settle();
        Activate();
        Fill(field, name);
        Settle();
    }

    /// Gives the window back the keyboard, which a closed popup may have kept.
    void Activate()
    {
        // Activation is only a request to the window system and may take effect later, so typing
        // has to wait for it.
        window->shell->activateWindow();
        EXPECT_TRUE(Eventually([this] { return window->shell->isActiveWindow(); }));
    }

    /// Every tab of the editor, as it stands.
    void ShootTabs(const QString& shot)
    {
        auto* tabs = Find<QTabWidget>("flieView");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Choose("flieView", tabs->tabText(tab));
            Settle();
            SaveScreenshot(window->shell.get(), QString("setup-%1-%2").arg(shot).arg(tab + 1));
            // A long tab also from its end.
            if (auto* scroll = qobject_cast<QScrollArea*>(tabs->currentWidget());
                scroll && scroll->verticalScrollBar()->maximum() > 0) {
                // The bar's maximum is above 0 only where the content is taller than the view.
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                SaveScreenshot(window->shell.get(), QString("setup-%1-%2-end").arg(shot).arg(tab + 1));
                scroll->verticalScrollBar()->setValue(0);
            }
            const QString shown = VisibleText(tabs->currentWidget());
            EXPECT_FALSE(shown.contains("table_") || shown.contains("txt_")) << tabs->tabText(tab).toStdString();
        }
        Choose("flieView", tabs->tabText(0));
    }

    /// Opens the record box and picks a row of its list.
    void Pick(const QString& box, const QString& row)
    {
        Click(box);
        // The popup's list is `listview` with a small v, not the page's `listView`. Part of the
        // caption is enough: "Nordlicht" finds "Nordlicht Service".
        ClickRow("listview", row);
        Settle();
        Activate();
    }

    // Optional, so that the constructor can mark the tables as checked before the window exists,
    // and the test can replace the window for the second login.
    std::optional<ClientWindow> window;
};

// With nobody in the user table, the set-up login builds a company's master data with the mouse alone.
TEST_F(SetUpJourneyTest, TheSetUpLoginBuildsTheMasterDataOfACompany)
{
    window->SignIn("einrichtung");
    ASSERT_TRUE(window->MenuLabels().contains("Unternehmen")) << window->MenuLabels().join(", ").toStdString();

    AddRecord("CompanyPage", "neuer Datensatz", "Name", "Nordlicht Service");
    Fill("City", "Oldenburg");
    ShootTabs("company");

    AddRecord("WorkingTimePage", "neuer Datensatz", "Name", "Vollzeit");
    // Times may be typed in short form: "7:30" is expected in the store as "07:30".
    Fill("Begin01", "7:30");
    Fill("End01", "16");
    // The frame is the day the engine plans in, rides included.
    Fill("FrameBegin01", "7");
    Fill("FrameEnd01", "18");
    ShootTabs("working-time");

    AddRecord("CalendarPage", "neuer Kalender", "Name", "Niedersachsen");
    Choose("flieView", "Feiertage");
    Click("btnImport");
    // This `datePicker` is a spin box and takes a year. The import fills the calendar with
    // holidays, of which more than eight are expected later.
    Find<QSpinBox>("datePicker")->setValue(2027);
    Choose("comboState", "Niedersachsen");
    Click("btnOK");
    Settle();
    ShootTabs("calendar");

    AddRecord("QualificationPage", "neuer Datensatz", "Name", "Elektrofachkraft");
    ShootTabs("qualification");

    AddRecord("GroupPage", "neuer Datensatz", "GroupName", "Team Nord");
    Choose("comboGroupType", "Partner");
    Activate();
    Pick("CompanyId", "Nordlicht");
    ShootTabs("group");

    AddRecord("EmployeePage", "neuer Datensatz", "LastName", "Hansen");
    Fill("FirstName", "Jana");
    Fill("Address1", "Lange Straße 1");
    Fill("Zip", "26122");
    Fill("City", "Oldenburg");
    // These four picks depend on records created above; the checks further down compare the stored
    // group, working time and calendar ids with them.
    Pick("CompanyId", "Nordlicht");
    Pick("GroupId", "Team Nord");
    Pick("WorkingTimeId", "Vollzeit");
    Pick("LegalHolidayCalendarId", "Niedersachsen");
    // Works out the position from the address, which is why street, zip and town are filled in
    // first.
    Click("btnCalculatePosition");
    Settle();
    SaveScreenshot(window->shell.get(), "setup-employee-position");
    Press(Qt::Key_Escape);
    Choose("flieView", "Qualifikationen");
    DoubleClickRow("qualificationShifter/listboxLeft", "Elektrofachkraft");
    Settle();
    ShootTabs("employee");

    // The form definitions are another page's; the order type only chooses among them.
    Add<KorvaneForms>({{&KorvaneForms::Name, "Prüfprotokoll"}, {&KorvaneForms::IsSubForm, false}});
    Add<KorvaneForms>({{&KorvaneForms::Name, "Fotos"}, {&KorvaneForms::IsSubForm, true}});
    AddRecord("OrderTypePage", "neuer Datensatz", "Name", "E-Check");
    Choose("flieView", "Formulare");
    // The main form is taken by double click, the sub form by a selection and OK, so both ways are
    // covered. Each adds one row, which makes the 2 expected for the type.
    Click("btnMainForm");
    DoubleClickRow("listView", "Prüfprotokoll");
    Settle();
    Click("btnSubForm");
    ClickRow("listView", "Fotos");
    Click("btnOk");
    Settle();
    ShootTabs("order-type");

    Await(RecordSaver::WhenIdle());
    Settle();
    const auto company = All<KorvaneCompany>().front();
    const auto employee = All<KorvaneEmployee>().front();
    const auto group = All<KorvaneGroup>().front();
    const auto time = All<KorvaneWorkingTime>().front();
    const auto calendar = All<KorvaneCalendar>().front();
    EXPECT_EQ(company->Name, "Nordlicht Service");
    EXPECT_EQ(time->Begin01, "07:30");
    EXPECT_GT(All<KorvaneCalendarEntry>(Where(&KorvaneCalendarEntry::CalendarId, calendar->Id)).size(), 8);
    EXPECT_EQ(group->GroupType, "PARTNER");
    EXPECT_EQ(group->CompanyId, company->Id);
    EXPECT_EQ(employee->LastName, "Hansen");
    EXPECT_EQ(employee->GroupId, group->Id);
    EXPECT_EQ(employee->WorkingTimeId, time->Id);
    EXPECT_EQ(employee->LegalHolidayCalendarId, calendar->Id);
    // A tenth of a degree of latitude is about 11 km, so this proves the right area but not the
    // right house.
    EXPECT_NEAR(employee->Lat, 53.14, 0.1);
    EXPECT_EQ(All<KorvaneQualification2Employee>().size(), 1);
    const auto type = All<KorvaneOrderType>().front();
    EXPECT_EQ(All<KorvaneOrderTypeForms>(Where(&KorvaneOrderTypeForms::OrderTypeId, type->Id)).size(), 2);

    // An order of the new type is taken in and planned onto the new employee on the board.
    Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Stadtwerke Oldenburg"},
                          {&KorvaneCustomer::Address1, "Alte Donnerschweer Straße 6"},
                          {&KorvaneCustomer::Zip, "26123"},
                          {&KorvaneCustomer::City, "Oldenburg"},
                          {&KorvaneCustomer::Lat, 53.15},
                          {&KorvaneCustomer::Lng, 8.23}});
    // Orders are taken in on the board once the settings allow it.
    window->Open("Settings");
    Settle();
    Choose("tabsSettings", "Planung");
    Click("AllowNewOrderInPlanningMode");
    Settle();
    window->Open("OrderPlannerPage");
    Click("listViewOrders/btnAdd");
    WaitForWidget("WizardNewOrder");
    Settle();
    Choose("FlipViewWizard", "1 Kunde");
    Type("TextBoxCustomerSearch", "Stadtwerke");
    Click("btnSearchCustomer");
    Settle();
    ClickRow("ListViewCustomer", "Stadtwerke Oldenburg");
    Settle();
    Choose("FlipViewWizard", "3 Auftrag");
    Choose("comboOrderType", "E-Check");
    Settle();
    Activate();
    // Entered in hours and minutes but stored in minutes: 1:30 becomes 90.
    Fill("TimeNeeded", "1:30");
    Fill("ShortDescription", "E-Check Verwaltung");
    Fill("Description", "Ortsveränderliche Geräte im Verwaltungsbau prüfen");
    SaveScreenshot(window->shell.get(), "setup-order-wizard");
    Click("BtnOk");
    // The order may reach the store some time after the click, so it is waited for before it is
    // read.
    ASSERT_TRUE(Eventually([] { return !All<KorvaneOrders>().empty(); }));
    Settle();
    Activate();
    const auto order = All<KorvaneOrders>().front();
    EXPECT_EQ(order->OrderTypeId, type->Id);
    EXPECT_EQ(order->TimeNeeded, 90);
    EXPECT_EQ(order->OrderState, OrderStateId::New);

    auto* planner = dynamic_cast<OrderPlannerPage*>(window->Open("OrderPlannerPage"));
    ASSERT_NE(planner, nullptr);
    board::GantGrid* board = planner->Board();
    // The employee works on Mondays: the first one after this week that is no holiday, such as Easter Monday, is in
    // view with the two weeks from it.
    LocalTime monday = LocalTime::Today().StartOfWeek().AddDays(7);
    using Entry = KorvaneCalendarEntry;
    // The range runs from the start of the day up to, but not including, the next, so an entry
    // counts whatever time it carries. A holiday moves the search on by seven days, which keeps
    // the date a Monday.
    while (!All<Entry>(Where(&Entry::CalendarDate, ">=", monday).And(&Entry::CalendarDate, "<", monday.AddDays(1)))
                .empty())
        monday = monday.AddDays(7);
    // Entry 5 of the box is the two-week view; index 0 further down is the single day.
    Find<QComboBox>("comboPeriod")->setCurrentIndex(5);
    Await(board->SetDate(monday));
    ASSERT_TRUE(Eventually([&] { return board->View()->RowOf(employee->Id) && !board->IsLoading(); }));
    EXPECT_TRUE(RowsOf("listViewOrders").join("\n").contains("E-Check Verwaltung"))
        << RowsOf("listViewOrders").join("\n").toStdString();
    // Answers the messages that planning may raise while this object is in scope; their texts
    // explain a failure of the wait below.
    const AutoAnswer answers;
    // Sends the board's own drop signal in place of a mouse drag. From 9:00 the 90 minutes run
    // until 10:30, well within the working day of 7:30 to 16:00.
    emit board->View()->OrdersDropped({order->Id}, false, employee->Id, monday.AddHours(9));
    ASSERT_TRUE(Eventually([&] { return Stored(order)->OrderState == OrderStateId::Planned; }))
        << answers.messages.join("\n").toStdString();
    const auto items = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->EmployeeId, employee->Id);
    EXPECT_EQ(items[0]->StartDateTime.Date(), monday);
    // The row is fetched anew at each poll, since a pointer kept from before a reload might no
    // longer be valid. A bar is matched by the id of the order item, not of the order.
    const auto showsBar = [&] {
        const auto* row = board->View()->RowOf(employee->Id);
        return !board->IsLoading() && row &&
               std::ranges::any_of(row->bars, [&](const auto& bar) { return bar.ItemId() == items[0]->Id; });
    };
    EXPECT_TRUE(Eventually(showsBar));
    Settle();
    SaveScreenshot(window->shell.get(), "setup-board-planned");
    // The day of the drop, where the bar has room for its text.
    board->SetPeriodIndex(0);
    Await(board->SetDate(monday));
    EXPECT_TRUE(Eventually(showsBar));
    Settle();
    SaveScreenshot(window->shell.get(), "setup-board-planned-day");
    Activate();

    // A role for the office of the company: two modules, the employees' town to be read only.
    AddRecord("RolePage", "neue Rolle", "Name", "Büro Nord");
    Choose("flieView", "Module");
    DoubleClickRow("moduleShifter/listboxLeft", "Mitarbeiter");
    DoubleClickRow("moduleShifter/listboxLeft", "Qualifikationen");
    Choose("flieView", "Spaltenrechte");
    ClickRow("listboxTables", "Mitarbeiter");
    Settle();
    TickReadOnly(ColumnOf(&KorvaneEmployee::City).Caption());
    Choose("flieView", "Mandanten");
    DoubleClickRow("CompanyShifter/listboxLeft", "Nordlicht");
    Settle();
    ShootTabs("role");

    AddRecord("UserPage", "neuer Datensatz", "UserName", "tina");
    Click("Active");
    Pick("RoleId", "Büro Nord");
    ShootTabs("user");

    // A right of 1 stands for read only; the last two checks of the test show what it does to the
    // field.
    EXPECT_EQ(server.Value("SELECT ColumnRight FROM KorvaneColumnRights WHERE TableName = 'KorvaneEmployee' AND "
                           "ColumnName = 'City'"),
              "1");

    // Role and user must be stored before the window goes, as the next login depends on them.
    Await(RecordSaver::WhenIdle());
    Settle();
    window.reset();
    window.emplace(server);
    window->SignIn("tina");
    // The menu must hold exactly the two modules given to the role, plus the entry about the
    // program.
    EXPECT_EQ(window->MenuLabels(), (QStringList{"Mitarbeiter", "Qualifikationen", "über korvane"}));
    window->Open("EmployeePage");
    ClickRow("listView", "Hansen");
    Settle();
    SaveScreenshot(window->shell.get(), "setup-user-sees");
    EXPECT_FALSE(Find<QLineEdit>("City")->isEnabled());
    // Zip was given no such right and stays editable, which shows that the lock applies to the one
    // column and not to the whole record.
    EXPECT_TRUE(Find<QLineEdit>("Zip")->isEnabled());
}

} // namespace

} // namespace korvane
