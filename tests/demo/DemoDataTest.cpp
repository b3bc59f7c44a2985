#include "demo/DemoData.h"
#include "demo/Places.h"
#include "geo/GeoCoordinate.h"
#include "geo/OfflineGeocoder.h"
#include "store/ServerAccess.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DemoTest.h"

namespace korvane {
namespace {

using DemoCompany = DemoTest;
using DemoFill = StoreTest;

constexpr demo::DemoSize Few{.technicians = 3, .customers = 9, .orders = 20, .visits = 12};

TEST_F(DemoCompany, HangsTogether)
{
    EXPECT_EQ(Table::GetKorvaneEmployee(Generell::EmployeeId)->FullName(), "Henning Wattkamp");
    EXPECT_EQ(All<KorvaneOrders>(Where(&KorvaneOrders::IsPartnerOrder, false)).size(), demo::NormalSize.orders)
        << "all in the selected company, besides the partners' requests";

    for (const int state : {OrderStateId::New, OrderStateId::Planned, OrderStateId::Accepted})
        EXPECT_FALSE(All<KorvaneOrders>(Where(&KorvaneOrders::OrderState, state)).empty()) << state;

    const std::pair<const char*, QString> flaws[] = {
        {"orders without their customer", "KorvaneOrders WHERE CustomerId NOT IN (SELECT Id FROM KorvaneCustomer)"},
        {"orders that automatic planning cannot place",
         "KorvaneOrders o WHERE GeoVerified <> 1 OR CustomerLat = 0 OR NOT EXISTS ("
         "SELECT 1 FROM KorvaneEmployee e JOIN KorvaneQualification2Employee q ON q.EmployeeId = e.Id "
         "JOIN KorvaneWorkingTime w ON w.Id = e.WorkingTimeId JOIN KorvaneZipDetail z ON z.ZipMainId = e.ZipMainId "
         "WHERE e.StateName = 'ACTIV' AND w.FrameEnd05 > w.End05 AND q.QualificationId = o.QualificationId "
         "AND e.ServiceRegionId = o.ServiceRegionId AND o.CustomerZip BETWEEN z.RangeStart AND z.RangeEnd)"},
        {"processed orders without a visit",
         "KorvaneOrders WHERE OrderState = 9 AND Id NOT IN (SELECT OrderId FROM KorvaneOrderItem)"},
        {"visits before their order came in",
         "KorvaneOrderItem i JOIN KorvaneOrders o ON o.Id = i.OrderId WHERE o.Created > i.StartDateTime"},
        {"visits that overlap",
         "KorvaneOrderItem a JOIN KorvaneOrderItem b ON a.EmployeeId = b.EmployeeId AND a.Id < b.Id "
         "WHERE a.StartDateTime < b.EndDateTime AND b.StartDateTime < a.EndDateTime"},
        {"visits during an absence", "KorvaneOrderItem i JOIN KorvaneAbsence a ON a.EmployeeId = i.EmployeeId "
                                     "WHERE a.StartDateTime < i.EndDateTime AND i.StartDateTime < a.EndDateTime"},
        {"visits on a holiday",
         "KorvaneOrderItem WHERE date(StartDateTime) IN (SELECT date(CalendarDate) FROM KorvaneCalendarEntry)"},
    };
    for (const auto& [flaw, rows] : flaws)
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
}

TEST_F(DemoCompany, IsNeverWrittenIntoAServerInUse)
{
    EXPECT_THROW(Await(demo::Fill()), Error);
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    EXPECT_NE(Generell::CompanyId, 0) << "the sign-in is as it was";
}

TEST_F(DemoFill, GivesTheSameEveryTime)
{
    LocalTime::FixNow(LocalTime(2025, 4, 22, 9));
    Await(demo::Fill(Few));
    TestServer other;
    ServerAccess::RemoteServerUri = other.Url();
    Await(demo::Fill(Few));

    for (const QString table : {"KorvaneEmployee", "KorvaneCustomer", "KorvaneOrders", "KorvaneOrderItem"}) {
        for (TestServer* each : {&server, &other}) {
            each->Sql("UPDATE " + table + " SET Modified = NULL"); // The server's own stamp.
        }
        EXPECT_FALSE(server.Sql("SELECT * FROM " + table).isEmpty());
        EXPECT_EQ(server.Sql("SELECT * FROM " + table), other.Sql("SELECT * FROM " + table));
    }
}

TEST(DemoPlaces, ResolveWithoutAGeocoderNearWhereTheDemoPutsThem)
{
    for (int region = 0; region < demo::RegionCount; ++region) {
        for (const demo::Town& town : demo::TownsOf(region)) {
            const FoundPosition found = OfflineGeocoder::Locate({town.zip, {town.name}, "Deutschland"});
            EXPECT_LT(GeoCoordinate::DistanceKM(found.lat, found.lng, town.lat, town.lng), 10) << town.name;
        }
    }
}

} // namespace
} // namespace korvane
