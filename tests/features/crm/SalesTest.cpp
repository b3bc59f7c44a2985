#include "controls/editor/RecordSaver.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

namespace korvane {

namespace {

TEST_F(WindowTest, AnActivityAndAnOpportunityAreEditedAndStoredAsTheirInputsAreLeft)
{
    client.Open("ActivityPage");
    QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
    ClickRow("listView", "Angebot Heizungstausch");
    Settle();
    SaveScreenshot(client.shell.get(), "activity");
    Choose("StateName", "Erledigt");
    QApplication::setActiveWindow(client.shell.get()); // the popup took it
    Fill("Description", "Angebot ist verschickt.");
    Await(RecordSaver::WhenIdle());
    const auto activity =
        Await(Table::SelectFirst<KorvaneActivity>(Where(&KorvaneActivity::Name, "Angebot Heizungstausch")));
    EXPECT_EQ(activity->StateName, "CLOSED");
    EXPECT_EQ(activity->Description, "Angebot ist verschickt.");

    client.Open("OpportunityPage");
    ClickRow("listView", "Lüftung Gastraum");
    Settle();
    SaveScreenshot(client.shell.get(), "opportunity");
    Choose("comboState", "Verhandlung");
    QApplication::setActiveWindow(client.shell.get());
    Fill("PlannedRevenue", "8200");
    Await(RecordSaver::WhenIdle());
    const auto opportunity =
        Await(Table::SelectFirst<KorvaneOpportunity>(Where(&KorvaneOpportunity::Name, "Lüftung Gastraum")));
    EXPECT_EQ(opportunity->State, "NEGOTIATION");
    EXPECT_EQ(opportunity->PlannedRevenue, 8200);
}

} // namespace

} // namespace korvane
