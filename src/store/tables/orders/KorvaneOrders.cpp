/*
 * Computes what an order shows and how well it fits into a plan. The rating methods all go through
 * RatingInputs, which gathers the weights, time parts and dates from the record's fields, and
 * leave the arithmetic to OrderRating. The rest turns stored values into icons, texts and checks,
 * and copies customer data into the order. Nothing is cached, so a result reflects the fields as
 * they are at the time of the call.
 */
#include "store/tables/orders/KorvaneOrders.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace korvane {

namespace {

// Date pickers leave dates long past where the user meant none.
constexpr int FirstDueDateYear = 2017;
// The latest date has its own threshold, two years after the one for due dates: a date in 2018
// counts as a due date but gets no latest-date icon.
constexpr int FirstLatestDateYear = 2019;
constexpr int IconHeight = 20;

// Text made up of blanks counts as missing, too.
bool IsBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

} // namespace

OrderRating KorvaneOrders::RatingInputs() const
{
    // The weights are passed by position and all have the same type, so a swapped pair would
    // compile and silently change the rating. Their order has to match what OrderRating expects:
    // home ride, minutes to the end of the day, same week, driving to total time, latest date.
    return {.weights = {RatingFaktorDriveTimeToHome, RatingFaktorMinutesToFinishOfDay, RatingFaktorOrderEndsInSameWeek,
                        RatingFaktorDrivingTime2TotalTime, RatingFaktorLatestDate},
            .timeParts = timeParts,
            .drivingTimeHome = RatingDrivingTimeHome,
            .minutesToFinishOfDay = RatingMinutesToFinishOfDay,
            .firstQuarterDate = RatingFirstQuarterDate,
            .lastQuarterDate = RatingLastQuarterDate,
            .latestDate = LatestDate,
            .timeNeeded = TimeNeeded,
            .multiEmployeesCount = MultiEmployeesCount};
}

// Clears the driving time and distance and sets the minutes to the end of the day to -1. Weights,
// quarter dates, home driving time and time parts stay as they are, so the rating is not back at a
// blank start after this call.
void KorvaneOrders::ResetRating()
{
    RatingDrivingTime = 0;
    Distance = 0;
    RatingMinutesToFinishOfDay = -1;
}

// The sum over the terms; the Rating_ methods below return the terms singly and build their inputs
// anew each time.
double KorvaneOrders::Rating() const
{
    return RatingInputs().Total();
}

double KorvaneOrders::Rating_DriveTimeToHome() const
{
    return RatingInputs().DriveTimeToHomeTerm();
}

double KorvaneOrders::Rating_MinutesToFinishOfDay() const
{
    return RatingInputs().MinutesToFinishOfDayTerm();
}

double KorvaneOrders::Rating_OrderEndsInSameWeek() const
{
    return RatingInputs().OrderEndsInSameWeekTerm();
}

double KorvaneOrders::Rating_DrivingTime2TotalTime() const
{
    return RatingInputs().DrivingTime2TotalTimeTerm();
}

double KorvaneOrders::Rating_HasWorkingTimeNull() const
{
    return RatingInputs().HasWorkingTimeNullTerm();
}

double KorvaneOrders::Rating_LatestDate() const
{
    return RatingInputs().LatestDateTerm();
}

bool KorvaneOrders::RatingHasWorkingTimeNull() const
{
    return HasWorkingTimeNull(timeParts);
}

bool KorvaneOrders::RatingFarAway() const
{
    // Without an employee there is no limit to compare with, so the answer is false. Reaching the
    // limit is enough: with a limit of 60, a ride of 60 minutes is far away and one of 59 is not.
    return Employee && RatingDrivingTime >= Employee->DrivingMinutesLimitHomeRide;
}

double KorvaneOrders::TotalDrivingTime() const
{
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function. WorkingDurationNeeded has the same reason.
    return korvane::TotalDrivingTime(timeParts);
}

double KorvaneOrders::WorkingDurationNeeded() const
{
    return korvane::WorkingDurationNeeded(TimeNeeded, MultiEmployeesCount);
}

bool KorvaneOrders::OrderEndsInSameWeek() const
{
    // Compares the first and last planned quarter, not the order's due or latest date.
    return InSameWeek(RatingFirstQuarterDate, RatingLastQuarterDate);
}

double KorvaneOrders::PlanningTotalTime() const
{
    // TimeTo may be NaN, and adding it would make the whole sum NaN. It then counts as 0: 90
    // minutes of work give 90, and with a ride of 25 they give 115.
    return TimeNeeded + (std::isnan(TimeTo) ? 0 : TimeTo);
}

bool KorvaneOrders::HasDueDate() const
{
    return DueDate.Year() >= FirstDueDateYear;
}

// Asks the height method, so the icon name and the height follow the same condition.
QString KorvaneOrders::DueDateIcon() const
{
    return DueDateIconHeight() > 0 ? "Clock" : "";
}

int KorvaneOrders::DueDateIconHeight() const
{
    // The comparison is strict, so a due date equal to 1 January 2017 gives height 0.
    return DueDate > LocalTime(FirstDueDateYear, 1, 1) ? IconHeight : 0;
}

