/*
 * Shows months of one employee in the calendar and checks what each day lists, what a click on an
 * entry opens and that a late answer stays out of another month. Visits and absences are stored
 * first; then the calendar gets its employee through SetRecord and its month through Show, which
 * also waits for the entries. Cells count from 0 at the first Monday shown and cover five weeks,
 * so cell n lies n days after that Monday. Entries are compared as pairs of description and info
 * text, in the order in which the grid lists them.
 */
#include "features/staff/MonthCalendar.h"
#include "controls/editor/PropertyGrid.h"
#include "controls/inputs/KorDouble.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {

namespace {

using Item = KorvaneOrderItem;
using Absence = KorvaneAbsence;

// Holds the employee, the calendar and its window for each test. The calendar has no employee
// until a test calls SetRecord, so the records can be stored before anything is loaded.
class MonthCalendarTest : public StoreTest
{
public:
    // Stores a visit of two hours for anna. Only the order's id is kept, so the visit can outlive
    // its order.
    KorvaneOrderItemPtr Visit(int orderId, LocalTime start)
    {
        return Add<Item>({{&Item::OrderId, orderId},
                          {&Item::EmployeeId, anna->Id},
                          {&Item::StartDateTime, start},
                          {&Item::EndDateTime, start.AddHours(2)}});
    }

    // The reason is an id that the calendar turns into words. The tests expect 0 as Urlaub, 1 as
    // Krank, 2 as Dienstreise and 7 as Sonstige Abwesenheit.
    void AddAbsence(LocalTime start, LocalTime end, int reason)
    {
        Add<Absence>({{&Absence::EmployeeId, anna->Id},
                      {&Absence::StartDateTime, start},
                      {&Absence::EndDateTime, end},
                      {&Absence::ReasonId, reason}});
    }

    // Any day of the wanted month will do: the 20th of June shows the same grid as the 1st would.
    void Show(LocalTime month)
    {
        calendar->ShowMonth(month);
        Settle();
    }

    // Reduces the entries of a cell to their two texts, in the grid's order, so a wrong order
    // fails a comparison as well.
    std::vector<std::pair<QString, QString>> TextsOf(int cell) const
    {
        std::vector<std::pair<QString, QString>> texts;
        for (const CalendarEntry& entry : calendar->Grid()->EntriesOf(cell))
            texts.emplace_back(entry.description, entry.info);
        return texts;
    }

    // Members are initialised in the order of their declaration. The window is built from the
    // calendar pointer, so it must stay below it.
    KorvaneEmployeePtr anna = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}});
    MonthCalendar* calendar = new MonthCalendar;
    TestWindow window{calendar};
};

using Texts = std::vector<std::pair<QString, QString>>;

