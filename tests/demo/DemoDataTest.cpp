/*
 * Fills a test server with demo data and checks that its rows agree with one another. Many checks
 * are tables that pair a description with the part of a query after FROM: flaws must count zero
 * rows, and the kinds of order that a demo day needs must count more than zero. Tests on
 * DemoCompany find the data in place, while those on DemoFill call demo::Fill themselves, in bulk
 * or in a small size. The others open the data in windows, compare two fills, or look up the towns
 * of the demo.
 */
#include "demo/DemoData.h"
#include "core/Rounding.h"
#include "demo/Places.h"
#include "geo/GeoCoordinate.h"
#include "geo/OfflineGeocoder.h"
#include "planning/operations/Cancellation.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "store/OrderStateId.h"
#include "store/ServerAccess.h"
#include "store/files/FileLauncher.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/WindowTest.h"

#include <QFile>

namespace korvane {
namespace {

using DemoCompany = DemoTest;
using DemoFill = StoreTest;

// A small size for the test that fills two servers and compares them.
constexpr demo::DemoSize Few{.technicians = 3, .customers = 9, .orders = 20, .visits = 12};

/// Rows whose times contradict each other, by what is wrong with them. "{today}" and "{now}" stand for the clock of the
/// programs, which may run on another day than the database's.
const std::pair<const char*, QString> TimeFlawsAt[] = {
    {"visits before their order came in",
     "KorvaneOrderItem i JOIN KorvaneOrders o ON o.Id = i.OrderId WHERE o.Created > i.StartDateTime"},
    {"chat messages read before they were sent", "KorvaneChat WHERE AcceptedDate < Created"},
    {"chat messages about a visit before it began",
     "KorvaneChat c JOIN KorvaneOrderItem i ON i.OrderId = c.ObjectId WHERE c.Created < i.StartDateTime"},
    {"forms received before the visit ended",
     "KorvaneReceive r JOIN KorvaneOrderItem i ON i.Id = r.OrderItemId WHERE r.Created < i.EndDateTime"},
    {"visits of today in another state than their times give as of half past ten",
     "KorvaneOrders o JOIN KorvaneOrderItem i ON i.OrderId = o.Id WHERE date(i.StartDateTime) = {today} "
     "AND CASE WHEN time(i.EndDateTime) < '10:30' THEN o.OrderState NOT IN (8, 9) "
     "WHEN time(i.StartDateTime) < '10:30' THEN o.OrderState NOT IN (7, 10) ELSE o.OrderState IN (7, 8, 9, 10) END"},
    {"activities made after they began", "KorvaneActivity WHERE Created > StartDateTime AND StartDateTime < {now}"},
    {"activities on a timeline before they were made",
     "KorvaneActivity a JOIN KorvaneObjectJoin j ON j.ObjectName2 = 'KorvaneActivity' AND j.ObjectId2 = a.Id "
     "WHERE j.Created < a.Created"},
};

// Puts the clock into the queries at each call, so a test that fixes the clock must do so before
// it calls this. At 9:00 on 1 January 2027, {today} becomes '2027-01-01' and {now} becomes
// '2027-01-01 09:00:00', both with the quotes that SQL needs.
std::vector<std::pair<const char*, QString>> TimeFlaws()
{
    // Read once for all queries, so that {today} and {now} belong to the same moment even around
    // midnight.
    const LocalTime now = LocalTime::Now();
    std::vector<std::pair<const char*, QString>> flaws;
    // QString(rows) makes a copy, because replace changes its string in place and the table above
    // must keep its placeholders for the next call.
    for (const auto& [flaw, rows] : TimeFlawsAt)
        flaws.emplace_back(flaw, QString(rows)
                                     .replace("{today}", "'" + now.ToString(u"yyyy-MM-dd") + "'")
                                     .replace("{now}", "'" + now.ToIso() + "'"));
    return flaws;
}

/// Rows whose states contradict what the devices reported and what finishing an order leaves.
const std::pair<const char*, QString> StateFlaws[] = {
    {"visits of orders sent back or finished that are not completed",
     "KorvaneOrderItem i JOIN KorvaneOrders o ON o.Id = i.OrderId WHERE o.OrderState IN (8, 9) AND "
     "i.OrderItemState <> 9"},
    {"completed visits of orders that have not come back",
     "KorvaneOrderItem i JOIN KorvaneOrders o ON o.Id = i.OrderId WHERE i.OrderItemState = 9 AND "
     "o.OrderState NOT IN (8, 9)"},
    {"forms received of visits that are not completed",
     "KorvaneReceive r JOIN KorvaneOrderItem i ON i.Id = r.OrderItemId WHERE i.OrderItemState <> 9"},
    {"history entries of a finish, which leaves none", "KorvaneOrdersHistory WHERE State = 'PROCESSED'"},
    {"plans in the history without the note that the board writes",
     "KorvaneOrdersHistory WHERE State = 'PLANNED' AND (Note IS NULL OR Note <> 'eingeplant' OR EmployeeId = 0)"},
};

/// Orders of a demo day that can be finished, that cannot yet, and that are finished already.
const std::pair<const char*, QString> DayOfFinishing[] = {
    {"visits sent to the devices and not yet begun",
     "KorvaneOrders o JOIN KorvaneOrderItem i ON i.OrderId = o.Id WHERE o.OrderState IN (5, 6, 13)"},
    {"orders to be finished",
     "KorvaneOrders o WHERE OrderState = 8 AND EXISTS (SELECT 1 FROM KorvaneOrderItem WHERE OrderId = o.Id)"},
    {"orders whose work is under way",
     "KorvaneOrders o JOIN KorvaneOrderItem i ON i.OrderId = o.Id WHERE o.OrderState IN (7, 10, 14)"},
    {"finished orders", "KorvaneOrders WHERE OrderState = 9"},
};

// Looks for contradictions between tables that no single row shows. An order counts as one that
// planning can place only if its position is verified and a single active employee matches it in
// qualification, service region and zip range at once; one employee with the qualification and
// another in the region do not suffice.
TEST_F(DemoCompany, HangsTogether)
{
    EXPECT_EQ(Table::GetKorvaneEmployee(Generell::EmployeeId)->FullName(), "Henning Wattkamp");
    EXPECT_EQ(All<KorvaneOrders>(Where(&KorvaneOrders::IsPartnerOrder, false)).size(), demo::NormalSize.orders)
        << "all in the selected company, besides the partners' requests";

    for (const int state : {OrderStateId::New, OrderStateId::Planned, OrderStateId::Accepted})
        EXPECT_FALSE(All<KorvaneOrders>(Where(&KorvaneOrders::OrderState, state)).empty()) << state;

    // Each text follows SELECT count(*) FROM, so it may be a table, a join or a subquery. The
    // categories need the subquery: with GROUP BY at the top level the count would come once per
    // group, not as one number. For overlaps, a.Id < b.Id counts a pair once and keeps a visit
    // from meeting itself.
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
        {"visits that overlap",
         "KorvaneOrderItem a JOIN KorvaneOrderItem b ON a.EmployeeId = b.EmployeeId AND a.Id < b.Id "
         "WHERE a.StartDateTime < b.EndDateTime AND b.StartDateTime < a.EndDateTime"},
        {"visits during an absence", "KorvaneOrderItem i JOIN KorvaneAbsence a ON a.EmployeeId = i.EmployeeId "
                                     "WHERE a.StartDateTime < i.EndDateTime AND i.StartDateTime < a.EndDateTime"},
        {"visits on a holiday",
         "KorvaneOrderItem WHERE date(StartDateTime) IN (SELECT date(CalendarDate) FROM KorvaneCalendarEntry)"},
        {"categories of one name for one kind of record",
         "(SELECT 1 FROM KorvaneCategory GROUP BY CompanyId, ObjectName, Name HAVING count(*) > 1)"},
        {"activities that their primary customer's timeline does not show",
         "KorvaneActivity a WHERE NOT EXISTS (SELECT 1 FROM KorvaneObjectJoin j WHERE "
         "j.ObjectName1 = 'KorvaneCustomer' AND j.ObjectId1 = a.CustomerId AND "
         "j.ObjectName2 = 'KorvaneActivity' AND j.ObjectId2 = a.Id)"},
    };
    for (const auto& [flaw, rows] : flaws)
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
    // Today's visits are judged as of half past ten, whatever the clock says. A visit from 08:00
    // to 09:29 needs an order in state 8 or 9, one from 10:00 to 10:59 an order in 7 or 10, and
    // one that starts at 10:30 or later an order in none of these four.
    for (const auto& [flaw, rows] : TimeFlaws())
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
    // States 8 and 9 of an order and state 9 of its visit belong together in both directions. An
    // order in 8 whose visit is in 5 is a flaw, and so is a visit in 9 whose order is in 7.
    for (const auto& [flaw, rows] : StateFlaws)
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
    // Here rows are wanted: each kind must occur at least once.
    for (const auto& [kind, rows] : DayOfFinishing)
        EXPECT_NE(server.Value("SELECT count(*) FROM " + rows), "0") << kind;
    // Empty tables would pass the checks for flaws as well, so activities, messages and received
    // forms must exist for those zeros to mean anything.
    for (const char* table : {"KorvaneActivity", "KorvaneChat", "KorvaneReceive"})
        EXPECT_NE(server.Value(QString("SELECT count(*) FROM ") + table), "0") << table;
}

// A released visit that the dispatcher takes back to plan it anew is the planned order's again, wherever its device had
// got to: it can be moved on the board and released once more. Which states the devices have reported depends on the
// hour of the day, so the released visits are put into each.
TEST_F(DemoCompany, AReleasedVisitTakenBackCanBeMovedAgain)
{
    using Item = KorvaneOrderItem;
    const int states[] = {OrderStateId::Pending, OrderStateId::Received, OrderStateId::Accepted,
                          OrderStateId::Processing, OrderStateId::OnWayToCustomer};
    QStringList stateList;
    for (const int state : states)
        stateList << QString::number(state);
    // In each row of the result, the first column is the visit and the second its order.
    const QList<QStringList> released =
        server.Sql("SELECT i.Id, o.Id FROM KorvaneOrderItem i JOIN KorvaneOrders o ON o.Id = i.OrderId WHERE NOT "
                   "i.IsSplittedOrder AND o.OrderState IN (" +
                   stateList.join(", ") + ") ORDER BY i.Id");
    // Each state takes a row of its own, the first five by id. With fewer rows the index in the
    // loop would run past the end of the list, so the test stops here instead.
    ASSERT_GE(released.size(), std::ssize(states));
    for (int index = 0; const int state : states) {
        const QStringList& row = released[index++];
        // The state is written straight into the database, before the visit is loaded, so that the
        // cancellation below meets an order in exactly this state.
        server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id = %2").arg(state).arg(row[1]));
        Await(planning::RequestStorno(Await(Table::Get<Item>(row[0].toInt())), true));
        // Visit and order are fetched again after the cancellation, since the board decides by
        // both: MayBeMoved takes the visit and the state of its order.
        const auto item = Await(Table::Get<Item>(row[0].toInt()));
        const auto order = Await(Table::Get<KorvaneOrders>(item->OrderId));
        EXPECT_EQ(order->OrderState, OrderStateId::Planned) << state;
        EXPECT_TRUE(planning::MayBeMoved(*item, order->OrderState)) << state << " left " << item->OrderItemState;
    }
}

// The load test's data is made faster, but dated as the normal demo is: here on New Year's Day, a holiday, when the
// visits sent are those of the next working day.
TEST_F(DemoFill, InBulkKeepsItsTimesInStep)
{
    // The clock must be fixed before the fill, which dates its rows by it, and stay fixed for
    // TimeFlaws, which puts the same clock into its queries.
    LocalTime::FixNow(LocalTime(2027, 1, 1, 9));
    Await(demo::Fill({.technicians = 3, .customers = 9, .orders = 40, .visits = 30, .bulk = true}));
    // Without an accepted message, the check for messages read before they were sent would have
    // nothing to judge.
    EXPECT_NE(server.Value("SELECT count(*) FROM KorvaneChat WHERE Accepted = 1"), "0");
    for (const auto& [flaw, rows] : TimeFlaws())
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
    for (const auto& [flaw, rows] : StateFlaws)
        EXPECT_EQ(server.Value("SELECT count(*) FROM " + rows), "0") << flaw;
    for (const auto& [kind, rows] : DayOfFinishing)
        EXPECT_NE(server.Value("SELECT count(*) FROM " + rows), "0") << kind;
}

/// The visits whose work or times differ from the engine's plan: with an attendant the work takes half the quarters,
/// and the bar spans its parts. A visit planned otherwise changes at the first move, drop or save on its row.
QStringList VisitsNotPlannedAsTheEngineWould()
{
    QStringList differing;
    for (const KorvaneOrderItemPtr& visit : StoreTest::All<KorvaneOrderItem>({}, "Id")) {
        const auto employee = StoreTest::Stored<KorvaneEmployee>(visit->EmployeeId);
        // Work is counted in quarters of an hour. 90 minutes are 90 / 15 = 6 quarters for one
        // person alone and 90 / 30 = 3 with an attendant. Halves go to the even number: with an
        // attendant, 75 minutes are 2.5 quarters and become 2, while 105 minutes are 3.5 and
        // become 4.
        const int workQuarters = RoundToEven(visit->SubItem_TimeNeeded / (employee->HasOneAttendant ? 30.0 : 15.0));
        int quarters = 0;
        int worked = 0;
        // The parts are added up twice: quarters takes each part and gives the length of the bar,
        // worked takes only the working time. Parts of another type lengthen the visit without
        // counting as work.
        for (const TimeParts& part : ParseTimePartsInfo(visit->TimePartsInfo)) {
            quarters += part.QuarterCount;
            worked += part.TimeType == TimeTypeEnum::WorkingTime ? part.QuarterCount : 0;
        }
        // The stored end is the last minute within the bar, not the first one after it. A visit
        // from 08:00 with 6 quarters ends at 08:00 + 90 - 1 minutes, which is 09:29.
        if (worked != workQuarters || visit->StartDateTime.AddMinutes(quarters * 15 - 1) != visit->EndDateTime)
            differing << QString("%1 (%2), %3 minutes: %4 from %5 to %6")
                             .arg(employee->FullName(), employee->HasOneAttendant ? "with attendant" : "alone")
                             .arg(visit->SubItem_TimeNeeded)
                             .arg(visit->TimePartsInfo, visit->StartDateTime.ToIso(), visit->EndDateTime.ToIso());
    }
    return differing;
}

// Jan Albers has an attendant, so his work takes half the quarters, on the visits before today as on those after.
TEST_F(DemoCompany, PlansEveryVisitAsTheEngineWould)
{
    const int albers = All<KorvaneEmployee>(Where(&KorvaneEmployee::LastName, "Albers")).at(0)->Id;
    // If he had no attendant, the visits counted below would say nothing about halved work.
    ASSERT_TRUE(Stored<KorvaneEmployee>(albers)->HasOneAttendant);
    // Counts his visits before today and from today on, so that neither side of the claim rests on
    // an empty set. Visits under 30 minutes are left out of the count, because half of their work
    // is less than one quarter.
    for (const char* when : {"<", ">="}) {
        EXPECT_NE(server.Value(QString("SELECT count(*) FROM KorvaneOrderItem WHERE EmployeeId = %1 AND "
                                       "SubItem_TimeNeeded >= 30 AND StartDateTime %2 '%3'")
                                   .arg(albers)
                                   .arg(when, LocalTime::Today().ToIso())),
                  "0")
            << when;
    }
    EXPECT_THAT(VisitsNotPlannedAsTheEngineWould(), testing::IsEmpty());
}

// In bulk the visits lie on both sides of today, and come from the same engine.
TEST_F(DemoFill, InBulkPlansEveryVisitAsTheEngineWould)
{
    Await(demo::Fill({.technicians = 4, .customers = 12, .orders = 60, .visits = 40, .bulk = true}));
    // At least one visit after the present moment must belong to an employee with an attendant.
    // Otherwise the check below could pass without having met halved work among the coming visits.
    EXPECT_NE(server.Value("SELECT count(*) FROM KorvaneOrderItem i JOIN KorvaneEmployee e ON e.Id = i.EmployeeId "
                           "WHERE e.HasOneAttendant = 1 AND i.StartDateTime > '" +
                           LocalTime::Now().ToIso() + "'"),
              "0");
    EXPECT_THAT(VisitsNotPlannedAsTheEngineWould(), testing::IsEmpty());
}

using DemoWindow = WindowTest;

// A double click on a visit whose form came back opens the PDF that the server made of it.
TEST_F(DemoWindow, AVisitsDocumentOpens)
{
    QStringList opened;
    // Takes the place of the program that would open the file: it notes the path and returns true,
    // as if the file had been opened.
    FileLauncher::SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    // Only an order with a file name has a document to open, and its customer's page is where the
    // visit is listed.
    const auto order = All<KorvaneOrders>(Where(&KorvaneOrders::KorFileName, "<>", "")).at(0);
    client.Open("CustomerPage", order->CustomerId);
    Choose("flieView", "Einsätze");
    // The list is refreshed and given time to settle, because its rows are read right afterwards.
    Click("ORDERVIEW/btnRefresh");
    Settle();
    // The row is found by the order number within its text. If none contains it, value(0) gives an
    // empty string, and the assertion below stops the test before it clicks on nothing.
    const QString row = RowsOf("ORDERVIEW/listviewOrders").filter(order->OrderNumber).value(0);
    ASSERT_FALSE(row.isEmpty());
    DoubleClickRow("ORDERVIEW/listviewOrders", row);
    ASSERT_TRUE(Eventually([&] { return !opened.isEmpty(); }));
    // The opener refers to the local list opened, which ends with this test, so it is taken out
    // again.
    FileLauncher::SetOpener({});
    QFile document(opened.first());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    // Looks at the content, not at the file's name: a PDF begins with this mark and its version.
    EXPECT_TRUE(document.readAll().startsWith("%PDF-1.4")) << opened.first().toStdString();
}

// The activities that the demo makes are on the timeline of the customer they are about.
TEST_F(DemoWindow, ACustomersTimelineShowsItsActivities)
{
    const auto activity = All<KorvaneActivity>().at(0);
    client.Open("CustomerPage", activity->CustomerId);
    Choose("flieView", "Verknüpfungen");
    Settle();
    // The timeline may fill after the page has opened, so its rows are polled. They are joined
    // into one text because the name is only a part of a row.
    ASSERT_TRUE(Eventually([&] { return RowsOf("objectJoin/listView").join('\n').contains(activity->Name); }));
}

TEST_F(DemoCompany, IsNeverWrittenIntoAServerInUse)
{
    // The server already holds the demo here, so a second fill must throw. The checks after it
    // show that it did so before its first write and left the selected company alone.
    EXPECT_THROW(Await(demo::Fill()), Error);
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    EXPECT_NE(Generell::CompanyId, 0) << "the sign-in is as it was";
}

TEST_F(DemoFill, GivesTheSameEveryTime)
{
    // The rows are dated by the clock, so two fills at different moments would differ in their
    // times.
    LocalTime::FixNow(LocalTime(2025, 4, 22, 9));
    Await(demo::Fill(Few));
    TestServer other;
    // The second fill needs a server of its own, as one that already holds data is refused. The
    // address must be changed before the call, or it would go to the first server again.
    ServerAccess::RemoteServerUri = other.Url();
    Await(demo::Fill(Few));

    for (const QString table : {"KorvaneEmployee", "KorvaneCustomer", "KorvaneOrders", "KorvaneOrderItem"}) {
        for (TestServer* each : {&server, &other}) {
            each->Sql("UPDATE " + table + " SET Modified = NULL"); // The server's own stamp.
        }
        // Two empty tables would be equal too, so the first must have rows. The comparison then
        // covers the remaining columns, ids included.
        EXPECT_FALSE(server.Sql("SELECT * FROM " + table).isEmpty());
        EXPECT_EQ(server.Sql("SELECT * FROM " + table), other.Sql("SELECT * FROM " + table));
    }
}

TEST(DemoPlaces, ResolveWithoutAGeocoderNearWhereTheDemoPutsThem)
{
    for (int region = 0; region < demo::RegionCount; ++region) {
        for (const demo::Town& town : demo::TownsOf(region)) {
            // Zip, name and country are all that is passed, with no street, and the position found
            // must lie less than 10 kilometres from the one the demo gives the town.
            const FoundPosition found = OfflineGeocoder::Locate({town.zip, {town.name}, "Deutschland"});
            EXPECT_LT(GeoCoordinate::DistanceKM(found.lat, found.lng, town.lat, town.lng), 10) << town.name;
        }
    }
}

} // namespace
} // namespace korvane
