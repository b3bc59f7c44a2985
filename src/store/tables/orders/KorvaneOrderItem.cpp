/*
 * Derives the ride times, customer times and display values of a planned visit. TimePartsInfo is a
 * text of pieces separated by '@'; the first may hold the ride to the customer and the last the
 * ride home. BeforeSave copies both into columns, while the customer times parse the text anew on
 * each call. State names and colours come from KorvaneOrderState through GetOrderStateById.
 */
#include "store/tables/orders/KorvaneOrderItem.h"

#include "core/Lang.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <optional>

namespace korvane {

namespace {

constexpr int FirstDueDateYear = 2017;
constexpr int IconHeight = 20;

/// The minutes of one piece of TimePartsInfo, if it is `prefix` followed by a whole number of quarters.
std::optional<int> RideMinutes(QStringView piece, QStringView prefix)
{
    // Stays false when the prefix does not match, since toShort is then not called. It is also
    // false for "TimeTo:", "TimeTo:x" or a number too large for a short, so all of these give no
    // value rather than a ride of 0.
    bool isWhole = false;
    const short quarters = piece.startsWith(prefix) ? piece.mid(prefix.size()).toShort(&isWhole) : short{0};
    return isWhole ? std::optional(quarters * MinutesPerQuarter) : std::nullopt;
}

// Without an '@', indexOf gives -1 and left(-1) returns the whole text, so a single piece is still
// read. The colon in the prefix matters: "TimeToHome:3" does not start with "TimeTo:".
std::optional<int> RideThere(QStringView info)
{
    return RideMinutes(info.left(info.indexOf(u'@')), u"TimeTo:");
}

// Without an '@', lastIndexOf gives -1, and adding 1 starts at 0, so the whole text is the last
// piece.
std::optional<int> RideHome(QStringView info)
{
    return RideMinutes(info.mid(info.lastIndexOf(u'@') + 1), u"TimeToHome:");
}

} // namespace

void KorvaneOrderItem::BeforeSave()
{
    // A driving time is overwritten only if its piece can be read; otherwise the stored value
    // stays. "TimeTo:2" sets twice MinutesPerQuarter, and "TimeTo:0" does set 0.
    if (const auto minutes = RideThere(TimePartsInfo))
        DrivingTimeToCustomer = *minutes;
    if (const auto minutes = RideHome(TimePartsInfo))
        DrivingTimeFromCustomer = *minutes;
}

// The visit starts with the ride, so arrival is the start plus the ride there; an unreadable or
// absent ride counts as 0 minutes. CustomerEndDateTime mirrors this by subtracting the ride home
// from the end.
LocalTime KorvaneOrderItem::CustomerStartDateTime() const
{
    return StartDateTime + std::chrono::minutes(RideThere(TimePartsInfo).value_or(0));
}

LocalTime KorvaneOrderItem::CustomerEndDateTime() const
{
    return EndDateTime - std::chrono::minutes(RideHome(TimePartsInfo).value_or(0));
}

bool KorvaneOrderItem::HasTimeParts() const
{
    return !TimePartsInfo.isEmpty();
}

// Years before 2017 count as no due date.
bool KorvaneOrderItem::HasDueDate() const
{
    return DueDate.Year() >= FirstDueDateYear;
}

// Returns the stored name as it is, whereas OrderItemStateName passes it through Lang.
QString KorvaneOrderItem::OrderStateName() const
{
    return GetOrderStateById(OrderState)->Name;
}

QString KorvaneOrderItem::OrderItemStateName() const
{
    return Lang::GetString(GetOrderStateById(OrderItemState)->Name);
}

QString KorvaneOrderItem::Background() const
{
    // An item without a state of its own takes the colour of its order, provided Order is filled;
    // otherwise the item's own state id decides, even if it is None.
    return GetOrderStateById(OrderItemState == OrderStateId::None && Order ? Order->OrderState : OrderItemState)
        ->HexColor;
}

QString KorvaneOrderItem::EmployeeName() const
{
    // The cached employee is not kept in Employee: the name would outlast a move to somebody else.
    return (Employee ? Employee : GetKorvaneEmployee(EmployeeId))->LastName;
}

// 0 is black, 1 is red, and any other value, negative ones included, is silver.
QString KorvaneOrderItem::ChatIconColor() const
{
    switch (HasNewChats) {
    case 0:
        return "Black";
    case 1:
        return "Red";
    default:
        return "Silver";
    }
}

QString KorvaneOrderItem::FinishedIcon() const
{
    return FinishedIconHeight() > 0 ? "Accept" : "";
}

// An item whose Order is not filled has height 0. FinishedIcon asks this method, so icon and
// height cannot disagree.
int KorvaneOrderItem::FinishedIconHeight() const
{
    return Order && Order->OrderState == OrderStateId::Processed ? IconHeight : 0;
}

} // namespace korvane
