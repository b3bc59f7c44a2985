/*
 * Checks calculations and conversions that need neither a server nor filled caches: order ratings,
 * driving times, date captions, postcode ranges, colours and settings. Most tests fill a record by
 * hand, call its getters and compare the results with worked values. Driving times in time parts
 * are counted in quarters of an hour, while fields such as TimeNeeded hold minutes. The clock,
 * Globals and LocalSettings outlive a single test, so the tests that change them restore them
 * through a scope guard.
 */
#include "core/LocalSettings.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/planning/KorvaneZipMainHelper.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/Testing.h"

#include <QScopeGuard>

namespace korvane {
namespace {

using enum TimeTypeEnum;

TEST(OrderRating, AddsItsWeightedTerms)
{
    KorvaneOrders order;
    order.TimeNeeded = 100;
    order.MultiEmployeesCount = 3;
    order.timeParts = {{TimeTo, 2}, {WorkingTime, 3}, {NormalNight, 50}, {TimeToHome, 1}};
    order.RatingDrivingTimeHome = 30;
    order.RatingMinutesToFinishOfDay = 90;
    order.RatingFirstQuarterDate = {2024, 3, 8, 12};
    order.RatingLastQuarterDate = {2024, 3, 11, 9};
    order.LatestDate = {2024, 3, 11};
    // No factor has been assigned yet, so this 1 does not come from the weights set below.
    EXPECT_EQ(order.Rating(), 1) << "without weights";

    order.RatingFaktorDriveTimeToHome = 1;
    order.RatingFaktorMinutesToFinishOfDay = 2;
    order.RatingFaktorOrderEndsInSameWeek = 3;
    order.RatingFaktorDrivingTime2TotalTime = 4;
    order.RatingFaktorLatestDate = 5;
    EXPECT_EQ(order.WorkingDurationNeeded(), 45);
    EXPECT_EQ(order.Rating(), 50 + 300 + 60 + 200 + 1 + 25);

    order.RatingMinutesToFinishOfDay = -90;
    order.LatestDate = {};
    order.timeParts.push_back({WorkingTime, 0});
    // Minutes below zero give a negative term, yet the sum expected next contains no 300, neither
    // added nor taken off.
    EXPECT_EQ(order.Rating_MinutesToFinishOfDay(), -300);
    EXPECT_EQ(order.Rating(), 50 + 60 + 200 + 2000) << "no latest date is the most urgent";

    // A latest date 150 days after the first possible one yields 1000, half of the 2000 expected
    // above for an order without a latest date.
    order.LatestDate = order.RatingFirstQuarterDate.AddDays(150);
    EXPECT_EQ(order.Rating_LatestDate(), 1000);
}

TEST(OrderRating, AWeekRunsFromMondayToSundayAcrossNewYear)
{
    // Both pairs run from a Monday to the following Sunday and cross a year's end. By ISO counting
    // the first lies in week 1 and the second in week 53, so comparing calendar years would part
    // days that belong together.
    EXPECT_TRUE(InSameWeek({2024, 12, 30}, {2025, 1, 5, 23}));
    EXPECT_TRUE(InSameWeek({2026, 12, 28}, {2027, 1, 3}));
    // These are neighbouring days of the same month, but a Sunday and a Monday, so the week
    // changes between them.
    EXPECT_FALSE(InSameWeek({2027, 1, 3}, {2027, 1, 4}));
}

TEST(DerivedValues, OrderTextsAndDueDate)
{
    KorvaneOrders order;
    order.Id = 42;
    order.TimeNeeded = 135;
    order.TimeDistributed = 180;
    // The driving time expected below is 75 minutes: 3.9 counts as 3 full quarters, and 3 + 2 = 5
    // quarters of 15 minutes. The working time part counts neither as a ride nor towards the
    // driving time.
    order.timeParts = {{TimeTo, 3.9}, {WorkingTime, 8}, {TimeTo, 2}};
    EXPECT_EQ(order.OrderNumberOrId(), "42");
    EXPECT_EQ(order.WorkingTimeInfo(), "Arbeitszeit 2:15");
    // More time has been distributed than is needed: 135 - 180 = -45 minutes, with the sign in
    // front of the hours.
    EXPECT_EQ(order.TimeRemainingText(), "-0:45");
    EXPECT_EQ(order.DrinvingInfo(), "Anfahrten: 2, Fahrzeit: 1 Std. 15 Min.");

    EXPECT_FALSE(order.HasDueDate());
    order.DueDate = {2017, 1, 1};
    EXPECT_TRUE(order.HasDueDate());
    EXPECT_EQ(order.DueDateIcon(), "");
    // Only the minute differs from the date before. At midnight there is a due date but no icon,
    // and one minute later the clock appears.
    order.DueDate = {2017, 1, 1, 0, 1};
    EXPECT_EQ(order.DueDateIcon(), "Clock");
}

TEST(DerivedValues, OnlyALeadingAndATrailingRideAreTakenOffAVisit)
{
    // Each row gives the stored text and the minutes expected at the start and at the end, so
    // TimeTo:2 means 2 * 15 = 30. A ride counts only as the first part on the way there and as the
    // last part on the way home. A fraction, a surplus colon, a different case or a number too
    // large for an int makes the part count as no ride.
    for (const auto& [info, there, home] : {std::tuple{"TimeTo:2@WorkingTime:8@TimeToHome:3", 30, 45},
                                            {"TimeTo:2", 30, 0},
                                            {"TimeToHome:1", 0, 15},
                                            {"WorkingTime:8@TimeTo:2@TimeToHome:3@NormalNight:50", 0, 0},
                                            {"TimeTo:1,5@TimeToHome:3:1", 0, 0},
                                            {"timeto:2@TimeToHome:99999999999", 0, 0},
                                            {"", 0, 0}}) {
        SCOPED_TRACE(info);
        KorvaneOrderItem item;
        item.StartDateTime = {2024, 3, 4, 8};
        item.EndDateTime = {2024, 3, 4, 12};
        item.TimePartsInfo = info;
        // The 7 shows whether BeforeSave wrote the fields: it replaces them where a ride was found
        // and leaves them alone otherwise.
        item.DrivingTimeToCustomer = item.DrivingTimeFromCustomer = 7;
        item.BeforeSave();
        EXPECT_EQ(item.CustomerStartDateTime(), item.StartDateTime.AddMinutes(there));
        EXPECT_EQ(item.CustomerEndDateTime(), item.EndDateTime.AddMinutes(-home));
        EXPECT_EQ(item.DrivingTimeToCustomer, there ? there : 7);
        EXPECT_EQ(item.DrivingTimeFromCustomer, home ? home : 7);
    }
}

TEST(DerivedValues, TimePartsSurviveTheirStoredForm)
{
    const std::vector<TimeParts> parts{{TimeTo, 2}, {WorkingTime, 8.5}, {WeekEnd, 96}};
    EXPECT_EQ(ToTimePartsInfo(parts), "TimeTo:2@WorkingTime:8,5@WeekEnd:96");
    // An unknown name, an empty part and a part without a value are skipped, and the valid ones
    // after them are still read. The decimal comma written for 8.5 is understood here, unlike in
    // the rides of a visit.
    EXPECT_EQ(ParseTimePartsInfo("Lunch:2@@TimeTo@" + ToTimePartsInfo(parts)), parts);
}

TEST(DerivedValues, DatesAreToldRelativeToToday)
{
    // The captions depend on the current day, so the clock is held at 10 January 2024. The guard
    // releases it for the tests that follow, however this one ends.
    LocalTime::FixNow(LocalTime(2024, 1, 10, 9));
    const auto cleanUp = qScopeGuard([] { LocalTime::FixNow({}); });
    // The month group and the chat caption follow different rules: 11 January is "dieser Monat" in
    // one and "morgen" in the other. December 2023 counts as last month although the year differs,
    // while January 2023 is grouped by its year alone.
    for (const auto& [created, group, nice, date] :
         {std::tuple<LocalTime, QString, QString, QString>{{2024, 1, 10, 8, 5}, "heute", "heute 08:05", "10.Jan.2024"},
          {{2024, 1, 9, 23, 59}, "gestern", "gestern 23:59", "09.Jan.2024"},
          {{2024, 1, 11}, "dieser Monat", "morgen 00:00", "11.Jan.2024"},
          {{2023, 12, 31, 12}, "letzter Monat", "31.12.23 12:00", "31.Dez.2023"},
          {{2023, 1, 10}, "2023", "10.01.23 00:00", "10.Jan.2023"},
          {{2024, 3, 4, 7}, "März 2024", "Montag 04.03. 07:00", "04.Mär.2024"}}) {
        KorvaneObjectJoin link;
        KorvaneChat message;
        link.Created = message.Created = created;
        EXPECT_EQ(link.MonthName(), group);
        EXPECT_EQ(message.CreatedNice(), nice);
        EXPECT_EQ(link.FormattedDate(), date);
    }
}

TEST(DerivedValues, ALinkShowsItsOtherSide)
{
    KorvaneObjectJoin link;
    // The Original fields say from which side the link is looked at. They match side 1 here, so
    // side 2 is shown.
    link.ObjectName1 = link.OriginalObjectName = "KorvaneCustomer";
    link.ObjectId1 = link.OriginalObjectId = 3;
    link.ObjectName2 = "KorvaneNote";
    link.ObjectId2 = 8;
    EXPECT_EQ(link.JoinObjectId(), 8);
    EXPECT_EQ(link.Column1(), "verknüpft durch NN mit Notiz");

    // Both sides now have the same type, so only the id can tell them apart. The original is 8,
    // which is side 2, and the result is therefore 3.
    link.ObjectName2 = "KorvaneCustomer";
    link.OriginalObjectId = 8;
    EXPECT_EQ(link.JoinObjectId(), 3);
}

TEST(DerivedValues, PostcodesAreMatchedAsText)
{
    const auto area = std::make_shared<KorvaneZipMain>();
    area->Id = 4;
    const auto& range = area->korvaneZipDetails.emplace_back(std::make_shared<KorvaneZipDetail>());
    range->RangeStart = "10000";
    range->RangeEnd = "19999";
    // The comparison goes character by character: "1234" lies between "10000" and "19999" because
    // 2 comes after 0 and before 9, although the number 1234 is below the range.
    for (const auto& [zip, matches] :
         {std::pair{"10000", true}, {"19999", true}, {"1234", true}, {"20000", false}, {"", false}})
        EXPECT_EQ(KorvaneZipMainHelper::Matches({area}, 4, zip), matches) << zip;
    // An area id that is not in the list matches no postcode.
    EXPECT_FALSE(KorvaneZipMainHelper::Matches({area}, 5, "10000"));
}

TEST(Generell, ConvertsGoodInputAndSurvivesBad)
{
    // The first pair of digits is the opacity: 80 is 128, followed by red 00, green 80 and blue
    // C0.
    EXPECT_EQ(Generell::ColorFromHex("#800080c0"), QColor(0, 128, 192, 128));
    // The opacity is not carried over. The colour has 64, but FF is written, so a translucent
    // colour does not survive the way there and back.
    EXPECT_EQ(Generell::HexConverter(QColor(1, 2, 171, 64)), "#FF0102AB");
    // Empty, without the opacity digits, and with a G that is no hex digit. The converter throws
    // for all three, while a state with such a text falls back to a fixed colour, so a bad row
    // cannot stop a list from being drawn.
    for (const char* text : {"", "#0080C0", "#FF0080CG"}) {
        EXPECT_THROW(Generell::ColorFromHex(text), Error) << text;
        KorvaneOrderState state;
        state.HexColor = text;
        EXPECT_EQ(state.StateBrush(), QColor(176, 196, 222));
    }

    EXPECT_EQ(Generell::Base64Decode("R3LDvMOfZQ=="), "Grüße");
    EXPECT_THROW(Generell::Base64Decode("$argon2i"), Error);

    EXPECT_EQ(Generell::GetAbsenceReason(1), "Krank");
    // Both ends of the range are covered: index 5 and negative values give a text instead of
    // reading outside the list.
    for (const int index : {-1, 5, -7})
        EXPECT_EQ(Generell::GetAbsenceReason(index), "unbekannt");
}

TEST(Globals, TheMapKeyIsTheSettingsRowsElseTheLocalOne)
{
    const auto cleanUp = qScopeGuard([] {
        Globals::Reset();
        LocalSettings::Remove("MapServiceKey");
    });
    LocalSettings::Set("MapServiceKey", "lokal");
    // The local key is set, but without a settings row it is not consulted.
    EXPECT_EQ(Globals::BingGeoKey(), "");

    Globals::korvaneSettings = std::make_shared<KorvaneSettings>();
    EXPECT_EQ(Globals::BingGeoKey(), "lokal");
    Globals::korvaneSettings->BingGeoKey = "Zeile";
    EXPECT_EQ(Globals::BingGeoKey(), "Zeile");

    // An empty key in the row counts as none, so the local one would be used. With that removed
    // too, the result is an empty text.
    Globals::korvaneSettings->BingGeoKey = "";
    LocalSettings::Remove("MapServiceKey");
    EXPECT_EQ(Globals::BingGeoKey(), "");
}

} // namespace
} // namespace korvane