int KorvaneOrders::LatestDateIconHeight() const
{
    return LatestDate.Year() >= FirstLatestDateYear ? IconHeight : 0;
}

QString KorvaneOrders::EarliestDateNoSec() const
{
    return FormatDateTime(EarliestDate);
}

QString KorvaneOrders::LatestDateNoSec() const
{
    return FormatDateTime(LatestDate);
}

QString KorvaneOrders::DueDateNoSec() const
{
    return FormatDateTime(DueDate);
}

QString KorvaneOrders::TimeNeededText() const
{
    return HoursAndMinutes(TimeNeeded);
}

QString KorvaneOrders::TimeDistributedText() const
{
    return HoursAndMinutes(TimeDistributed);
}

QString KorvaneOrders::TimeRemainingText() const
{
    // With 120 minutes needed and 90 distributed, 30 remain. Nothing limits the difference, so it
    // is negative when more has been distributed than needed.
    return HoursAndMinutes(TimeNeeded - TimeDistributed);
}

QString KorvaneOrders::WorkingTimeInfo() const
{
    return Lang::GetString("WorkingTime") + u' ' + TimeNeededText();
}

// Counts the rides to customers and adds up their minutes from timeParts; other kinds of time
// part, the ride home included, are skipped unless their type is TimeTo.
QString KorvaneOrders::DrinvingInfo() const
{
    int rides = 0;
    int minutes = 0;
    for (const TimeParts& part : timeParts) {
        if (part.TimeType == TimeTypeEnum::TimeTo) {
            ++rides;
            // Each count is cut to a whole number before multiplying, so fractions do not add up
            // across rides.
            minutes += static_cast<int>(part.QuarterCount) * MinutesPerQuarter;
        }
    }
    // The translated text must contain {0}, {1} and {2} for rides, hours and leftover minutes. For
    // 125 minutes in 2 rides they become 2, 2 and 5.
    return Lang::GetString("driving_info")
        .replace("{0}", QString::number(rides))
        .replace("{1}", QString::number(minutes / 60))
        .replace("{2}", QString::number(minutes % 60));
}

QString KorvaneOrders::TimeInfo() const
{
    // All four values go into one arg() call, which fills the places in a single pass; a "%2"
    // inside a value would not be replaced again.
    return QString("tr: %1, ta: %2\nStart: %3\nEnde: %4")
        .arg(FormatNumber(TimeTo), QString::number(TimeNeeded), FormatTimeStamp(PlanningStart),
             FormatTimeStamp(PlanningEnd));
}

QString KorvaneOrders::OrderNumberOrId() const
{
    // Tests without trimming, unlike KorvaneReceive::OrderNumberOrOrderId: a number of blanks is
    // returned as it is.
    return OrderNumber.isEmpty() ? QString::number(Id) : OrderNumber;
}

QString KorvaneOrders::ZipCity() const
{
    return CustomerZip + u' ' + CustomerCity;
}

QString KorvaneOrders::OrderStateName() const
{
    return Lang::GetString(GetOrderStateById(OrderState)->Name);
}

bool KorvaneOrders::OrderMandatoryFieldsAreOk() const
{
    // Defined through the list of missing fields, so a new mandatory field has to be added there
    // only.
    return MissingMandatoryFields().isEmpty();
}

QStringList KorvaneOrders::MissingMandatoryFields() const
{
    QStringList missing;
    // The first entry is spelled out as std::pair because it fixes the element type; the braces
    // after it have no type of their own. The order of entries is the order of the returned names.
    for (const auto& [isMissing, name] : {std::pair(CustomerId == 0, "Kunde"),
                                          {OrderTypeId == 0, "Auftragsart"},
                                          {TimeNeeded == 0, "Zeitbedarf"},
                                          {IsBlank(ShortDescription), "Kurzbeschreibung"},
                                          {IsBlank(Description), "Beschreibung"}}) {
        // An order with a customer and type but no time and a blank description returns
        // "Zeitbedarf" and "Beschreibung", if its short description is filled.
        if (isMissing)
            missing << name;
    }
    return missing;
}

// Copies the values, so later changes to the customer do not reach the order. CustomerNumber,
// CustomerReference and the virtual Customer are left alone; a caller that changes the customer
// has to deal with those itself.
void KorvaneOrders::TakeCustomer(const KorvaneCustomer& customer)
{
    CustomerId = customer.Id;
    CustomerName = customer.Name;
    CustomerAddress1 = customer.Address1;
    CustomerZip = customer.Zip;
    CustomerCity = customer.City;
    CustomerCountry = customer.Country;
    CustomerLat = customer.Lat;
    CustomerLng = customer.Lng;
    ServiceRegionId = customer.ServiceRegionId;
}

QString KorvaneOrders::DocumentPath(const QString& pdfDirectory, const QString& korFileName)
{
    // completeBaseName drops the directory and only the last extension: "out/visit.12.xml" becomes
    // "visit.12.pdf" in the PDF directory. Two device files that differ only in directory or last
    // extension therefore share one document path.
    return QDir(pdfDirectory).filePath(QFileInfo(korFileName).completeBaseName() + ".pdf");
}

} // namespace korvane
