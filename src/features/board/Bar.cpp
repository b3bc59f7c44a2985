/*
 * Turns absences, planned visits and simulated orders into bars for the planning board.
 * AbsenceBar, OrderBar and SimulationBar each set the texts, marks and background of one kind, and
 * Place then computes the position from the time scale. TimePlan splits a bar into its time parts,
 * and the colour functions translate distances, states and part types. A bar shares its records
 * with the rest of the program instead of copying them, so a change to a record shows through each
 * holder.
 */
#include "features/board/Bar.h"

#include "features/board/TimeScale.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneCompany.h"

#include <array>
#include <cmath>

namespace korvane::board {
namespace {

// The named colours of the board.
constexpr QColor LightYellow{0xFF, 0xFF, 0xE0};
constexpr QColor LightGray{0xD3, 0xD3, 0xD3};
constexpr QColor Wheat{0xF5, 0xDE, 0xB3};
constexpr QColor LightSalmon{0xFF, 0xA0, 0x7A};
constexpr QColor Green{0x00, 0x80, 0x00};
constexpr QColor Yellow{0xFF, 0xFF, 0x00};
constexpr QColor Orange{0xFF, 0xA5, 0x00};
constexpr QColor OrangeRed{0xFF, 0x45, 0x00};
constexpr QColor Red{0xFF, 0x00, 0x00};

constexpr int CompletedState = 9;
constexpr int CompletedColourState = 19;
constexpr int MaximumDaysWithTimePlan = 28;

// Leaves out empty pieces, so that a missing city gives "4711, Huber" without a stray comma.
QString Joined(std::initializer_list<QString> pieces)
{
    QStringList texts;
    for (const QString& piece : pieces)
        if (!piece.isEmpty())
            texts << piece;
    return texts.join(", ");
}

// The positions must agree with those of FlagTitlesOf, since OrderBar pairs flag k with title k.
std::array<bool, 10> FlagsOf(const KorvaneOrders& order)
{
    return {order.BoolProperty1, order.BoolProperty2, order.BoolProperty3, order.BoolProperty4, order.BoolProperty5,
            order.BoolProperty6, order.BoolProperty7, order.BoolProperty8, order.BoolProperty9, order.BoolProperty10};
}

std::array<QString, 10> FlagTitlesOf(const KorvaneCompany& company)
{
    return {company.OrderProp1, company.OrderProp2, company.OrderProp3, company.OrderProp4, company.OrderProp5,
            company.OrderProp6, company.OrderProp7, company.OrderProp8, company.OrderProp9, company.OrderProp10};
}

std::optional<QColor> StateColour(int stateId)
{
    const QString hex = Table::GetOrderStateById(stateId)->HexColor;
    const QColor colour = Generell::ColorFromHex(hex, QColor());
    // The fallback given to ColorFromHex is an invalid colour, so a state without a usable hex
    // value ends up as nullopt and the caller picks its own default.
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

} // namespace

DistanceBands DistanceBands::Of(const KorvaneCompany* company)
{
    DistanceBands bands;
    if (company) {
        // Each limit that is zero or negative is replaced on its own: stored values of 0, 80 and 0
        // give 50, 80 and 200. Without a company the bands stay as constructed.
        bands.shortDistance = company->ShortDistance > 0 ? company->ShortDistance : 50;
        bands.middleDistance = company->MiddleDistance > 0 ? company->MiddleDistance : 100;
        bands.longDistance = company->LongDistance > 0 ? company->LongDistance : 200;
    }
    return bands;
}

// The limits belong to the nearer band. With 50, 100 and 200, a distance of 100 km is yellow, 200
// is orange and 201 is red.
QColor DistanceBands::ColourOf(double km) const
{
    if (km <= shortDistance)
        return Green;
    if (km <= middleDistance)
        return Yellow;
    return km <= longDistance ? Orange : Red;
}

// Uses fixed limits instead of the company's and has no red: 250 km is orange here.
QColor CustomerDistanceColour(double km)
{
    if (km <= 50)
        return Green;
    return km <= 100 ? Yellow : Orange;
}

int Bar::ItemId() const
{
    return item ? item->Id : 0;
}

int Bar::OrderId() const
{
    // A simulation has no item and falls back to its order; an absence has neither and gives 0.
    return item ? item->OrderId : order ? order->Id : 0;
}

// The first match wins: selection hides a mark, and a mark hides the due date frame.
QColor Bar::BorderColour() const
{
    if (selected)
        return Red;
    if (marked)
        return item && item->IsSubItem ? Orange : OrangeRed;
    return dueFrame ? Red : LightGray;
}

// Collects the time parts, filters them for the night setting and gives each its share of the
// total. The work is done on copies, so the parts stored in the order keep their counts. The
// result is empty beyond 28 days.
std::vector<TimeParts> Bar::TimePlan(bool showNight, int days) const
{
    if (days > MaximumDaysWithTimePlan)
        return {};
    std::vector<TimeParts> parts;
    if (item && !item->TimePartsInfo.isEmpty()) {
        parts = ParseTimePartsInfo(item->TimePartsInfo);
        // The ride home is the last part. A plan of a single part keeps it, so the bar does not
        // lose its whole plan.
        if (parts.size() > 1 && item->SupressHomeRide)
            parts.pop_back();
    } else if (order) {
        parts = order->timeParts;
    }
    std::vector<TimeParts> shown;
    for (TimeParts part : parts) {
        using enum TimeTypeEnum;
        if (!showNight && part.TimeType == WeekEnd)
            continue;
        // With nights hidden, a night part of 20 quarters counts as 4 and one of 10 as 0. Beside
        // parts of 8 and 12 the total is then 24, and the shares are 1/3, 1/6 and 1/2.
        if (!showNight && (part.TimeType == NormalNight || part.TimeType == OverNightStay))
            part.QuarterCount = std::max(part.QuarterCount - 16, 0.0);
        shown.push_back(part);
    }
    double total = 0;
    for (const TimeParts& part : shown)
        total += part.QuarterCount;
    for (TimeParts& part : shown)
        part.RelativQuarterCount = total > 0 ? part.QuarterCount / total : 0;
    return shown;
}

Bar AbsenceBar(KorvaneAbsencePtr absence)
{
    Bar bar{.kind = Bar::Kind::Absence, .absence = absence};
    bar.text = Generell::GetAbsenceReason(absence->ReasonId);
    if (!absence->Note.isEmpty())
        bar.text += "\n" + absence->Note;
    bar.tooltip = bar.text;
    bar.background = Wheat;
    return bar;
}

Bar OrderBar(KorvaneOrderItemPtr item, const KorvaneCompany* company)
{
    Bar bar{.kind = Bar::Kind::Order, .item = item, .order = item->Order};
    const KorvaneOrders* order = bar.order.get();
    bar.text = Joined({item->OrderNumber, item->CustomerName, item->CustomerCity, item->CustomerAddress1});
    bar.redText = item->PlannedAsEmergency;
    bar.newChats = item->HasNewChats;
    bar.hasDueDate = order ? order->HasDueDate() : item->HasDueDate();
    // The visit's own state takes precedence; 0 means that it has none and the order's state
    // counts.
    const int state = item->OrderItemState != 0 ? item->OrderItemState : item->OrderState;
    bar.draggable = planning::MayBeMoved(*item, item->OrderState);
    if (order) {
        const auto flags = FlagsOf(*order);
        bar.hasFlags = std::ranges::find(flags, true) != flags.end();
        if (company) {
            const auto titles = FlagTitlesOf(*company);
            for (size_t k = 0; k < flags.size(); ++k)
                if (flags[k] && !titles[k].isEmpty())
                    bar.text += "\n" + titles[k];
        }
        bar.isParent = !order->ChildOrderNumber.isEmpty();
        // An order with both child and parent numbers is shown as a parent only.
        bar.isChild = !bar.isParent && !order->ParentOrderNumber.isEmpty();
        bar.needsTeam = order->NecessaryEmployeeCount > 1;
    }
    // Copied after the flag titles were added, so that the tooltip has them too.
    bar.tooltip = bar.text;

    if (item->OrderState <= 0 && item->OrderItemState <= 0) {
        bar.background = Wheat;
        return bar;
    }
    // The completed colour needs both records in state 9. A visit in state 9 whose order is still
    // in another state gets the ordinary colour of state 9.
    const bool completed = item->OrderItemState == CompletedState && item->OrderState == CompletedState;
    bar.background = StateColour(completed ? CompletedColourState : state).value_or(LightSalmon);
    return bar;
}

Bar SimulationBar(KorvaneOrdersPtr order)
{
    Bar bar{.kind = Bar::Kind::Simulation, .order = order};
    bar.text = Joined({order->OrderNumber, order->CustomerName, order->CustomerCity});
    bar.tooltip = bar.text;
    bar.hasDueDate = order->HasDueDate();
    bar.dueFrame = order->DueDate.Year() >= 2017;
    bar.needsTeam = order->NecessaryEmployeeCount > 1;
    bar.background = order->RemoveFromPlanningBoard ? LightGray : LightYellow;
    // This writes to the shared order, not just to the bar: a TimeTo that is not a number becomes
    // 15 for everyone who holds that order.
    if (std::isnan(order->TimeTo))
        order->TimeTo = 15.0;
    return bar;
}

QColor TimePartColour(TimeTypeEnum type)
{
    switch (type) {
    case TimeTypeEnum::WorkingTime:
        return {0x90, 0xEE, 0x90};
    case TimeTypeEnum::CommuteTime:
        return {0x55, 0x6B, 0x2F};
    case TimeTypeEnum::NormalNight:
        return {0xAD, 0xD8, 0xE6};
    case TimeTypeEnum::OverNightStay:
        return {0x00, 0x00, 0x8B};
    case TimeTypeEnum::FreeTime:
    case TimeTypeEnum::WeekEnd:
        return LightGray;
    default:
        return {0x00, 0x64, 0x00};
    }
}

// Sets left and right in the scale's coordinates, and textLeft for the text within the bar. The
// end passed in matters for visits only; absences and simulations bring their own.
void Place(Bar& bar, const TimeScale& scale, LocalTime end)
{
    switch (bar.kind) {
    case Bar::Kind::Absence: {
        // An absence that began before the visible period is cut at its start date.
        const LocalTime start = std::max(bar.absence->StartDateTime, scale.StartDate());
        bar.left = scale.Point(start);
        bar.right = scale.Point(bar.absence->EndDateTime);
        break;
    }
    case Bar::Kind::Simulation:
        // Simulations take plain minutes as coordinates and do not go through scale.Point. One
        // that starts 90 minutes after the scale's start and lasts 60 runs from 90 to 150.
        bar.left = scale.StartDate().MinutesTo(bar.order->PlanningStart);
        bar.right = bar.left + bar.order->PlanningStart.MinutesTo(bar.order->PlanningEnd);
        if (bar.left > bar.right)
            bar.left = 0;
        return;
    case Bar::Kind::Order:
        bar.left = scale.Point(bar.item->StartDateTime);
        if (bar.item->DistributedId >= 0) {
            bar.right = scale.RightPoint(end);
            break;
        }
        // An end that the board computed ends with the period; a partner's visit shows two hours.
        bar.right = bar.item->ClientGenerated ? scale.RightPoint(end) : scale.Point(end);
        if (!bar.item->ClientGenerated && bar.order && bar.order->IsPartnerOrder)
            bar.right = bar.left + 120;
        break;
    }
    if (bar.left > bar.right)
        bar.left = bar.right;
    // For example, left -40 and right 80 give a textLeft of 40, so the text starts at the visible
    // edge.
    bar.textLeft = 0;
    if (bar.kind == Bar::Kind::Order && bar.item->DistributedId >= 0) {
        // A planned bar that began before the row keeps its length; its text moves into view.
        bar.textLeft = bar.left < 0 ? -bar.left : 0;
        return;
    }
    // Absences and bars that were not planned by the engine begin at the row.
    bar.left = std::max(bar.left, 0.0);
    // Raising left to 0 can put it past right. A bar from -30 to -10 lies wholly before the row
    // and shrinks to zero width at 0 instead of getting a negative one.
    bar.right = std::max(bar.right, bar.left);
}

} // namespace korvane::board
