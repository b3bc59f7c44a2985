/*
 * Tests how the planner's choices become order conditions, first as a plain function and then
 * through the filter widget. The function turns a PlannerChoice and the current user into a list
 * whose order is part of the contract. The widget tests tick regions and type dates, then look at
 * the values the filter returns, the count requests the server has seen and the signal that starts
 * a run. Load has to come before any input, and Settle lets pending work finish before the checks.
 */
#include "features/planner/PlannerFilter.h"

#include "features/planner/AutoPlannerFilter.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/Testing.h"

namespace korvane {
namespace {

// Writes each condition as "field comparison value" to make lists easy to compare. A condition
// without a value, such as "DueDate IS NULL", would end in a blank, which trimmed removes.
QStringList Conditions(const FilterDef& filter)
{
    QStringList conditions;
    for (const FilterItem& item : filter)
        conditions << QString("%1 %2 %3").arg(item.FieldName, item.CompareName, item.Value).trimmed();
    return conditions;
}

TEST(PlannerFilter, HoldsTheChosenConditionsInTheirOrderAndEndsWithTheLock)
{
    // The user's id comes back in the last condition as "0,17". It is static state, hence the
    // reset at the end.
    Generell::UserId = 17;
    PlannerChoice choice;
    choice.companyId = 3;
    // Only the company has been chosen; the checks on GeoVerified and on one necessary employee
    // come from the defaults of PlannerChoice.
    EXPECT_EQ(Conditions(OrderFilterOf(choice)),
              (QStringList{"CompanyId = 3", "OrderState IN 1,12,23", "InvalidOrder = 0", "GeoVerified = 1",
                           "NecessaryEmployeeCount = 1", "Locked4SimulationBy IN 0,17"}));

    // Deliberately not sorted: the condition must read "5,2", as chosen.
    choice.regionIds = {5, 2};
    choice.orderTypeIds = {7};
    // A flag has three states: unset gives no condition, false gives "= 0" and true "= 1". The
    // index starts at 0 and the field name at 1, so flags[9] becomes BoolProperty10.
    choice.flags[0] = false;
    choice.flags[9] = true;
    // With 0 persons the condition on NecessaryEmployeeCount disappears instead of asking for 0.
    choice.persons = 0;
    choice.withDueDate = false;
    choice.latestBy = LocalTime(2025, 3, 31);
    EXPECT_EQ(Conditions(OrderFilterOf(choice)),
              (QStringList{"CompanyId = 3", "OrderState IN 1,12,23", "InvalidOrder = 0", "ServiceRegionId IN 5,2",
                           "BoolProperty1 = 0", "BoolProperty10 = 1", "GeoVerified = 1", "OrderTypeId IN 7",
                           "DueDate IS NULL", "LatestDate <= 2025-03-31", "Locked4SimulationBy IN 0,17"}));
    Generell::UserId = 0;
}

// Looks through the requests recorded by the test server, so a test can check what was asked and
// not only the number shown.
class AutoPlannerFilterTest : public StoreTest
{
protected:
    /// Whether the filter has counted the orders with this in its request. Counts that overlap may reach the server in
    /// either order; the newest is the one shown.
    bool AnOrderCountAsks(const QString& part) const
    {
        return std::ranges::any_of(server.Requests(Command("COUNT", "KorvaneOrders")),
                                   [&](const SeenRequest& request) { return request.xml.contains(part); });
    }
};

TEST_F(AutoPlannerFilterTest, TheRegionsGoInTheOrderInWhichTheyWereTickedAndBringTheirEmployeesSo)
{
    using Region = KorvaneServiceRegion;
    using Em = KorvaneEmployee;
    const auto north = Add<Region>({{&Region::Name, "Nord"}});
    const auto south = Add<Region>({{&Region::Name, "Süd"}});
    Add<Em>({{&Em::LastName, "Albers"}, {&Em::StateName, "ACTIV"}, {&Em::ServiceRegionId, north->Id}});
    Add<Em>({{&Em::LastName, "Brandt"}, {&Em::StateName, "ACTIV"}, {&Em::ServiceRegionId, south->Id}});
    auto* filter = new AutoPlannerFilter;
    const TestWindow window(filter);
    filter->Load();
    Settle();
    // One term, as everywhere else.
    EXPECT_FALSE(VisibleText(filter).contains("Servicegebiet"));
    EXPECT_TRUE(VisibleText(filter).contains("Serviceregion"));
    // The reverse of the order in which the regions were added, so a list sorted by Id or by name
    // would fail the test.
    for (const char* region : {"Süd", "Nord"}) {
        ClickRow("listBoxServiceArea", region);
        Press(Qt::Key_Space);
    }
    // The count follows each tick; the second asks for both regions, in the order of the ticks.
    const QString regions = QString(R"(<PARAMETER NAME="ServiceRegionId" COMPARE="IN" ISORFILTER="FALSE" )"
                                    R"(SORT="NONE" FIELDTYPE="System.Int32">%1,%2</PARAMETER>)")
                                .arg(south->Id)
                                .arg(north->Id);
    EXPECT_TRUE(Eventually([&] { return AnOrderCountAsks(regions); }));
    QStringList employees;
    for (const KorvaneEmployeePtr& employee : filter->GetEmployees())
        employees << employee->LastName;
    // Brandt belongs to "Süd", ticked first, and so comes before Albers, although he was added
    // later.
    EXPECT_EQ(employees, QStringList({"Brandt", "Albers"}));
}

TEST_F(AutoPlannerFilterTest, TypedDatesAreThePeriodAndOneThatCannotBeReadIsRefused)
{
    auto* filter = new AutoPlannerFilter;
    const TestWindow window(filter);
    filter->Load();
    Settle();
    // Switches on the condition that brings the end of the period into the count request checked
    // below.
    Click("toggleLatestAfterEndTimeLine");
    Fill("datePickerPlanningStart", "15.01.2027");
    Type("datePickerPlanningEnd", "28.02.2027");
    // Leaving the field makes the typed text count as the end of the period.
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(filter->PlanningStart(), LocalTime(2027, 1, 15));
    EXPECT_EQ(filter->PlanningEnd(), LocalTime(2027, 2, 28));
    // The bracket in front of the date closes the opening tag, so the date must be the whole value
    // of the parameter.
    EXPECT_TRUE(AnOrderCountAsks(">2027-02-28</PARAMETER>"));

    // No February has 30 days. The text stays for correction, the field is marked invalid and
    // keeps the focus, and the filter still holds 28 February.
    Type("datePickerPlanningEnd", "30.02.2027");
    Press(Qt::Key_Tab);
    EXPECT_EQ(TextOf("datePickerPlanningEnd"), "30.02.2027");
    EXPECT_TRUE(Find("datePickerPlanningEnd")->property("invalid").toBool());
    EXPECT_TRUE(Find("datePickerPlanningEnd")->hasFocus());
    EXPECT_EQ(filter->PlanningEnd(), LocalTime(2027, 2, 28));
    // Nor does a run start over the period before.
    const QSignalSpy started(filter, &AutoPlannerFilter::SetAutoPlannerData);
    Click("btnStartPlanning");
    EXPECT_EQ(started.size(), 0);
    EXPECT_TRUE(Find("datePickerPlanningEnd")->hasFocus());
    // It says so, naming the date, in words that stay when the focus and the pointer have moved on.
    const QString said = "„Planung starten“ wurde nicht ausgeführt. Bis: „30.02.2027“ ist kein Datum. Bitte als "
                         "TT.MM.JJJJ eingeben.";
    EXPECT_EQ(TextOf("commandRefusal"), said);
    // Another button is used in between, then the start is refused again; the same words must
    // remain.
    Click("btnFactorDefault");
    Click("btnStartPlanning");
    Settle();
    // A second refusal reuses the one label instead of adding another.
    EXPECT_EQ(filter->findChildren<QWidget*>("commandRefusal").size(), 1);
    EXPECT_TRUE(FindVisible("commandRefusal"));
    EXPECT_EQ(TextOf("commandRefusal"), said);

    // Mended, the words go and the run starts.
    Type("datePickerPlanningEnd", "28.02.2027");
    Settle();
    // Correcting the date is enough to remove the words, before the start is tried again.
    EXPECT_FALSE(FindVisible("commandRefusal"));
    Click("btnStartPlanning");
    // The spy has listened since before the first refusal, so 1 means that none of the refused
    // attempts sent the signal.
    EXPECT_EQ(started.size(), 1);
}

} // namespace
} // namespace korvane
