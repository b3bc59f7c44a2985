#include "features/staff/StaffPages.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

using namespace std::chrono_literals;
using Region = KorvaneServiceRegion;

struct ServiceRegionPageTest : StoreTest
{
    ServiceRegionPageTest()
    {
        RegisterStaffPages();
        page = PageRegistry::Create("ServiceRegionPage");
        window.emplace(page);
        page->OnNavigatedTo(0);
    }

    KorvaneServiceRegionPtr north = Add<Region>({{&Region::Name, "Nord"}});
    KorvaneServiceRegionPtr south = Add<Region>({{&Region::Name, "Süd"}});
    Page* page;
    std::optional<TestWindow> window;
};

TEST_F(ServiceRegionPageTest, SteppingThroughRowsWhileTypingOnASlowServerMixesNothingUp)
{
    server.Delay(Nth(1, Command("UPDATE")), 600ms);
    server.Delay(Nth(2, Command("UPDATE")), 200ms);
    for (const QString round : {"1", "2", "3"}) {
        for (const QString name : {"Nord", "Süd"}) {
            ClickRow("listViewMain", name);
            Type("Description", name + round);
        }
    }
    Await(page->OnLeaving());
    SaveScreenshot(page, "service-region");
    EXPECT_EQ(Stored(north)->Description, "Nord3");
    EXPECT_EQ(Stored(south)->Description, "Süd3");
}

TEST_F(ServiceRegionPageTest, TheEmployeesAreThoseOfTheSelectedRegionEvenIfAnEarlierAnswerComesLast)
{
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}, {&KorvaneEmployee::ServiceRegionId, north->Id}});
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Huber"}, {&KorvaneEmployee::ServiceRegionId, south->Id}});
    server.Hold(Nth(1, Command("QUERY", "KorvaneEmployee")));
    ClickRow("listViewMain", "Nord");
    Choose("flieView", "Mitarbeiter");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ClickRow("listViewMain", "Süd");
    ClickRow("listViewData", "Huber");
    server.Release();
    Settle();
    SaveScreenshot(page, "service-region-employees");
    ASSERT_EQ(RowsOf("listViewData").size(), 1);
    EXPECT_TRUE(RowsOf("listViewData").first().contains("Huber"));
}

TEST_F(WindowTest, ARefusedSaveOfARegionIsReportedAndCanBeRepeated)
{
    const KorvaneServiceRegionPtr region = All<Region>().front();
    client.Open("ServiceRegionPage");
    ClickRow("listViewMain", region->Name);
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneServiceRegion")));
    Fill("Description", "Küste und Inseln");
    EXPECT_TRUE(AnswerMessage().contains("nicht gespeichert"));
    EXPECT_EQ(Stored(region)->Description, region->Description);
    SaveScreenshot(client.shell.get(), "service-region-refused");

    Click("btnSaveAgain");
    Settle();
    EXPECT_EQ(Stored(region)->Description, "Küste und Inseln");
    Click("CompanyId");
    Settle();
    SaveScreenshot(client.shell.get(), "service-region-company");
}

} // namespace

} // namespace korvane
