#pragma once

#include "core/Handler.h"
#include "features/routing/RouteSearch.h"
#include "ui/ValueTable.h"
#include "ui/map/MapPin.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace korvane {

class MapView;
class Notice;
class StartPointBox;
class TourTimes;

/// The orders that the dispatcher has chosen for a gap.
struct ChosenRoute
{
    /// In driving order, which is also that of their `Sequence`.
    std::vector<KorvaneOrdersPtr> Orders;
    LocalTime Start;
    /// Where the first drive begins.
    Position From;
    bool OvernightStay = false;
};

/// Fills a gap in an employee's day: lists the orders near a start point, routes the ticked ones and hands them back.
/// It writes nothing.
class NearestOrderWizard : public QWidget
{
    Q_OBJECT

public:
    /// `gap` says where the employee is, from when (`EarliestDate`, with the time of day) and for how long. The wizard
    /// fills in its two ids.
    NearestOrderWizard(KorvaneEmployeePtr employee, NearestOrderRequest gap, bool startFromHome);

    /// Runs a wizard in a sheet over `host`, which is usually the page. Nothing when the user cancels.
    static Task<std::optional<ChosenRoute>> Choose(QWidget* host, KorvaneEmployeePtr employee, NearestOrderRequest gap,
                                                   bool startFromHome);

    Handler Search();

signals:
    void OrderSelected(const korvane::ChosenRoute& route);
    void Aborted();

private:
    ValueTable<KorvaneOrdersPtr>::Columns Columns();
    void BuildLayout();
    Handler SearchFromAddress();
    void ShowOrders(std::vector<KorvaneOrdersPtr> orders);

    void Tick(const KorvaneOrdersPtr& order, bool ticked);
    void TickAll();
    void OnTicksChanged();
    void ShowTicks();
    void SelectOrderOf(const MapPinPtr& pin);
    void MarkSelected();
    std::vector<KorvaneOrdersPtr> Ticked() const;

    Handler CalculateRoute();
    void Renumber(bool optimised);
    void ShowRoute();
    void DiscardRoute();
    Position Home() const;
    void HandBack();

    KorvaneEmployeePtr m_employee;
    NearestOrderRequest m_gap;
    std::vector<KorvaneOrdersPtr> m_orders;
    /// Where the listed orders are near. Typing an address forgets the start point, but not this.
    Position m_searchedFrom;
    /// Present only while it matches the ticks.
    std::optional<routing::TourRoutes> m_routes;
    /// A search numbers its orders from 1 and leaves this one past the last number; each order ticked later takes it
    /// plus one. So n listed orders give a later tick n + 2, after every number given before.
    int m_sequence = 0;
    LatestLoad m_search;
    LatestLoad m_calculation;

    StartPointBox* m_startPoint;
    Notice* m_message;
    QCheckBox* m_all;
    ValueTable<KorvaneOrdersPtr>* m_list;
    QLabel* m_timeTotal;
    QLabel* m_timeSelection;
    QLabel* m_timeMax;
    MapView* m_map;
    TourTimes* m_times;
    QCheckBox* m_keepOrder;
    QCheckBox* m_startFromHome;
    QCheckBox* m_overnightStay;
    QPushButton* m_calculate;
    QPushButton* m_ok;
};

} // namespace korvane
