/*
 * Reads what the board shows from the store and turns it into rows of bars. `BoardSources::Load`
 * fetches what the rows share; `BoardContent::Load` takes that together with the employees and the
 * scale, reads their records for the period and matches them up in memory by id. It finishes a row
 * with `ShowDistances` and `Arrange`, which read nothing from the store and so can be run again on
 * a loaded row when the distance display or the scale changes. End corrections are collected for
 * the caller, not stored here.
 */
#include "features/board/BoardData.h"

#include "core/Error.h"
#include "core/Log.h"
#include "features/board/Lanes.h"
#include "geo/GeoCoordinate.h"
#include "planning/operations/board/ItemEnds.h"
#include "store/CompanyBound.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/Table.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "store/tables/system/KorvaneSettings.h"

#include <QHash>

#include <set>

namespace korvane::board {
namespace {

using Item = KorvaneOrderItem;

// Working time id 0 means that none is set and leaves the default schedule, even if a model had
// that id.
WorkSchedule ScheduleOf(const KorvaneEmployee& employee, const BoardSources& sources)
{
    WorkSchedule schedule;
    for (const auto& model : sources.workingTimes)
        if (model->Id == employee.WorkingTimeId && employee.WorkingTimeId != 0)
            schedule = WorkSchedule::From(*model);
    // The holidays must come after the working time: `WorkSchedule::From` replaces the whole
    // schedule and would drop holidays inserted before it.
    if (employee.LegalHolidayCalendarId != 0)
        for (const auto& entry : sources.calendarEntries)
            if (entry->CalendarId == employee.LegalHolidayCalendarId)
                schedule.holidays.insert(entry->CalendarDate.Date());
    return schedule;
}

/// 1 for an unread message from somebody else, 0 for read or own ones, -1 for none.
QHash<int, int> ChatMarks(const Records<KorvaneChat>& chats)
{
    QHash<int, int> marks;
    for (const auto& chat : chats) {
        // An own message counts as read whatever its `Accepted` says.
        const bool unread = !chat->Accepted && chat->SenderEmployee != Generell::EmployeeId;
        // The maximum lets one unread message outweigh the read ones in whatever order they come:
        // marks of 0, 1 and 0 for an order end as 1. An order without messages gets no entry here;
        // the caller supplies the -1 when it looks the order up.
        marks[chat->ObjectId] = std::max(marks.value(chat->ObjectId, 0), unread ? 1 : 0);
    }
    return marks;
}

// Copies the item's end and order as they stand, so it has to run after `BoardContent::Load` has
// set `Order` and applied the end correction.
OrderInfo InfoOf(const KorvaneOrderItemPtr& item, const KorvaneEmployee& employee)
{
    OrderInfo info;
    info.OrderNumber = item->OrderNumber;
    info.OrderItemId = item->Id;
    info.Hours = item->TimeNeeded / 60;
    info.StartDate = item->StartDateTime;
    info.EndDate = item->EndDateTime;
    info.OrderId = item->OrderId;
    info.EmployeeName = employee.FirstName + " " + employee.LastName;
    info.EmployeeId = employee.Id;
    info.order = item->Order;
    info.orderItem = item;
    return info;
}

} // namespace

Task<BoardSources> BoardSources::Load()
{
    BoardSources sources;
    // Created before the first `co_await` and asked again after the reads, when another company
    // may have been selected.
    const CompanyOfRead forCompany;
    // The six tasks are created before the first `co_await`, so `Generell::CompanyId` is evaluated
    // before this function can be suspended.
    auto workingTimes = Table::Select<KorvaneWorkingTime>();
    auto calendarEntries = Table::Select<KorvaneCalendarEntry>();
    auto settings = Table::Get<KorvaneSettings>(1);
    auto company = Table::Get<KorvaneCompany>(Generell::CompanyId);
    auto zipAreas = Table::Select<KorvaneZipMain>();
    auto zipDetails = Table::Select<KorvaneZipDetail>();

    sources.workingTimes = co_await std::move(workingTimes);
    sources.calendarEntries = co_await std::move(calendarEntries);
    Globals::CalendarEntries = sources.calendarEntries;
    const KorvaneSettingsPtr settingsRow = co_await std::move(settings);
    // Id 0 marks a row that was not found. The global then becomes null instead of pointing to an
    // empty record.
    Generell::KorvaneSettings = settingsRow->Id != 0 ? settingsRow : nullptr;
    if (settingsRow->Id != 0 && !settingsRow->OrderItemProperties.isEmpty()) {
        // Users edit this markup; a fault in it leaves the bars without it.
        try {
            sources.barMarkup = std::make_shared<const Markup>(settingsRow->OrderItemProperties);
        } catch (const Error& error) {
            Log::LogError(error, "GantGrid OrderItemProperties");
        }
    }
    const KorvaneCompanyPtr companyRow = co_await std::move(company);
    // Without a row `sources.company` stays null, and that null is what `DistanceBands::Of` and
    // `OrderBar` are handed later.
    if (companyRow->Id != 0) {
        sources.company = companyRow;
        if (forCompany.IsSelected())
            Globals::CurrentKorvaneCompany = companyRow;
    }
    auto areas = co_await std::move(zipAreas);
    const auto details = co_await std::move(zipDetails);
    // The details are attached to their areas before the collection is published below, so it is
    // complete when it becomes global.
    for (const auto& area : areas)
        for (const auto& detail : details)
            if (detail->ZipMainId == area->Id)
                area->korvaneZipDetails.push_back(detail);
    if (forCompany.IsSelected())
        Globals::korvaneZipMainCollection = {areas.begin(), areas.end()};
    co_return sources;
}

// The parameters are taken by value because a coroutine keeps its own copies of them across each
// suspension; references could outlive what the caller passed.
Task<BoardContent> BoardContent::Load(std::vector<KorvaneEmployeePtr> employees, TimeScale scale, BoardSources sources)
{
    BoardContent content;
    std::vector<int> ids;
    for (const auto& employee : employees)
        ids.push_back(employee->Id);
    // Without employees there is nothing to ask for, and `WhereIn` is not given an empty list.
    if (ids.empty())
        co_return content;

    const LocalTime from = scale.StartDate();
    const LocalTime to = scale.EndDate();
    // The conditions pick what overlaps the period, not just what begins in it. With a scale from
    // Monday 00:00 to Wednesday 00:00, an absence from Sunday 22:00 to Monday 06:00 is read, while
    // one ending on Monday at 00:00 or starting on Wednesday at 00:00 is not. Reservations differ
    // at the lower edge: one whose end equals `from` still counts.
    auto reservations =
        Table::Select<KorvaneEmployeeReservation>(WhereIn(&KorvaneEmployeeReservation::EmployeeId, ids)
                                                      .And(&KorvaneEmployeeReservation::EndDate, ">=", from)
                                                      .And(&KorvaneEmployeeReservation::StartDate, "<", to));
    auto absences = Table::Select<KorvaneAbsence>(WhereIn(&KorvaneAbsence::EmployeeId, ids)
                                                      .And(&KorvaneAbsence::EndDateTime, ">", from)
                                                      .And(&KorvaneAbsence::StartDateTime, "<", to));
    auto items = Table::SelectWithJoin<Item>(WhereIn(&Item::EmployeeId, ids)
                                                 .And(&Item::EndDateTime, ">", from)
                                                 .And("KorvaneOrderItem.StartDateTime", "<", to),
                                             {}, "KorvaneOrders", "OrderId", "Id");
    const auto reservationRows = co_await std::move(reservations);
    const auto absenceRows = co_await std::move(absences);
    const auto itemRows = co_await std::move(items);

    std::vector<int> orderIds;
    for (const auto& item : itemRows)
        orderIds.push_back(item->OrderId);
    // `unique` removes only neighbouring duplicates, hence the sort. Three items of the orders 7,
    // 3 and 7 become 3, 7, 7 and then 3, 7.
    std::ranges::sort(orderIds);
    orderIds.erase(std::ranges::unique(orderIds).begin(), orderIds.end());
    QHash<int, KorvaneOrdersPtr> orders;
    QHash<int, int> chatMarks;
    if (!orderIds.empty()) {
        auto orderRows = Table::GetByIds<KorvaneOrders>(orderIds);
        auto chats = Table::Select<KorvaneChat>(
            Where(&KorvaneChat::ObjectName, "KorvaneOrders").AndIn(&KorvaneChat::ObjectId, orderIds));
        orders = co_await std::move(orderRows);
        chatMarks = ChatMarks(co_await std::move(chats));
    }

    for (const auto& employee : employees) {
        RowData row{employee, ScheduleOf(*employee, sources)};
        for (const auto& reservation : reservationRows)
            if (reservation->EmployeeId == employee->Id)
                row.reservations.push_back(reservation);
        for (const auto& absence : absenceRows)
            if (absence->EmployeeId == employee->Id)
                row.bars.push_back(AbsenceBar(absence));
        for (const auto& item : itemRows) {
            if (item->EmployeeId != employee->Id)
                continue;
            // An order that was not read gives a null `Order` here, since `QHash::value` falls
            // back to an empty pointer.
            item->Order = orders.value(item->OrderId);
            item->HasNewChats = chatMarks.value(item->OrderId, -1);
            item->Employee = employee;
            if (sources.customer)
                item->Distance = GeoCoordinate::DistanceKM(sources.customer->Lat, sources.customer->Lng,
                                                           item->CustomerLat, item->CustomerLng);
            // This needs the row's schedule and comes before the bar and the info are built, so
            // that both carry the corrected end.
            if (const auto correction = planning::EndCorrectionOf(item, row.schedule)) {
                // The board's copy says what is being stored, as its panel will read it.
                item->EndDateTime = correction->end;
                content.endCorrections.push_back(*correction);
            }
            planning::TakeOrderMinutes(*item);
            Bar bar = OrderBar(item, sources.company.get());
            bar.extra = sources.barMarkup;
            row.bars.push_back(std::move(bar));
            content.infos.push_back(InfoOf(item, *employee));
        }
        // Orders of the run without an employee get no bar. One whose planned end equals `from` is
        // still included.
        for (const auto& order : sources.planningOrders)
            if (order->Employee && order->Employee->Id == employee->Id && order->PlanningStart < to &&
                order->PlanningEnd >= from)
                row.bars.push_back(SimulationBar(order));
        ShowDistances(row, sources);
        // Runs once the row has its absences, items and run orders, because the lanes are worked
        // out over the bars of the whole row.
        Arrange(row, scale);
        content.rows.push_back(std::move(row));
    }
    co_return content;
}

// The reference point goes before the customer, and without either the bar falls back to its own
// background. The customer's case uses `item.Distance`, which `BoardContent::Load` fills only when
// a customer is set, so the row must have been loaded with the same customer. Absences and the
// bars of a run are left as they are.
void ShowDistances(RowData& row, const BoardSources& sources)
{
    const DistanceBands bands = DistanceBands::Of(sources.company.get());
    for (Bar& bar : row.bars) {
        if (bar.kind != Bar::Kind::Order || !bar.item)
            continue;
        const KorvaneOrderItem& item = *bar.item;
        if (sources.distanceFrom)
            bar.distanceColour = bands.ColourOf(GeoCoordinate::DistanceKM(
                sources.distanceFrom->lat, sources.distanceFrom->lng, item.CustomerLat, item.CustomerLng));
        else if (sources.customer)
            bar.distanceColour = CustomerDistanceColour(item.Distance);
        else
            bar.distanceColour.reset();
    }
}

// Placing comes first, because the lanes depend on where the bars lie on the scale. A bar without
// an item passes an empty time, as there is no item whose end could be worked out.
void Arrange(RowData& row, const TimeScale& scale)
{
    for (Bar& bar : row.bars) {
        Place(bar, scale, bar.item ? planning::ShownEnd(*bar.item, row.schedule) : LocalTime());
        bar.plan = bar.TimePlan(scale.ShowNight(), scale.Days());
    }
    Lanes::Stack(row.bars);
}

} // namespace korvane::board
