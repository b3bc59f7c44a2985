/*
 * Turns an employee's order items and absences into appointments and shows them in a calendar
 * dialog. The constructor builds the view and starts LoadData, which fills the calendar once
 * ReadAppointments has fetched everything. The two AppointmentOf functions do the conversion and
 * read nothing from the database themselves, so order states and orders have to be loaded before
 * they are called.
 */
#include "features/routing/EmployeeCalendarDialogSF.h"

#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/StateOverlay.h"
#include "ui/scheduler/Scheduler.h"

namespace korvane {
namespace {

ScheduleAppointment AppointmentOf(const KorvaneOrderItem& item, const KorvaneOrdersPtr& order)
{
    // The item's own state wins, and 0 means that it has none: item 0 with order 3 gives 3, item 5
    // with order 3 gives 5. Without an order the item's value is kept as it is.
    const int state = item.OrderItemState != 0 || !order ? item.OrderItemState : order->OrderState;
    const QString location = order ? order->CustomerZip + " " + order->CustomerCity : QString();
    // If the ride home is suppressed, the appointment ends with the work at the customer and not
    // with the item's full time.
    return {item.StartDateTime, item.SupressHomeRide ? item.CustomerEndDateTime() : item.EndDateTime,
            order ? order->CustomerName + u'\n' + location : QString("Auftrag nicht mehr vorhanden"), location,
            Table::GetOrderStateById(state)->StateBrush()};
}

ScheduleAppointment AppointmentOf(const KorvaneAbsence& absence)
{
    // QStringList::value falls back to the second argument for an index outside the list, so
    // ReasonId 1 gives "Krank", while 7 or a negative number gives "Sonstige Abwesenheit".
    const QString reason =
        QStringList{"Urlaub", "Krank", "Dienstreise"}.value(absence.ReasonId, "Sonstige Abwesenheit");
    return {
        absence.StartDateTime, absence.EndDateTime, reason + u'\n' + absence.Note, {}, QColorConstants::Svg::lightgray};
}

Task<std::vector<ScheduleAppointment>> ReadAppointments(int employeeId)
{
    // The states are shared by the whole program and read only if nobody has done so yet.
    // AppointmentOf needs them for its colours.
    if (Table::orderStates.empty())
        co_await Table::ReadOrderStates();
    const auto items = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::EmployeeId, employeeId));
    std::vector<int> orderIds;
    std::ranges::transform(items, std::back_inserter(orderIds), &KorvaneOrderItem::OrderId);
    // All orders are fetched in one request instead of one for each item. Several items may name
    // the same order.
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(orderIds);
    const auto absences = co_await Table::Select<KorvaneAbsence>(Where(&KorvaneAbsence::EmployeeId, employeeId));

    std::vector<ScheduleAppointment> appointments;
    for (const KorvaneOrderItemPtr& item : items)
        appointments.push_back(AppointmentOf(*item, orders.value(item->OrderId)));
    for (const KorvaneAbsencePtr& absence : absences)
        appointments.push_back(AppointmentOf(*absence));
    co_return appointments;
}

} // namespace

EmployeeCalendarDialogSF::EmployeeCalendarDialogSF(const KorvaneEmployee& employee)
    : Dialog(employee.FullName()), m_schedule(new Scheduler), m_state(new StateOverlay(m_schedule))
{
    using namespace ui;
    const auto addView = [this](const QString& name, const QString& text, ScheduleType type) {
        QPushButton* button = OnClick(Button(name, text), this, [this, type] { m_schedule->SetScheduleType(type); });
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // The checked button follows the scheduler's own state, so the buttons agree with whatever
        // view it opens in.
        button->setChecked(type == m_schedule->Shown().type);
        m_schedule->AddAction(button);
    };
    addView("btnDay", "Tag", ScheduleType::Day);
    addView("btnWeek", "Woche", ScheduleType::Week);
    addView("btnMonth", "Monat", ScheduleType::Month);

    SetIcon("calendar_month");
    SetBody(ui::Column{Grow(ui::Card(m_schedule, 1))});
    SetPreferredSize(1280, 900);
    SetDefaultButton(AddCancelButton("Schließen", "btnClose"));
    // Only the id is passed on, by value, because loading may outlast the employee reference given
    // to the constructor.
    LoadData(employee.Id);
}

Handler EmployeeCalendarDialogSF::LoadData(int employeeId)
{
    const BusyScope busy(m_state);
    m_schedule->SetAppointments(co_await ReadAppointments(employeeId));
}

} // namespace korvane
