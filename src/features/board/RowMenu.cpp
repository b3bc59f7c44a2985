/*
 * Offers the actions for a spot in an employee's row of the planning board and carries them out.
 * ShowRowMenu gathers the settings into RowMenuRules, whose lines become menu entries, and the
 * picked entry comes back through RunRowAction, which looks the row up again. From there a fill
 * plans straight away, asks for a choice, or opens a panel that searches on after each pick;
 * GetEndDate and FreeGap tell how much time there is. Planning ends with a reload of the touched
 * rows, and what a tour or route has to report waits until that is done.
 */
#include "features/board/RowMenu.h"

#include "core/Lang.h"
#include "features/board/BoardData.h"
#include "features/board/BoardPrompts.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/RowPanels.h"
#include "features/board/TeamPanels.h"
#include "features/routing/NearestOrderWizard.h"
#include "features/routing/RouteDialog.h"
#include "planning/operations/OrderItems.h"
#include "planning/operations/board/RowFills.h"
#include "store/Generell.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Mouse.h"
#include "ui/ProgressDialog.h"
#include "ui/PropertyFlyout.h"

namespace korvane::board {

// An empty list means no menu at all, which ShowRowMenu checks for; an empty optional inside the
// list stands for a separator.
std::vector<std::optional<RowMenuRules::Line>> RowMenuRules::Lines() const
{
    if (autoPlannerMode)
        return {};
    const auto caption = [](const char* key) { return Lang::GetString(key); };
    // Counts only while zip areas are in use: an employee without one (employeeZipMainId 0) then
    // gets the two best-order entries disabled. The team entries further down are disabled by
    // useZipArea alone, whatever the employee has.
    const bool zipAreaMissing = useZipArea && employeeZipMainId == 0;
    std::vector<std::optional<Line>> lines{
        Line{RowAction::Reservation, "reservation", caption("reservation")},
        Line{RowAction::Absence, "new_abscence", caption("new_abscence")},
        Line{RowAction::NewOrder, "new_order", caption("new_order"), allowNewOrders},
        std::nullopt,
        Line{RowAction::FillWithBestOrders, "board_fill_empty_time", caption("board_fill_empty_time"), !zipAreaMissing},
        Line{RowAction::ChooseBestOrders, "board_find_nextOrder", caption("board_find_nextOrder"), !zipAreaMissing},
    };
    // With the distribution dialog, the nearest-order and route entries are left out along with
    // the separators on both sides of them, so that no two separators meet.
    if (!distributionDialog) {
        lines.push_back(std::nullopt);
        lines.push_back(
            Line{RowAction::FillWithNearestOrders, "board_find_nearestOrder", caption("board_find_nearestOrder")});
        lines.push_back(Line{RowAction::FillWithNearestOrdersAsTeam, "board_find_nearestOrder_multi",
                             caption("board_find_nearestOrder_multi")});
        lines.push_back(Line{RowAction::CreateRoute, "createroute", "Route erstellen"});
        lines.push_back(std::nullopt);
    }
    lines.push_back(Line{RowAction::FillAsTeam, "board_find_multi",
                         caption("board_FillForMultiEmployeeWithoutOrderDialog"), !useZipArea});
    lines.push_back(Line{RowAction::ChooseAsTeam, "board_find_nextOrder_multi",
                         caption("board_FillForMultiEmployeeWithOrderDialog"), !useZipArea});
    return lines;
}

MenuEntries RowMenuRules::Entries(const std::function<void(RowAction)>& run) const
{
    MenuEntries entries;
    for (const auto& line : Lines()) {
        if (!line) {
            entries.push_back({});
            continue;
        }
        // Each entry gets its own copy of run, because the menu can outlive the reference passed
        // in here.
        entries.push_back({.name = line->name,
                           .text = line->text,
                           .action = [run, action = line->action] { run(action); },
                           .enabled = line->enabled});
    }
    return entries;
}

// Finds the end of the free stretch after the moment: the earliest later start of an absence or
// item, but at most periodEnd. With bars from 08:00, 13:00 and 15:00 and a moment of 10:00 the
// result is 13:00. The bars need not be sorted, as the loop keeps the earliest start found.
LocalTime GetEndDate(const RowData& row, LocalTime moment, LocalTime periodEnd)
{
    LocalTime end = periodEnd;
    for (const Bar& bar : row.bars) {
        // A bar with neither absence nor item yields an unset time, which the IsSet test below
        // skips.
        const LocalTime start = bar.absence ? bar.absence->StartDateTime
                                : bar.item  ? bar.item->StartDateTime
                                            : LocalTime();
        if (start.IsSet() && start > moment && start < end)
            end = start;
    }
    // A moment after the period would leave the end before it; max makes that an empty span
    // instead of a negative one.
    return std::max(end, moment);
}

namespace {

/// The start of the gap at the tapped time and where the employee is then; its length is the timeline's.
RowGap FindGap(const RowData& row, LocalTime tapped)
{
    RowGap gap;
    gap.start = tapped;
    const KorvaneOrderItem* previous = nullptr;
    for (const Bar& bar : row.bars) {
        if (!bar.item)
            continue;
        // Picks the item that ended last before the tapped time, whatever the order of the bars.
        // With items until 09:00 and 10:30 and a tap at 11:00 it is the second, so the gap begins
        // at 10:31 at that customer's address.
        if (bar.item->EndDateTime < tapped && (!previous || bar.item->EndDateTime > previous->EndDateTime))
            previous = bar.item.get();
        if (bar.item->StartDateTime > tapped)
            gap.closedByLaterItem = true;
    }
    if (previous) {
        gap.start = previous->EndDateTime.AddMinutes(1);
        gap.lat = previous->CustomerLat;
        gap.lng = previous->CustomerLng;
        gap.street = previous->CustomerAddress1.isNull() ? "" : previous->CustomerAddress1;
        gap.zip = previous->CustomerZip.isNull() ? "" : previous->CustomerZip;
        gap.city = previous->CustomerCity.isNull() ? "" : previous->CustomerCity;
        // Goes to the panel or the wizard beside the request, so it has to agree with the
        // coordinates: the last customer's here, the employee's own in the branch below.
        gap.startFromHome = false;
        gap.previousItemId = previous->Id;
    } else if (row.employee) {
        gap.lat = row.employee->Lat;
        gap.lng = row.employee->Lng;
        gap.street = row.employee->Address1;
        gap.zip = row.employee->Zip;
        gap.city = row.employee->City;
    }
    return gap;
}

/// Plans one choice of the nearest-order panel and lets the panel search again, from where the order ends. Closing the
/// panel ends the fill; the rows that have changed are shown all the same.
Handler PlaceNearestPick(SelectNearestOrder* panel, PropertyFlyout* flyout, GantGrid* grid,
                         planning::NearestOrderChoice choice, planning::PromptsPtr prompts, bool goOn)
{
    // PlaceNearestOrder gets this set to fill. The employee's own row is in it from the start, so
    // it is reloaded even if the call throws.
    planning::EmployeeIds rows{choice.employee->Id};
    // Reads rows only on exit and by reference, so rows has to be declared first: locals are
    // destroyed in reverse order.
    const OnExit reload(grid, [grid, &rows] { grid->ReloadRows(rows); });
    const auto item = co_await planning::PlaceNearestOrder(choice, prompts, &rows);
    if (!goOn) {
        flyout->Close();
        co_return;
    }
    if (item)
        if (const auto order = co_await planning::FindOrder(choice.orderId))
            panel->ContinueFrom(*order, item->EndDateTime);
    // Also reached when nothing was placed; the panel then searches again without having been
    // moved on.
    panel->Search();
}

/// Shows the rows that a command has changed and then says what it held back; a refusal that stopped the command is
/// reported last, so that it stands over the rows as they are.
Task<> ShowThenTell(GantGrid* grid, std::set<int> rows, std::shared_ptr<HeldMessages> held, std::exception_ptr refusal)
{
    co_await grid->ReloadRows(std::move(rows));
    co_await held->Release();
    if (refusal)
        std::rethrow_exception(refusal);
}

} // namespace

Task<std::optional<RowGap>> FreeGap(const RowData& row, LocalTime tapped, LocalTime periodEnd)
{
    // Holds copies of what is needed from the row, which is not touched after the co_await below.
    // A coroutine does not keep a reference parameter alive, so later code must not read the row
    // after a wait either.
    RowGap gap = FindGap(row, tapped);
    if (!row.employee)
        co_return std::nullopt;
    // The search begins at the first free working quarter of the gap and may use its free run.
    const auto free = co_await planning::FirstFreeRun(row.employee, gap.start, periodEnd);
    if (!free || free->minutes <= 0)
        co_return std::nullopt;
    // Moves the start from the end of the previous item to the first usable time. An item until
    // 10:00 gave 10:01; a free run of 105 minutes from 10:15 makes it 10:15 with 105 minutes.
    gap.start = free->start;
    gap.minutes = free->minutes;
    co_return gap;
}

NearestOrderRequest RowGap::Request(int employeeId, bool useZipArea) const
{
    // MaxMinutes comes from the free run, which FindGap does not set, so a request belongs to a
    // gap that FreeGap has returned.
    return {.EmployeeId = employeeId,
            .CompanyId = Generell::CompanyId,
            .MaxMinutes = minutes,
            .Street = street,
            .Zip = zip,
            .City = city,
            .Country = "Deutschland",
            .EarliestDate = start,
            .Lat = lat,
            .Lng = lng,
            .GetShortestOrder = closedByLaterItem,
            .UseZipArea = useZipArea};
}

void GantGrid::ChooseTeam(KorvaneEmployeePtr employee, LocalTime time, bool withChoice, bool nearest)
{
    const RowData* row = m_view->RowOf(employee->Id);
    if (!row)
        return;
    // The period ends where the day after its last one begins: 7 days from a Monday end with the
    // start of the next Monday.
    const LocalTime end = GetEndDate(*row, time, m_startDate.Date().AddDays(m_days));
    auto* selection = new MultiEmployeeSelection(employee, m_employees, time.Date(), end);
    auto* flyout = new PropertyFlyout(this, "Team wählen");
    flyout->SetContent(selection);
    connect(selection, &MultiEmployeeSelection::RunDistribution, this,
            [this, employee, flyout, withChoice, nearest](LocalTime begin, LocalTime stop,
                                                          std::vector<KorvaneEmployeePtr> team) {
                flyout->Close();
                // The nearest search takes only the begin and finds its own end through FreeGap,
                // so stop and withChoice have no effect on it.
                if (nearest)
                    FillWithNearestOrders(employee, begin, team);
                else
                    FillRow(employee, begin, stop, team, withChoice, true);
            });
    flyout->ShowWindow();
    selection->Initialize();
}

Handler GantGrid::FillRow(KorvaneEmployeePtr employee, LocalTime start, LocalTime stop,
                          std::vector<KorvaneEmployeePtr> team, bool withChoice, bool showProgress)
{
    // Shown while the orders of a day are searched; a choice is never made under it.
    std::optional<Progress> progress;
    // Changes on the way: the loop below moves its start on, and PlaceBestOrder gets a pointer to
    // it. Its callback refers to progress, which is therefore declared before it.
    planning::BestOrderFill fill{.employee = employee,
                                 .start = start,
                                 .stop = stop,
                                 .team = team,
                                 .excluded = m_excludedOrders.value(employee->Id),
                                 .options = m_options};
    if (showProgress)
        fill.searching = [&progress](LocalTime day) {
            // The window comes up with the first day searched, and again in a later round, since
            // progress.reset() leaves the optional empty.
            if (!progress)
                progress.emplace("Aufträge werden gesucht");
            progress->SetText("Datum: " + day.ToString(u"dd.MM.yy"));
        };
    planning::EmployeeIds rows{employee->Id};
    // Runs on every exit, early returns and exceptions included: the exclusions gathered in fill
    // are kept for this employee's next fill, and the touched rows are reloaded. It refers to fill
    // and rows, so both must be declared before it.
    const OnExit store(this, [this, &fill, &rows] {
        m_excludedOrders[fill.employee->Id] = fill.excluded;
        ReloadRows(rows);
    });
    const auto& settings = Generell::KorvaneSettings;
    if (settings && settings->RatingUseOnlyDistance) {
        // By distance only, the engine proposes a whole tour, which the dispatcher reviews once.
        bool none = false;
        std::vector<KorvaneOrdersPtr> tour;
        {
            const WaitCursor waiting;
            tour = co_await planning::TourFor(fill, &none);
        }
        // The progress window goes before the message or the route dialog comes up, so that it
        // does not stay open while the user answers.
        progress.reset();
        if (none)
            co_await m_prompts->Tell("Keine passenden Aufträge vorhanden!");
        // An empty tour without the none flag ends here without a message; the exit guard still
        // reloads the employee's row.
        if (tour.empty())
            co_return;
        const auto accepted = co_await (new RouteDialog({employee->Lat, employee->Lng}, start, tour))->ShowAsync();
        if (!accepted || accepted->Orders.empty())
            co_return;
        const auto held = std::make_shared<HeldMessages>(m_prompts);
        // C++ allows no co_await inside a catch block, so the refusal is only stored there, and
        // ShowThenTell rethrows it after the reload.
        std::exception_ptr refusal;
        try {
            const WaitCursor waiting;
            rows =
                (co_await planning::PlanTour(employee, accepted->Orders, team, accepted->OkRelease, held)).employeeIds;
        } catch (const WriteError&) {
            refusal = std::current_exception();
            // When PlanTour throws, the assignment to rows has not happened and the set still
            // holds just the employee. The team's rows are added because they may have changed
            // before the refusal.
            for (const KorvaneEmployeePtr& member : team)
                rows.insert(member->Id);
        }
        emit ParentFormRefreshRequired();
        // The exchange hands the rows over and leaves the set empty, so the exit guard does not
        // name the same rows a second time.
        co_await ShowThenTell(this, std::exchange(rows, {}), held, refusal);
        co_return;
    }
    if (!withChoice) {
        const WaitCursor waiting;
        const planning::PlanResult result = co_await planning::FillWithBestOrders(fill, m_prompts);
        rows = result.employeeIds;
        co_return;
    }
    // One choice after the other, a loop rather than a chain of calls.
    for (;;) {
        bool none = false;
        const auto best = co_await planning::BestOrdersFor(fill, &none);
        progress.reset();
        if (none)
            co_await m_prompts->Tell("Keine passenden Aufträge vorhanden!");
        if (best.empty())
            co_return;
        const auto choice = co_await SelectBestOrder::Choose(this, best);
        if (!choice)
            co_return;
        // PlaceBestOrder may add to the exclusions, and their number tells whether a round without
        // an item changed anything. From two to three, the next search differs and the loop may go
        // on; if it stays at two, the same search would only be repeated, so the fill ends.
        const size_t excluded = fill.excluded.size();
        const auto item = co_await planning::PlaceBestOrder(&fill, choice->order, m_prompts, &rows);
        // Reloaded in each round, so that the next choice is made over rows that show the previous
        // one.
        ReloadRows(rows);
        // The next search begins where the placed order ends: after one until 10:00 it goes on
        // from 10:00.
        if (item)
            fill.start = item->EndDateTime;
        else if (fill.excluded.size() == excluded)
            co_return;
        if (!choice->goOn)
            co_return;
    }
}

Handler GantGrid::FillWithNearestOrders(KorvaneEmployeePtr employee, LocalTime time,
                                        std::vector<KorvaneEmployeePtr> team)
{
    const RowData* row = m_view->RowOf(employee->Id);
    if (!row)
        co_return;
    const auto found = co_await FreeGap(*row, time, m_startDate.Date().AddDays(m_days));
    if (!found) {
        co_await m_prompts->Tell("Der Mitarbeiter hat keine freie Zeit mehr.");
        co_return;
    }
    const RowGap gap = *found;
    auto* panel = new SelectNearestOrder(gap.Request(employee->Id, m_options.UseZipArea), gap.startFromHome);
    auto* flyout = new PropertyFlyout(this, "Nächstgelegene Aufträge");
    flyout->SetContent(panel);
    flyout->ShowWindow();
    // Each choice is planned and the search begins again from it, until the panel is closed.
    const planning::NearestOrderChoice fill{
        .employee = employee, .team = team, .previousItemId = gap.previousItemId, .options = m_options};
    // With the panel as context object, Qt drops the connection when the panel is deleted. The
    // captures are copies, because this coroutine can have ended before the user picks an order.
    connect(panel, &SelectNearestOrder::OrderSelected, panel,
            [=, this](int orderId, LocalTime start, double lat, double lng, bool supress, bool goOn) {
                planning::NearestOrderChoice choice = fill;
                choice.orderId = orderId;
                choice.start = start;
                choice.fromLat = lat;
                choice.fromLng = lng;
                choice.supressHomeRide = supress;
                PlaceNearestPick(panel, flyout, this, choice, m_prompts, goOn);
            });
    // Started only once the signal is connected, so that no pick can be missed.
    panel->Search();
}

void GantGrid::ShowRowMenu(int employeeId, LocalTime time, QPoint globalPosition)
{
    const RowData* row = m_view->RowOf(employeeId);
    if (!row || !row->employee)
        return;
    const auto& settings = Generell::KorvaneSettings;
    const auto login = Generell::PlanningSettings();
    const RowMenuRules rules{.autoPlannerMode = IsAutoPlannerMode(),
                             .allowNewOrders = login && login->AllowNewOrdersInPlanningBoard,
                             .useZipArea = m_options.UseZipArea,
                             .employeeZipMainId = row->employee->ZipMainId,
                             .distributionDialog = settings && settings->DistributionDialog};
    // The entries keep the employee's id and not the row pointer, because rows can be reloaded
    // while the menu is open.
    MenuEntries entries =
        rules.Entries([this, employeeId, time](RowAction action) { RunRowAction(int(action), employeeId, time); });
    if (!entries.empty())
        ui::ShowMenu(this, globalPosition, entries);
}

Handler GantGrid::RunRowAction(int actionNumber, int employeeId, LocalTime time)
{
    const RowData* row = m_view->RowOf(employeeId);
    if (!row || !row->employee)
        co_return;
    // Copied out of the row, so that the shared pointer keeps the employee alive through the waits
    // below even if the row is rebuilt.
    const KorvaneEmployeePtr employee = row->employee;
    const LocalTime periodEnd = m_startDate.Date().AddDays(m_days);
    switch (RowAction(actionNumber)) {
    case RowAction::Reservation: {
        auto* panel = new ReservationPanel(employee, row->reservations, time, m_prompts);
        auto* flyout = new PropertyFlyout(this, "Reservierungen");
        flyout->SetContent(panel);
        connect(panel, &ReservationPanel::Changed, this, [this](int id) { ReloadRows({id}); });
        flyout->ShowWindow();
        co_return;
    }
    case RowAction::Absence:
        OpenAbsencePanel(0, employeeId, time);
        co_return;
    case RowAction::NewOrder: {
        auto* panel = new NewOrderPanel(employee, time);
        auto* flyout = new PropertyFlyout(this, "Neuer Auftrag");
        flyout->SetContent(panel);
        // A saved order closes the flyout, whereas the reservation panel above stays open for
        // further changes.
        connect(panel, &NewOrderPanel::Saved, this, [this, flyout](int id) {
            ReloadRows({id});
            flyout->Close();
        });
        flyout->ShowWindow();
        panel->Initialize();
        co_return;
    }
    case RowAction::FillWithBestOrders: {
        // A fill without choice does not plan into the past: a tap at 08:00 when it is 10:20
        // starts at 10:20, and the end is sought from there too. ChooseBestOrders starts at the
        // tapped time as it is.
        const LocalTime from = std::max(time, LocalTime::Now());
        // Has to come before FillRow, which copies the exclusions when it starts; orders excluded
        // earlier can then be used again. ChooseBestOrders keeps them.
        m_excludedOrders.remove(employeeId);
        co_await FillRow(employee, from, GetEndDate(*row, from, periodEnd), {}, false, true);
        co_return;
    }
    case RowAction::ChooseBestOrders:
        co_await FillRow(employee, time, GetEndDate(*row, time, periodEnd), {}, true, false);
        co_return;
    case RowAction::FillWithNearestOrders:
        co_await FillWithNearestOrders(employee, time, {});
        co_return;
    case RowAction::FillWithNearestOrdersAsTeam:
        ChooseTeam(employee, time, false, true);
        co_return;
    case RowAction::FillAsTeam:
    case RowAction::ChooseAsTeam:
        ChooseTeam(employee, time, RowAction(actionNumber) == RowAction::ChooseAsTeam);
        co_return;
    case RowAction::CreateRoute: {
        const auto found = co_await FreeGap(*row, time, periodEnd);
        if (!found) {
            co_await m_prompts->TellWithTitle("Route erstellen", "Der Mitarbeiter hat keine freie Zeit mehr.");
            co_return;
        }
        const RowGap gap = *found;
        QWidget* host = parentWidget() ? parentWidget() : this;
        const auto chosen = co_await NearestOrderWizard::Choose(
            host, employee, gap.Request(employee->Id, m_options.UseZipArea), gap.startFromHome);
        // A cancelled wizard and an empty route both end here without a reload, as nothing has
        // been planned.
        if (!chosen || chosen->Orders.empty())
            co_return;
        const auto held = std::make_shared<HeldMessages>(m_prompts);
        planning::PlanResult result{.employeeIds = {employee->Id}}; // the orders before a refused one are planned
        std::exception_ptr refusal;
        try {
            const WaitCursor waiting;
            result = co_await planning::PlanRoute({.employee = employee,
                                                   .orders = chosen->Orders,
                                                   .start = chosen->Start,
                                                   .fromLat = chosen->From.lat,
                                                   .fromLng = chosen->From.lng,
                                                   .overnightStay = chosen->OvernightStay,
                                                   .previousItemId = gap.previousItemId,
                                                   .options = m_options},
                                                  held);
        } catch (const WriteError&) {
            // The assignment to result did not take place, so it still names the employee's row
            // for the reload; ShowThenTell then rethrows the refusal.
            refusal = std::current_exception();
        }
        co_await ShowThenTell(this, result.employeeIds, held, refusal);
        co_return;
    }
    default:
        co_return;
    }
}

} // namespace korvane::board