TEST_F(MonthCalendarTest, AMonthShowsItsVisitsAndAbsencesAndAVisitWithoutItsOrder)
{
    const auto order = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-17"}});
    const auto gone = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-18"}});
    // This order has a customer but no number, so its visit has to be listed by the customer's
    // name.
    const auto named = Add<KorvaneOrders>({{&KorvaneOrders::CustomerName, "Meyer"}});
    Visit(order->Id, LocalTime(2026, 6, 16, 9));
    Visit(gone->Id, LocalTime(2026, 6, 15, 9));
    Visit(named->Id, LocalTime(2026, 6, 15, 13));
    // The 6th of July would be cell 35, one past the last cell, 34.
    Visit(order->Id, LocalTime(2026, 7, 6, 9)); // after the fifth week
    // Read after the others, listed by the clock.
    Visit(order->Id, LocalTime(2026, 6, 15, 7, 30));
    // The order goes only after its visit was stored, which leaves a visit pointing to an order
    // that no longer exists.
    Await(gone->Remove());
    // Covers three days, the cells 7 to 9, and so has a first, a middle and a last day to check.
    AddAbsence(LocalTime(2026, 6, 8), LocalTime(2026, 6, 10, 18), 1);
    AddAbsence(LocalTime(2026, 6, 15, 11), LocalTime(2026, 6, 15, 12), 2);
    // The 5th of July is the last cell. It lies outside June but is still shown, so its absence
    // must be loaded too.
    AddAbsence(LocalTime(2026, 7, 5, 8), LocalTime(2026, 7, 5, 9), 7);
    calendar->SetRecord(anna);
    Show(LocalTime(2026, 6, 20));

    // June 2026 begins on a Monday, so the five weeks end on the 5th of July.
    EXPECT_EQ(calendar->Grid()->CaptionOf(0), "1. Jun");
    EXPECT_EQ(calendar->Grid()->CaptionOf(34), "5. Jul");
    // Cell 29 is the 30th of June and cell 30 the 1st of July, so this is where the shown month
    // ends.
    EXPECT_TRUE(calendar->Grid()->IsOfShownMonth(29));
    EXPECT_FALSE(calendar->Grid()->IsOfShownMonth(30));
    // Only the first day names the reason and the start. The day in the middle has an entry with
    // two empty texts, and the last day tells when the absence ends.
    EXPECT_EQ(TextsOf(7), (Texts{{"Krank", "00:00"}}));
    EXPECT_EQ(TextsOf(8), (Texts{{"", ""}}));
    EXPECT_EQ(TextsOf(9), (Texts{{"", "endet um: 18:00"}}));
    // Visits and absences share one list sorted by start time: the absence of 11:00 stands between
    // the visits of 09:00 and 13:00.
    EXPECT_EQ(TextsOf(14), (Texts{{"A-17", "07:30"},
                                  {"Auftrag nicht mehr vorhanden", "09:00"},
                                  {"Dienstreise", "11:00"},
                                  {"Meyer", "13:00"}}));
    EXPECT_EQ(TextsOf(15), (Texts{{"A-17", "09:00"}}));
    EXPECT_EQ(TextsOf(34), (Texts{{"Sonstige Abwesenheit", "08:00"}}));
    SaveScreenshot(&window, "employee-month-calendar");

    // The visit without its order has nothing to open; the others show the board's panel of their item, only to be
    // looked at.
    Click(calendar->Grid(), calendar->Grid()->EntryRect(14, 1).center());
    Settle();
    // Entry 1 of cell 14 is the 09:00 visit whose order was removed.
    EXPECT_FALSE(FindVisible("flyoutPlannedItem"));
    // Entry 0 of cell 15 is the visit of the 16th, whose order still exists.
    Click(calendar->Grid(), calendar->Grid()->EntryRect(15, 0).center());
    Settle();
    QWidget* panel = WaitForWidget("flyoutPlannedItem");
    // Disabling a widget disables its children too, so this one check covers the input fields in
    // the panel.
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(VisibleText(panel).contains("A-17"));
    SaveScreenshot(&window, "employee-month-calendar-order");
}

