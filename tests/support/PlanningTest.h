#pragma once

#include "planning/engine/Planning.h"
#include "planning/operations/Prompts.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "support/StoreTest.h"

namespace korvane {

/// Keeps what an operation says, and answers its questions alike.
class ScriptedPrompts : public planning::Prompts
{
public:
    Task<> Tell(QString text) override
    {
        messages << text;
        co_return;
    }
    Task<bool> Ask(QString question) override
    {
        messages << question;
        co_return answer;
    }

    QStringList messages;
    bool answer = true;
};

/// The orders whose state and items disagree on the server, as "id: state, n items": planned, released or under way
/// without an item, or plannable with one. Empty when the plan is whole.
inline QStringList MisplannedOrders(TestServer& server)
{
    using S = OrderStateId;
    const auto list = [](std::initializer_list<int> states) {
        QStringList ids;
        for (const int state : states)
            ids << QString::number(state);
        return ids.join(u',');
    };
    const QString planned = list({S::Planned, S::Clearance, S::Submitted, S::Received, S::Accepted, S::Processing,
                                  S::OnWayToCustomer, S::Pending, S::SplitOrder});
    const QString plannable = list({S::New, S::StornoAndPlanNew, S::RejectRequested});
    QStringList wrong;
    for (const QStringList& row : server.Sql(
             QString("SELECT o.Id, o.OrderState, (SELECT count(*) FROM KorvaneOrderItem i WHERE i.OrderId = o.Id) "
                     "AS n FROM KorvaneOrders o WHERE (o.OrderState IN (%1) AND n = 0) OR "
                     "(o.OrderState IN (%2) AND n > 0) ORDER BY o.Id")
                 .arg(planned, plannable)))
        wrong << QString("%1: %2, %3 items").arg(row.value(0), row.value(1), row.value(2));
    return wrong;
}

/// Two employees who live at one place and work 08:00 to 16:00 in a frame of 07:00 to 18:00, on the day before a
/// Monday. Orders lie due north of their home, where 12.5 km are one quarter's ride.
class PlanningTest : public StoreTest
{
public:
    static constexpr LocalTime Monday{2030, 1, 7};

    PlanningTest() { LocalTime::FixNow(At(-1, 12)); }
    ~PlanningTest() override { LocalTime::FixNow({}); }

    /// `day` counts from Monday.
    static LocalTime At(int day, int hour, int minute = 0)
    {
        return Monday.AddDays(day).AddMinutes(hour * 60 + minute);
    }

    KorvaneEmployeePtr AddEmployee(const QString& lastName) const
    {
        using R = KorvaneEmployee;
        return Add<R>(
            {{&R::LastName, lastName}, {&R::Lat, 51.0}, {&R::Lng, 7.0}, {&R::WorkingTimeId, workingTime->Id}});
    }

    static KorvaneOrdersPtr AddOrder(double kilometres, int minutes, const std::vector<ColumnValue>& more = {})
    {
        using R = KorvaneOrders;
        std::vector<ColumnValue> values{{&R::CustomerLat, 51 + kilometres / 111.25},
                                        {&R::CustomerLng, 7.0},
                                        {&R::TimeNeeded, minutes},
                                        {&R::OrderState, int(OrderStateId::New)}};
        values.insert(values.end(), more.begin(), more.end());
        return Add<R>(values);
    }

    /// The engine's plan of the orders onto the employees from Monday to Friday.
    static std::vector<KorvaneOrdersPtr> PlanWeek(std::vector<KorvaneEmployeePtr> employees,
                                                  std::vector<KorvaneOrdersPtr> orders)
    {
        Planning planning;
        planning.employees = std::move(employees);
        planning.orders = std::move(orders);
        Await(planning.CreateTimeLines(Monday, At(4, 0)));
        Await(planning.AssignAllOrders());
        return planning.resultOrders;
    }

    /// "07. 08:00-10:59", as the server has the item.
    static QString StoredTimes(const KorvaneOrderItemPtr& item)
    {
        const KorvaneOrderItemPtr stored = Stored(item);
        return stored->StartDateTime.ToString(u"dd. HH:mm-") + stored->EndDateTime.ToString(u"HH:mm");
    }

    KorvaneWorkingTimePtr workingTime = AddWorkingTime();
    KorvaneEmployeePtr anna = AddEmployee("Anna");
    KorvaneEmployeePtr bert = AddEmployee("Bert");
    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();

    /// Monday to Friday, 08:00 to 16:00 within 07:00 to 18:00.
    static KorvaneWorkingTimePtr AddWorkingTime()
    {
        std::vector<ColumnValue> values;
        for (int day = 1; day <= 5; ++day) {
            for (const auto& [window, time] :
                 {std::pair("Begin", "08:00"), {"End", "16:00"}, {"FrameBegin", "07:00"}, {"FrameEnd", "18:00"}})
                values.push_back({QString::asprintf("%s%02d", window, day), time});
        }
        return Add<KorvaneWorkingTime>(values);
    }
};

} // namespace korvane
