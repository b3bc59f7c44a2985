/*
 * Fills an employee's row with open orders: a chosen route, a single nearest order, a tour from
 * the engine, or the best order again and again until none fits. The searches collect candidates,
 * prepare them for rating and let a `Planning` run judge them. The placing functions read each
 * order again and check its state before they write, since time has passed since the search. Each
 * order has a transaction of its own, so one that fails leaves those before it in place. In a
 * route and in a repeated fill, the end of one item is the start for the next.
 */
#include "planning/operations/board/RowFills.h"

#include "core/Rounding.h"
#include "geo/BingRouteHelper.h"
#include "planning/engine/Planning.h"
#include "planning/engine/TimeLine.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "store/OrderStateId.h"
#include "store/Table.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <algorithm>

namespace korvane::planning {
namespace {

/// Thrown inside a placement to undo it when the order's child orders do not fit.
struct ChildDoesNotFit : std::exception
{
};

/// Whether the order can still be planned from a search's result: it is open, as the nearest-order search has it,
/// and no automatic run holds it. Somebody may have planned or locked it since.
bool StillOpen(const KorvaneOrdersPtr& order)
{
    if (!order || order->Locked4SimulationBy != 0)
        return false;
    // `PlanRoute` and `PlaceNearestOrder` accept these three states; `PlanTour` and
    // `PlaceBestOrder` take new orders only, as `Candidates` does.
    const int state = order->OrderState;
    return state == OrderStateId::New || state == OrderStateId::StornoAndPlanNew ||
           state == OrderStateId::RejectRequested;
}

/// Awaits one order's command of a series. A refusal stops the series: it is kept, to be thrown once the series has
/// named what it left out.
Task<PlanResult> KeepingRefusal(Task<PlanResult> command, std::exception_ptr* refusal)
{
    // Only a `WriteError` is kept. Any other exception passes through and ends the series at once,
    // without the list of what was left out.
    try {
        co_return co_await std::move(command);
    } catch (const WriteError&) {
        *refusal = std::current_exception();
    }
    co_return PlanResult{};
}

} // namespace

int PersonCount(const std::vector<KorvaneEmployeePtr>& additionalEmployees)
{
    // The main employee is not in the list and counts as one. With two more, one of whom has an
    // attendant, the result is 1 + 2 + 1 = 4.
    int persons = 1;
    for (const auto& employee : additionalEmployees)
        persons += employee->HasOneAttendant ? 2 : 1;
    return persons;
}

namespace {

/// A copy of the order with one person's share of the minutes, for the engine; the stored order keeps its total.
KorvaneOrdersPtr ShareOf(const KorvaneOrdersPtr& order, int persons)
{
    // For one person the engine works on the order itself, so what it leaves there, such as the
    // reason for a refusal, reaches the caller. What it writes to a copy does not.
    if (persons <= 1)
        return order;
    const auto share = std::make_shared<KorvaneOrders>();
    Table::CopyProperties(*order, *share);
    share->Id = order->Id;
    // The cast keeps the fraction for the rounding: 125 minutes for two persons are 62.5 here,
    // where a whole-number division would already have made 62.
    share->TimeNeeded = RoundToEven(double(order->TimeNeeded) / persons);
    return share;
}

} // namespace

// Looks for a place from `start` and, if there is none, once more from `retry`. When both fail it
// stores nothing and answers null, so the caller must test the item before it adds shares or
// history.
Task<KorvaneOrderItemPtr> PlaceWithRetry(Transaction* change, KorvaneOrdersPtr order, KorvaneEmployeePtr employee,
                                         LocalTime start, LocalTime retry, bool snap, PlanningOptions options,
                                         int persons)
{
    const KorvaneOrdersPtr planned = ShareOf(order, persons);
    KorvaneOrderItemPtr item = co_await FindPlace(planned, employee, start, snap, options);
    if (!item)
        item = co_await FindPlace(planned, employee, retry, snap, options);
    if (item) {
        // The original order is stored, not the share, so its total minutes are kept.
        co_await StorePlannedOrder(change, order, item);
        co_await ChainToPrevious(change, item);
    }
    co_return item;
}

Task<> AddTeamShares(Transaction* change, KorvaneOrderItemPtr mainItem,
                     const std::vector<KorvaneEmployeePtr>& additionalEmployees)
{
    // Each employee gets one share. An attendant raises `PersonCount`, and so lowers the minutes
    // per person, but has no share of his own here.
    for (const auto& employee : additionalEmployees)
        co_await AddShare(change, mainItem, employee->Id);
}

Task<std::optional<FreeRun>> FirstFreeRun(KorvaneEmployeePtr employee, LocalTime from, LocalTime periodEnd)
{
    Planning run;
    run.employees = {employee};
    co_await run.CreateTimeLines(from.Date(), from.Date().AddDays(30), 0, true);
    if (run.timeLines.empty())
        co_return std::nullopt;
    TimeLine& line = *run.timeLines.front();
    // Only the free time after whatever is taken last before `from` stays usable.
    bool taken = false;
    // Goes backwards from the quarter before `from`. With 08:00 to 09:00 taken and `from` at
    // 10:00, the hour from 09:00 stays usable and everything free before 08:00 is blocked. The run
    // found may therefore begin earlier than `from`.
    for (int i = line.IndexFrom(from) - 1; i >= 0; --i) {
        if (!line.quarters[i].IsFree())
            taken = true;
        else if (taken)
            line.quarters[i].OrderId = QuarterCode::BeforeStart;
    }
    // Must follow the blocking above, or the search could settle on a gap before the last taken
    // quarter.
    line.CalculateNextSlot(periodEnd);
    if (line.NextFreeIndex < 0)
        co_return std::nullopt;
    co_return FreeRun{line.quarters[line.NextFreeIndex].start, line.FreeIndexCount * MinutesPerQuarter};
}

Task<PlanResult> PlanRoute(RouteToPlan route, PromptsPtr prompts)
{
    PlanResult total{.done = true, .employeeIds = {route.employee->Id}};
    // Where the employee is and when he is free, carried from stop to stop. These values move on
    // only when an order has found its place, so after one that does not fit the next is tried
    // from the same point. If the write is refused after they have moved on, it does not matter,
    // as no further order is tried.
    LocalTime start = route.start;
    double lat = route.fromLat;
    double lng = route.fromLng;
    int previousId = route.previousItemId;
    QStringList notPlanned;
    std::exception_ptr refusal;
    for (const KorvaneOrdersPtr& chosen : route.orders) {
        if (refusal) {
            notPlanned << chosen->OrderNumberOrId() + ": nach der Ablehnung nicht mehr versucht";
            continue;
        }
        // The order is read again for each stop, because it may have been planned or locked since
        // the route was put together.
        const KorvaneOrdersPtr order = co_await FindOrder(chosen->Id);
        if (!StillOpen(order)) {
            notPlanned << chosen->OrderNumberOrId() + ": inzwischen anderweitig eingeplant oder gesperrt";
            continue;
        }
        PlanningOptions options = route.options;
        options.SupressHomeRide = true;
        options.MustStayOvernight = route.overnightStay;
        options.AlternativeLat = lat;
        options.AlternativeLng = lng;
        // The day ends with the routed ride home from the last stop, where the route service knows it.
        if (chosen == route.orders.back()) {
            const double home = co_await BingRouteHelper::CalculateRideTime(order->CustomerLat, order->CustomerLng,
                                                                            route.employee->Lat, route.employee->Lng);
            // Without a positive time from the route service the option stays as the caller gave
            // it.
            if (home > 0)
                options.CalculatedHomeRideOnLastDay = home;
        }
        // The body captures by reference, which holds only because the task is awaited before this
        // turn of the loop ends.
        Task<PlanResult> placing = RunCommand(
            [&](Transaction* change) -> Task<bool> {
                // The second try begins at 08:00 on the day after `start`, and `start` may itself
                // have moved to a later day with the stops before.
                const auto item = co_await PlaceWithRetry(change, order, route.employee, start,
                                                          start.Date().AddDays(1).AddHours(8), false, options);
                if (!item) {
                    // The engine leaves in the order why it refused the last try, if it knows.
                    const QString reason = order->RatingLastExcludeReason;
                    notPlanned << order->OrderNumberOrId() +
                                      ": weder am Tag der Route noch am Folgetag ab 08:00 Platz" +
                                      (reason.isEmpty() ? QString() : " (" + reason + ")");
                    co_return false;
                }
                // Only now does the employee drive on from the item before instead of going home.
                if (previousId != 0 && item->PreviousOrderItemId == 0) {
                    // `PlaceWithRetry` has found no item before this one, so the previous stop is
                    // entered by hand and the chaining is done again with it.
                    co_await change->SaveValues(item, {{&KorvaneOrderItem::PreviousOrderItemId, previousId}});
                    co_await ChainToPrevious(change, item);
                } else if (previousId != 0) {
                    // The item already has one before it, which is left alone; only the ride home
                    // of the previous stop is suppressed.
                    co_await SetSupressHomeRide(change, previousId, true);
                }
                start = item->EndDateTime;
                previousId = item->Id;
                lat = order->CustomerLat;
                lng = order->CustomerLng;
                co_return true;
            },
            prompts);
        const PlanResult one = co_await KeepingRefusal(std::move(placing), &refusal);
        // A refusal seen here belongs to this order, since later turns leave the loop body at the
        // top.
        if (refusal)
            notPlanned << order->OrderNumberOrId() + ": das Speichern wurde abgelehnt";
        total.employeeIds.insert(one.employeeIds.begin(), one.employeeIds.end());
    }
    // The user is told before the refusal is thrown again, or the list of orders left out would be
    // lost with the exception.
    if (!notPlanned.isEmpty() && prompts)
        co_await prompts->TellWithTitle("Route erstellen",
                                        "Von der Route nicht eingeplant:\n" + notPlanned.join(u'\n'));
    if (refusal)
        std::rethrow_exception(refusal);
    co_return total;
}

// Answers null when the order is no longer open or fits neither at the start nor a day later;
// `rows` is then left as it was.
Task<KorvaneOrderItemPtr> PlaceNearestOrder(NearestOrderChoice choice, PromptsPtr prompts, EmployeeIds* rows)
{
    const KorvaneOrdersPtr order = co_await FindOrder(choice.orderId);
    if (!StillOpen(order))
        co_return nullptr;
    PlanningOptions options = choice.options;
    options.SupressHomeRide = choice.supressHomeRide;
    options.AlternativeLat = choice.fromLat;
    options.AlternativeLng = choice.fromLng;
    KorvaneOrderItemPtr placed;
    co_await Atomically(
        [&](Transaction* change) -> Task<> {
            // The team shares the minutes: the engine plans one person's share, the order keeps its total.
            const auto item =
                co_await PlaceWithRetry(change, order, choice.employee, choice.start, choice.start.AddDays(1), false,
                                        options, PersonCount(choice.team));
            if (!item)
                co_return;
            // The ride home of the item before is dropped only once the order has its place, so a
            // failed search leaves that item untouched.
            if (choice.previousItemId != 0)
                co_await SetSupressHomeRide(change, choice.previousItemId, true);
            change->AddHistory(HistoryEntry::Planned(order->Id, choice.employee->Id));
            // Nothing is asked here about whether the child order fitted, while `PlaceBestOrder`
            // undoes the whole placement when it does not.
            if (!order->ChildOrderNumber.isEmpty())
                co_await InsertChildOrderOrTell(change, order, item, options);
            co_await AddTeamShares(change, item, choice.team);
            placed = item;
            rows->insert(change->Employees().begin(), change->Employees().end());
        },
        prompts);
    co_return placed;
}

// Gives the orders the rating factors of the employee's company and the size of the team. Only the
// loaded objects change; nothing is saved.
Task<> PrepareOrders(std::vector<KorvaneOrdersPtr> orders, KorvaneEmployeePtr employee, int persons)
{
    const KorvaneCompanyPtr company = co_await Table::Get<KorvaneCompany>(employee->CompanyId);
    for (const KorvaneOrdersPtr& order : orders) {
        order->RatingFaktorDriveTimeToHome = company->RatingFaktorDriveTimeToHome;
        order->RatingFaktorMinutesToFinishOfDay = company->RatingFaktorMinutesToFinishOfDay;
        order->RatingFaktorOrderEndsInSameWeek = company->RatingFaktorOrderEndsInSameWeek;
        order->RatingFaktorDrivingTime2TotalTime = company->RatingFaktorDrivingTime2TotalTime;
        order->RatingFaktorLatestDate = company->RatingFaktorLatestDate;
        order->IsHandled = false;
        order->MultiEmployeesCount = persons;
    }
}

namespace {

/// A search of a fill on a later day begins at its midnight.
LocalTime SearchStart(const BestOrderFill& fill)
{
    // A fill from 14:20 today searches from 14:20, one from 14:20 tomorrow from 00:00 tomorrow.
    // This also holds when `FillWithBestOrders` has moved `start` to the end of an item on a later
    // day.
    return fill.start.Date() == LocalTime::Today() ? fill.start : fill.start.Date();
}

/// The open orders that a fill may offer, prepared for rating, and the run that is to rate them.
Task<std::vector<KorvaneOrdersPtr>> Candidates(const BestOrderFill& fill, bool* none)
{
    using O = KorvaneOrders;
    if (fill.searching)
        fill.searching(SearchStart(fill));
    // The earliest date must lie at least a minute before the stop: for a stop at 17:00 it may be
    // 16:59 but not 17:00.
    auto filter = Where(&O::OrderState, OrderStateId::New)
                      .And(&O::EarliestDate, "<=", fill.stop.AddMinutes(-1))
                      .And(&O::GeoVerified, 1);
    if (!fill.options.UseZipArea)
        filter.And(&O::ServiceRegionId, fill.employee->ServiceRegionId);
    std::vector<KorvaneOrdersPtr> candidates;
    for (const auto& order : co_await Table::Select<O>(filter)) {
        // Orders with a parent are left out, as they are placed along with it. The excluded ones
        // are those that `PlaceBestOrder` has already undone in this fill.
        if (!order->ParentOrderNumber.isEmpty() || order->Locked4SimulationBy != 0 ||
            std::ranges::find(fill.excluded, order->Id) != fill.excluded.end())
            continue;
        candidates.push_back(order);
    }
    // Lets the caller tell an empty list of candidates from candidates of which none was rated;
    // both give an empty result.
    if (none)
        *none = candidates.empty();
    if (!candidates.empty())
        co_await PrepareOrders(candidates, fill.employee, PersonCount(fill.team));
    co_return candidates;
}

Task<> BuildTimeLine(Planning* run, const BestOrderFill& fill, std::vector<KorvaneOrdersPtr> candidates)
{
    run->employees = {fill.employee};
    run->orders = std::move(candidates);
    // The time line covers whole days: for a stop on Friday at 17:00 it is asked for up to
    // Saturday 00:00.
    co_await run->CreateTimeLines(SearchStart(fill).Date(), fill.stop.Date().AddDays(1));
}

} // namespace

// Answers at most five orders, the best first. It changes nothing in `fill`, so the caller can let
// the user choose and then call `PlaceBestOrder`.
Task<std::vector<KorvaneOrdersPtr>> BestOrdersFor(const BestOrderFill& fill, bool* none)
{
    std::vector<KorvaneOrdersPtr> candidates = co_await Candidates(fill, none);
    if (candidates.empty())
        co_return {};
    Planning run(fill.options);
    co_await BuildTimeLine(&run, fill, std::move(candidates));
    co_await run.AssignAllOrders(true);
    std::vector<KorvaneOrdersPtr> rated;
    for (const auto& order : run.SuggestionList)
        if (order->Rating() != 0)
            rated.push_back(order);
    // The lowest rating is the best, and 0 has been sorted out above as no rating. Ratings of 3,
    // 0, 1 and 3 become 1, 3, 3, with the two equal ones in the order in which the run gave them.
    std::ranges::stable_sort(rated, {}, [](const KorvaneOrdersPtr& order) { return order->Rating(); });
    if (rated.size() > 5)
        rated.resize(5);
    // The best order decides for the whole list: if its last quarter lies at or after the stop,
    // nothing is offered and a repeated fill ends.
    if (!rated.empty() && rated.front()->RatingLastQuarterDate >= fill.stop)
        rated.clear();
    co_return rated;
}

Task<std::vector<KorvaneOrdersPtr>> TourFor(const BestOrderFill& fill, bool* none)
{
    std::vector<KorvaneOrdersPtr> candidates = co_await Candidates(fill, none);
    if (candidates.empty())
        co_return {};
    Planning run(fill.options);
    co_await BuildTimeLine(&run, fill, std::move(candidates));
    // With false the run gives a tour in `resultOrders` instead of the suggestions that
    // `BestOrdersFor` reads. All of it is answered, without a limit or a look at the rating.
    co_await run.AssignAllOrders(false);
    co_return run.resultOrders;
}

Task<KorvaneOrderItemPtr> InsertNewOrder(Transaction* change, KorvaneOrdersPtr order, int employeeId, bool release)
{
    // A team shares the minutes, as the engine has planned them.
    const double minutes = double(order->TimeNeeded) / std::max(1, order->MultiEmployeesCount);
    // The driving time is added after the division, since each person drives in full: 120 minutes
    // for two and 20 of driving give 60 + 20 = 80. The lower bound of 1 covers an order whose
    // count was not set.
    const auto item = NewItemAt(order->Id, employeeId, order->PlanningStart, order->PlanningEnd,
                                RoundToEven(minutes + order->RatingDrivingTime));
    item->IsSplittedOrder = false;
    item->DistributedId = -1;
    item->DrivingTimeToCustomer = order->RatingDrivingTime;
    co_await StorePlannedOrder(change, order, item);
    // The release runs in the same transaction and after the item has been stored.
    if (release)
        co_await Send2Employee(change, item);
    co_return item;
}

Task<PlanResult> PlanTour(KorvaneEmployeePtr employee, std::vector<KorvaneOrdersPtr> orders,
                          std::vector<KorvaneEmployeePtr> team, bool release, PromptsPtr prompts)
{
    PlanResult total{.done = true, .employeeIds = {employee->Id}};
    QStringList passedOver;
    QStringList refused;
    std::exception_ptr refusal;
    for (const KorvaneOrdersPtr& order : orders) {
        if (refusal) {
            refused << order->OrderNumberOrId();
            continue;
        }
        // Orders that have changed since the tour was worked out are passed over and named at the
        // end; the rest of the tour goes on.
        const KorvaneOrdersPtr stored = co_await FindOrder(order->Id);
        if (!stored || stored->OrderState != OrderStateId::New || stored->Locked4SimulationBy != 0) {
            passedOver << order->OrderNumberOrId();
            continue;
        }
        // The tour was worked out on copies read before the review; what is stored is today's order with its place.
        stored->PlanningStart = order->PlanningStart;
        stored->PlanningEnd = order->PlanningEnd;
        stored->RatingDrivingTime = order->RatingDrivingTime;
        // `InsertNewOrder` divides the minutes by this count, so it must be the one with which the
        // tour was planned.
        stored->MultiEmployeesCount = order->MultiEmployeesCount;
        Task<PlanResult> storing = RunCommand(
            [&](Transaction* change) -> Task<> {
                const KorvaneOrderItemPtr item = co_await InsertNewOrder(change, stored, employee->Id, release);
                co_await AddTeamShares(change, item, team);
            },
            prompts);
        const PlanResult one = co_await KeepingRefusal(std::move(storing), &refusal);
        if (refusal)
            refused << order->OrderNumberOrId();
        total.employeeIds.insert(one.employeeIds.begin(), one.employeeIds.end());
    }
    if (!passedOver.isEmpty() && prompts)
        co_await prompts->Tell("Inzwischen anderweitig eingeplant oder gesperrt, daher nicht eingeplant: " +
                               passedOver.join(", "));
    if (!refused.isEmpty() && prompts)
        co_await prompts->Tell("Nicht eingeplant, da das Speichern abgelehnt wurde: " + refused.join(", "));
    // Thrown only after both messages. The orders stored before the refusal stay planned.
    if (refusal)
        std::rethrow_exception(refusal);
    co_return total;
}

// Null has two meanings, which `FillWithBestOrders` tells apart by the length of `fill->excluded`.
// If it has grown, the child order did not fit and another order may be tried; if not, the order
// was taken meanwhile or found no place.
Task<KorvaneOrderItemPtr> PlaceBestOrder(BestOrderFill* fill, KorvaneOrdersPtr chosen, PromptsPtr prompts,
                                         EmployeeIds* rows)
{
    const KorvaneOrdersPtr order = co_await FindOrder(chosen->Id);
    if (!order || order->OrderState != OrderStateId::New || order->Locked4SimulationBy != 0)
        co_return nullptr;
    const LocalTime start = SearchStart(*fill);
    KorvaneOrderItemPtr placed;
    try {
        co_await Atomically(
            [&](Transaction* change) -> Task<> {
                const auto item = co_await PlaceWithRetry(change, order, fill->employee, start, start.Date().AddDays(1),
                                                          fill->snap, fill->options, PersonCount(fill->team));
                if (!item)
                    co_return;
                co_await AddTeamShares(change, item, fill->team);
                // A result from `InsertChildOrder` means that the child did not fit. The exception
                // has to leave `Atomically` so that the parent and its shares are undone with it.
                if (!order->ChildOrderNumber.isEmpty() && co_await InsertChildOrder(change, order, item, fill->options))
                    throw ChildDoesNotFit();
                change->AddHistory(HistoryEntry::Planned(order->Id, fill->employee->Id));
                // Set after the last step that may throw `ChildDoesNotFit`, so an undone placement
                // reports neither an item nor rows.
                placed = item;
                rows->insert(change->Employees().begin(), change->Employees().end());
            },
            prompts);
    } catch (const ChildDoesNotFit&) {
        // Undone, sub items and the ride home of the item before included.
        fill->excluded.push_back(order->Id);
        co_return nullptr;
    }
    co_return placed;
}

Task<PlanResult> FillWithBestOrders(BestOrderFill fill, PromptsPtr prompts)
{
    PlanResult result{.done = true, .employeeIds = {fill.employee->Id}};
    // Each turn searches afresh, because the item just placed has changed the row. A turn either
    // places an order, excludes one or ends the loop.
    for (;;) {
        bool none = false;
        const auto best = co_await BestOrdersFor(fill, &none);
        // This also appears at the end of a successful fill, when the earlier turns have used up
        // the candidates.
        if (none && prompts)
            co_await prompts->Tell("Keine passenden Aufträge vorhanden!");
        if (best.empty())
            break;
        // Remembered because `PlaceBestOrder` may add to the list, and only then is a further
        // search worthwhile after a null.
        const size_t excludedBefore = fill.excluded.size();
        const auto item = co_await PlaceBestOrder(&fill, best.front(), prompts, &result.employeeIds);
        if (item)
            fill.start = item->EndDateTime;
        else if (fill.excluded.size() == excludedBefore)
            break; // fits neither on its day nor the next
    }
    co_return result;
}

} // namespace korvane::planning