// Fills only part of the partner order's fields, so the panel has to show both values and empty
// lines.
TEST_F(MonthCalendarTest, APartnerOrdersVisitShowsItsVehicleInsuranceAndOfferOnlyToBeLookedAt)
{
    using O = KorvaneOrders;
    const auto order = Add<O>({{&O::OrderNumber, "ANG-704"},
                               {&O::IsPartnerOrder, true},
                               {&O::OrderState, int(OrderStateId::PartnerOrder)},
                               {&O::TimeNeeded, 120},
                               {&O::CustomerName, "Gesa de Vries"},
                               {&O::CustomerCity, "Norden"},
                               {&O::PP_Company, "Glaserei Ems"},
                               {&O::PP_FirstName, "Gesa"},
                               {&O::PP_LicencePlate, "NOR-GV 310"},
                               {&O::PP_Manufacturer, "Škoda"},
                               {&O::PP_Model, "Octavia"},
                               {&O::PP_InitialRegistration, LocalTime(2019, 3, 1)},
                               {&O::PP_Kilometrage, 84000},
                               {&O::PP_InsuranceName, "Ostfriesische Landschaftliche"},
                               {&O::PP_Deductible, 150},
                               {&O::PP_Amount, 689.0}});
    const auto item = Visit(order->Id, LocalTime(2026, 6, 16, 9));
    // The end is the one that Visit has already set, 09:00 plus two hours, and it agrees with the
    // 120 minutes of the sub-item.
    Await(item->SaveValues({{&Item::SubItem_TimeNeeded, 120}, {&Item::EndDateTime, LocalTime(2026, 6, 16, 11)}}));
    calendar->SetRecord(anna);
    Show(LocalTime(2026, 6, 20));
    Click(calendar->Grid(), calendar->Grid()->EntryRect(15, 0).center());
    QWidget* panel = WaitForWidget("flyoutPlannedItem");
    // The category control may appear after the panel itself, so wait for it before the contents
    // are read.
    EXPECT_TRUE(Eventually([&] { return FindVisible("categorySelectionControl") != nullptr; }));
    EXPECT_FALSE(panel->isEnabled());

    QStringList lines;
    // Turns each line into one string: a heading becomes "# Fahrzeug", another line its name and
    // content with a blank between. Trimming removes that blank when there is no content, so an
    // unset field reads "HSN:".
    for (const auto& line : panel->findChild<PropertyGrid*>("propertyGrid")->Lines())
        lines << (line.Title.isEmpty() ? line.Name + " " + line.Content : "# " + line.Title).trimmed();
    // Comparing the whole list checks the order of the lines as well and lets no additional line
    // slip in. "Name" comes from CustomerName and "Vorname" from PP_FirstName, which is why Gesa
    // appears in both.
    EXPECT_EQ(lines, (QStringList{"# Auftrag",
                                  "Auftragsnummer: ANG-704",
                                  "Status: " + Table::GetOrderStateById(OrderStateId::PartnerOrder)->Name,
                                  "Beschreibung:",
                                  "Zeitbedarf (Min.): 120",
                                  "# Fahrzeug",
                                  "Kennzeichen: NOR-GV 310",
                                  "Hersteller: Škoda",
                                  "Modell: Octavia",
                                  "Sonstiges:",
                                  "HSN:",
                                  "TSN:",
                                  "Fahrgestellnummer:",
                                  "Erstzulassung: 01.03.19 00:00",
                                  "Kilometerstand: 84000",
                                  "# Versicherung",
                                  "Versicherungsname: Ostfriesische Landschaftliche",
                                  "Versicherungsnummer:",
                                  "Selbstbeteiligung: 150",
                                  "Bemerkung:",
                                  "# Einsatzort",
                                  "Firma: Glaserei Ems",
                                  "Vorname: Gesa",
                                  "Name: Gesa de Vries",
                                  "Straße:",
                                  "PLZ und Ort: Norden",
                                  "Entfernung von zu Hause (km):",
                                  "# Einsatz",
                                  "Mitarbeiter: Berg",
                                  "Geplanter Beginn: 16.06.26 09:00"}))
        << lines.join("\n").toStdString();
    // The offer repeats the order's number and takes its amount from PP_Amount.
    EXPECT_EQ(Find<QLineEdit>("textboxOfferNumber")->text(), "ANG-704");
    EXPECT_EQ(Find<KorDouble>("kordoubleOfferAmount")->DblValue(), 689.0);
    // These controls must stay hidden here, not merely disabled like the rest of the panel.
    for (const char* hidden : {"TimeNeededInput", "TimeNeededTextblock", "textblockTime", "toggle_subobject",
                               "textblockSubobject", "toggle_sync", "TextBlockAdd"})
        EXPECT_EQ(FindVisible(hidden), nullptr) << hidden;
    SaveScreenshot(&window, "employee-month-calendar-partner-order");
    // The side panel scrolls to its end, where the offer and the categories are.
    for (QWidget* area = panel; area; area = area->parentWidget())
        if (auto* scrolled = qobject_cast<QScrollArea*>(area))
            scrolled->verticalScrollBar()->setValue(scrolled->verticalScrollBar()->maximum());
    SaveScreenshot(&window, "employee-month-calendar-partner-order-end");
}

TEST_F(MonthCalendarTest, PagingCrossesTheYearAndALateAnswerStaysOutOfTheNextMonth)
{
    // The only absence in this test, so a cell with an entry can be traced to December.
    AddAbsence(LocalTime(2026, 12, 14), LocalTime(2026, 12, 14, 12), 0);
    calendar->SetRecord(anna);
    Show(LocalTime(2026, 12, 1));
    EXPECT_EQ(TextOf("monthname"), "Dezember 2026");

    // Set after December has been loaded, so the first absence query it catches is the one that
    // paging back to November sends.
    server.Hold(Nth(1, Command("QUERY", "KorvaneAbsence")));
    Click("btnBack");
    // Page on only when November's query is waiting at the server; otherwise its answer would not
    // be late.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // Two steps forward lead through December to January while November is still unanswered.
    Click("btnForward");
    Click("btnForward");
    server.Release();
    Settle();
    EXPECT_EQ(TextOf("monthname"), "Januar 2027");
    // Nothing is stored for January, so an entry in any cell would have come from the answer for
    // another month.
    for (int cell = 0; cell < MonthGrid::Days; ++cell)
        EXPECT_TRUE(calendar->Grid()->EntriesOf(cell).empty()) << cell;
    Click("btnBack");
    Settle();
    // December 2026 begins on a Tuesday, so cell 0 is Monday the 30th of November and cell 14 the
    // 14th of December.
    EXPECT_EQ(TextsOf(14), (Texts{{"Urlaub", "00:00"}}));
}

} // namespace

} // namespace korvane
