/*
 * Builds the order types, their checklists, the orders and the planned visits with their history.
 * Orders with a visit are made first and remembered by day; once stored, they are planned day by
 * day, and those that find no room turn into open orders. The later steps copy ids from the
 * earlier ones, so several inserts separate them. Customers, plants, absences, qualifications and
 * technicians must be in the shared data before this starts.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "demo/Trades.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneWorkingTime.h"

namespace korvane::demo {

namespace {

constexpr int GeoFound = 1;

// The position in the list is the order kind: orders and checklists look a type up by its kind as
// index. The list must therefore be empty beforehand, and a new row may not shift the existing
// ones.
void NewOrderTypes(DemoData& data, Batch& batch)
{
    for (const auto& [name, description, color] :
         {std::tuple{"Wartung", "Wiederkehrende Wartung nach Vertrag", "#FF2E8B6B"},
          {"Störung", "Dringender Einsatz nach einem Ausfall", "#FFC8463D"},
          {"Reparatur", "Instandsetzung nach Angebot", "#FFD98A1F"},
          {"Montage", "Einbau und Inbetriebnahme", "#FF2F6FB3"},
          {"Prüfung", "Prüfung mit Protokoll", "#FF7A5BB5"}}) {
        const auto& type = data.orderTypes.emplace_back(batch.New<KorvaneOrderType>());
        type->Name = name;
        type->Description = description;
        type->HexColor = color;
    }
}

// The steps are numbered from 1 in the sequence given, so the first has Sequence 1 and Position
// "1". The id must come from a stored order type.
void NewChecklist(Batch& batch, int orderTypeId, std::initializer_list<const char*> steps)
{
    for (int sequence = 0; const char* step : steps) {
        const auto task = batch.New<KorvaneOrderTask>();
        task->OrderTypeId = orderTypeId;
        task->Sequence = ++sequence;
        task->Position = QString::number(sequence);
        task->Description1 = step;
    }
}

/// Makes the orders in the sequence in which they came in: first those with a visit, then the open ones.
class OrderBook
{
public:
    // Keeps references, so the data and the batch must outlive the book. The two indexes are
    // filled only here and miss customers or plants added later. If a customer has several plants,
    // the last one counts.
    OrderBook(DemoData& data, Batch& batch) : m_data(data), m_batch(batch)
    {
        for (const KorvaneCustomerPtr& customer : data.customers)
            m_customersByRegion[customer->ServiceRegionId].push_back(customer);
        for (const KorvaneServiceObjectPtr& plant : data.serviceObjects)
            m_plantByCustomer[plant->CustomerId] = plant;
    }

    /// Two orders a day for each technician, up to yesterday: the planning cannot fill the past. In a load test they
    /// lie on both sides of today. PlanVisits plans them once they have their ids.
    void NewVisitedOrders()
    {
        const int wanted = m_data.size.visits;
        // Rounds up to whole days: 50 visits for 6 technicians give 49 / 12 + 1 = 5 days. The
        // number of technicians must not be zero.
        const int days = (wanted - 1) / (2 * m_data.size.technicians) + 1;
        LocalTime day = WorkingDaysBefore(m_data.today, m_data.size.bulk ? days / 2 : days);
        // The normal run ends before today, so absences can leave fewer visits than wanted. The
        // load test has a year to reach its number.
        const LocalTime end = m_data.size.bulk ? day.AddMonths(12) : m_data.today;
        int visits = 0;
        for (; day < end; day = day.AddDays(1)) {
            for (const KorvaneEmployeePtr& technician : m_data.technicians) {
                // Visits come in pairs, so an odd number wanted is not reached: 7 gives 6. Only
                // technicians who are present on a working day get a pair.
                if (visits + 2 <= wanted && m_data.IsWorkingDay(day) && !IsAway(*technician, day)) {
                    for (int visit = 0; visit < 2; ++visit, ++visits)
                        m_tours[day].push_back({NewOrderFor(*technician, day), technician});
                }
            }
        }
    }

    /// Plans each day's visits as the engine does, from the technician's home to the two customers and back. An order
    /// for which the day has no room stays open. The orders are stored already, so what changes is stored here.
    Task<> PlanVisits()
    {
        using S = OrderStateId;
        // Collecting the ids by state allows one update for each state instead of one for each
        // order.
        std::map<int, std::vector<int>> orderIdsByState;
        for (const auto& [day, tour] : m_tours) {
            // The namespace is needed, as the plain name would find this method itself.
            const std::vector<KorvaneOrderItemPtr> visits = co_await demo::PlanVisits(&m_data, day, tour, &m_dice);
            for (const KorvaneOrderItemPtr& visit : visits) {
                // Orders on other days keep the state they were stored with, so only those sent
                // need an update.
                if (IsSent(day)) {
                    visit->Order->OrderState = ReportedState(*visit, m_data.today, m_dice);
                    orderIdsByState[visit->Order->OrderState].push_back(visit->Order->Id);
                }
                m_data.visits.push_back(visit);
            }
            for (const Assignment& visit : tour) {
                // An order without a planned visit had no room that day and falls through to be
                // reopened.
                if (std::ranges::find(visits, visit.order, &KorvaneOrderItem::Order) != visits.end())
                    continue;
                visit.order->OrderState = S::New;
                visit.order->PlannedMinutes = visit.order->UsedMinutes = 0;
                orderIdsByState[S::New].push_back(visit.order->Id);
            }
        }
        using O = KorvaneOrders;
        for (const auto& [state, ids] : orderIdsByState)
            co_await Table::BulkSave<O>(&O::OrderState, state, WhereIn(&Table::Id, ids));
        // The brackets add an empty entry if no order stayed open. Coming after the loop, that
        // entry is not saved there, and the check keeps an empty id list out of the updates below.
        if (const std::vector<int>& open = orderIdsByState[S::New]; !open.empty()) {
            co_await Table::BulkSave<O>(&O::PlannedMinutes, 0, WhereIn(&Table::Id, open));
            co_await Table::BulkSave<O>(&O::UsedMinutes, 0, WhereIn(&Table::Id, open));
        }
    }

    void NewOpenOrders()
    {
        // Fills up to the wanted total. If the visited orders already reach it, the loop does not
        // run, and the division by the count below is never made.
        const int count = m_data.size.orders - static_cast<int>(m_data.orders.size());
        for (int index = 0; index < count; ++index) {
            const KorvaneCustomer& customer = *m_dice.Pick(m_data.customers);
            const int trade = TradeFor(customer);
            const Job& job = m_dice.Pick(InfoOf(trade).jobs);
            // The reference stays valid because the shared data holds the order. The day argument
            // rises with the index, so the orders keep the sequence in which they came in: of 40
            // orders, the first gets -1 - 8 * 39 / 40 = -8 and the last -1.
            KorvaneOrders& order =
                *NewOrder(customer, trade, job, m_data.WorkingDay(-1 - 8 * (count - 1 - index) / count));
            SetDeadlines(order, job);
            order.OrderState = OpenState(index);
            order.BoolProperty1 = m_dice.Percent(70);
            // Reads the due date, so SetDeadlines must have run before. An order with a due date
            // always gets this property, others in 40 of 100 cases.
            order.BoolProperty2 = order.HasDueDate() || m_dice.Percent(40);
            if (job.kind == Installation && m_dice.Percent(30))
                order.NecessaryEmployeeCount = 2;
        }
    }

private:
    // Counts only working days while stepping back over all days. With Saturday and Sunday free, 3
    // days before a Monday is the Wednesday before. A count of zero returns the day unchanged.
    LocalTime WorkingDaysBefore(LocalTime day, int count) const
    {
        while (count > 0) {
            day = day.AddDays(-1);
            count -= m_data.IsWorkingDay(day) ? 1 : 0;
        }
        return day;
    }

    // The start is compared by its date, so an absence that begins at noon takes the whole day.
    // The end is compared with its time, and one at midnight still covers the day that begins
    // then.
    bool IsAway(const KorvaneEmployee& technician, LocalTime day) const
    {
        return std::ranges::any_of(m_data.absences, [&](const KorvaneAbsencePtr& absence) {
            return absence->EmployeeId == technician.Id && absence->StartDateTime.Date() <= day &&
                   day <= absence->EndDateTime;
        });
    }

    // A customer with a plant gets the trade whose code the plant carries. Without a plant, or
    // with an unknown code, the trade is rolled.
    int TradeFor(const KorvaneCustomer& customer)
    {
        const KorvaneServiceObjectPtr plant = m_plantByCustomer.value(customer.Id);
        for (int trade = 0; plant && trade < TradeCount; ++trade) {
            if (plant->ShortName == InfoOf(trade).plantCode)
                return trade;
        }
        return m_dice.Between(0, TradeCount - 1);
    }

    // Sets what visited and open orders have in common; the callers then overwrite state,
    // deadlines and minutes. The order joins the shared data at once and also waits in the batch,
    // so it has no id yet.
    KorvaneOrdersPtr NewOrder(const KorvaneCustomer& customer, int trade, const Job& job, LocalTime takenIn)
    {
        const auto order = m_data.orders.emplace_back(m_batch.New<KorvaneOrders>());
        order->Created = takenIn.AddMinutes(m_dice.Between(8 * 60, 16 * 60));
        order->GuidId = m_dice.Guid();
        // The order is already in the list when it is counted, so the first one in an empty list
        // becomes A-24001.
        order->OrderNumber = "A-" + QString::number(24'000 + m_data.orders.size());
        // Type and qualification are copied as ids, so both must be stored before. The trade is
        // also the index into the qualifications.
        order->OrderTypeId = m_data.orderTypes[job.kind]->Id;
        order->ShortDescription = job.title;
        order->Description = job.description;
        order->TimeNeeded = job.minutes;
        order->QualificationId = m_data.qualifications[trade]->Id;
        order->NecessaryEmployeeCount = 1;
        order->EarliestDate = takenIn;
        order->BoolProperty3 = job.kind == Repair && m_dice.Percent(25);
        // Drops the first two characters of the customer's own number: "K-1042" would give
        // "WV-1042".
        if (job.kind == Maintenance)
            order->ContractNumber = "WV-" + customer.OriginId.mid(2);
        // A plant of another trade is not linked, which can happen when the job follows the
        // technician's skill and not the customer's plant.
        if (const auto plant = m_plantByCustomer.value(customer.Id);
            plant && plant->ShortName == InfoOf(trade).plantCode)
            order->ServiceObjectId = plant->Id;
        CopyAddress(customer, *order);
        return order;
    }

    static void CopyAddress(const KorvaneCustomer& customer, KorvaneOrders& order)
    {
        order.TakeCustomer(customer);
        order.CustomerNumber = customer.OriginId;
        order.GeoVerified = GeoFound;
    }

    // Faults get a near latest date and nothing else. Of the other orders 8 in 100 get a fixed due
    // date, and 15 in 100 of the rest a later earliest date. Both lie at most 9 working days
    // ahead, so they stay before the latest date, which is at least 10 ahead.
    void SetDeadlines(KorvaneOrders& order, const Job& job)
    {
        const bool urgent = job.kind == Fault;
        order.LatestDate = m_data.WorkingDay(urgent ? m_dice.Between(2, 5) : m_dice.Between(10, 35)).AddHours(17);
        if (!urgent && m_dice.Percent(8))
            order.DueDate = m_data.WorkingDay(m_dice.Between(2, 9)).AddHours(m_dice.Between(8, 10));
        else if (!urgent && m_dice.Percent(15))
            order.EarliestDate = m_data.WorkingDay(m_dice.Between(3, 8));
    }

    static int OpenState(int index)
    {
        // Spreads the rare states evenly: among 100 open orders, 11, 51 and 91 are to be planned
        // anew, 29 and 69 have a rejection requested.
        switch (index % 40) {
        case 11:
            return OrderStateId::StornoAndPlanNew;
        case 29:
            return OrderStateId::RejectRequested;
        default:
            return OrderStateId::New;
        }
    }

    /// The dispatcher has sent the visits of today and of the next working day to the devices, as the plan does, so
    /// that some are sent on any day, also when today is free.
    bool IsSent(LocalTime day) const { return day >= m_data.today && day <= m_data.WorkingDay(1); }

    // Gives the state an order is first stored with; PlanVisits may replace it later. Repeated
    // entries in the lists act as weights, so two of three visits from today on are planned and
    // one is submitted.
    int VisitedState(LocalTime day)
    {
        using S = OrderStateId;
        // The visits sent are told by their times, once they are noted.
        if (day >= m_data.today)
            return m_dice.OneOf({S::Planned, S::Planned, S::Submitted});
        // Rolled even if the count below overrides it, so the fixed cases do not shift the later
        // rolls. The roll alone gives 80 percent processed, 12 backed, 4 processing and 4 failed.
        const int state = m_dice.Percent(80)
                              ? S::Processed
                              : m_dice.OneOf({S::Backed, S::Backed, S::Backed, S::Processing, S::Failed});
        // Of every ten visits before today one has come back to be finished and one is still under way, so that the
        // office has both on any day, also when today is free and no visit of today is under way.
        switch (m_pastVisits++ % 10) {
        case 3:
            return S::Backed;
        case 6:
            return S::Processing;
        default:
            return state;
        }
    }

    KorvaneOrdersPtr NewOrderFor(const KorvaneEmployee& technician, LocalTime day)
    {
        constexpr int HalfDayMinutes = 180;
        // The technician's region must have at least one customer, since Pick cannot choose from
        // an empty list.
        const KorvaneCustomer& customer = *m_dice.Pick(m_customersByRegion[technician.ServiceRegionId]);
        const int skill = m_dice.Pick(technician.Qualifications);
        // Turns the qualification id into its position, which is the trade. The id has to be in
        // the list, or the position would lie one past its end.
        const int trade = static_cast<int>(std::ranges::find(m_data.qualifications, skill, &Table::Id) -
                                           m_data.qualifications.begin());
        const Job* job = nullptr;
        // Rolls again until the job fits into half a day, as a technician gets two a day. Each
        // trade a technician may have needs a job of at most 180 minutes, or this would not end.
        do
            job = &m_dice.Pick(InfoOf(trade).jobs);
        while (job->minutes > HalfDayMinutes);

        // Faults come in one working day ahead, other jobs three to ten. Counting from today at
        // the latest keeps orders for future visits from being taken in after today.
        const int notice = job->kind == Fault ? 1 : m_dice.Between(3, 10);
        const KorvaneOrdersPtr order =
            NewOrder(customer, trade, *job, WorkingDaysBefore(std::min(day, m_data.today), notice));
        order->OrderState = VisitedState(day);
        order->LatestDate = day.AddDays(7).AddHours(17);
        order->PlannedMinutes = job->minutes;
        // Past visits took between 15 minutes less and 25 more than planned: a job of 90 minutes
        // used 75 to 115. From today on nothing is used yet.
        order->UsedMinutes = day < m_data.today ? job->minutes + 5 * m_dice.Between(-3, 5) : 0;
        order->BoolProperty1 = order->BoolProperty2 = true;
        return order;
    }

    DemoData& m_data;
    Batch& m_batch;
    // One dice serves the whole book, so swapping the calls that make orders or adding a roll
    // changes what follows.
    Dice m_dice{3};
    int m_pastVisits = 0;
    QHash<int, std::vector<KorvaneCustomerPtr>> m_customersByRegion;
    QHash<int, KorvaneServiceObjectPtr> m_plantByCustomer;
    // Sorted by day, so the visits are planned in the sequence of time. NewVisitedOrders fills it
    // and PlanVisits reads it after the orders are stored.
    std::map<LocalTime, std::vector<Assignment>> m_tours;
};

// Writes two entries for a visit, one for the planning and one for the state reached at its end.
// The visit must already carry its order id, and the order its final state.
void NewHistory(Batch& batch, const KorvaneOrderItem& visit)
{
    const auto add = [&](int state, LocalTime time) {
        const auto entry = batch.New<KorvaneOrdersHistory>();
        entry->Created = time;
        entry->OrderId = visit.OrderId;
        entry->EmployeeId = visit.EmployeeId;
        // The history holds the base event of a state, not the state itself.
        entry->State = Table::GetOrderStateById(state)->BaseEvent;
        return entry;
    };
    // As the board notes a plan.
    add(OrderStateId::Planned, visit.Order->Created.AddMinutes(25))->Note = "eingeplant";
    // The device sends the work back; the office finishes the order later, which leaves no entry.
    const int state = visit.Order->OrderState;
    // The cast gives both branches the same type.
    add(state == OrderStateId::Processed ? int(OrderStateId::Backed) : state, visit.CustomerEndDateTime());
}

} // namespace

Task<> AddOrders(DemoData* data)
{
    Batch batch(*data);
    NewOrderTypes(*data, batch);
    // The checklists and orders copy the type ids, which exist only from here on.
    co_await batch.Insert();

    NewChecklist(batch, data->orderTypes[Maintenance]->Id,
                 {"Sichtprüfung", "Verschleißteile tauschen", "Messwerte aufnehmen", "Probelauf"});
    NewChecklist(batch, data->orderTypes[Installation]->Id,
                 {"Lieferung prüfen", "Montieren und anschließen", "In Betrieb nehmen", "Kunden einweisen"});
    OrderBook book(*data, batch);
    book.NewVisitedOrders();
    book.NewOpenOrders();
    // PlanVisits updates the orders by id, so they have to be stored before it runs.
    co_await batch.Insert();
    co_await book.PlanVisits();

    for (const KorvaneOrderItemPtr& visit : data->visits) {
        // The planned visit knows its order as an object; the id is copied from it before the
        // visit is stored. The item state follows the order state, which is final only after
        // PlanVisits.
        visit->OrderId = visit->Order->Id;
        visit->OrderItemState = ItemStateFor(visit->Order->OrderState);
        batch.Add(visit);
        // A load test leaves out the history, which would add two records for a visit.
        if (!data->size.bulk)
            NewHistory(batch, *visit);
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
