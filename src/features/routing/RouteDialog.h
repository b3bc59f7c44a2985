#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "geo/Position.h"
#include "store/RecordPtrs.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane {

class MapView;

struct AcceptedTour
{
    /// In driving order.
    std::vector<KorvaneOrdersPtr> Orders;
    /// They are to be released as soon as they are planned.
    bool OkRelease = false;
};

/// Shows a proposed round trip from an employee's home, and lets the dispatcher take stops out before accepting it.
/// It writes nothing.
class RouteDialog : public ResultDialog<AcceptedTour>
{
    Q_OBJECT

public:
    /// `next` is the time of departure.
    RouteDialog(Position home, LocalTime next, std::vector<KorvaneOrdersPtr> orders);

private:
    void OnOk() override { Accept({m_orders, false}); }
    Handler CalculateAndShowRoute();
    void ShowStops();
    void MarkSelected();
    void RemoveSelected();

    Position m_home;
    std::vector<KorvaneOrdersPtr> m_orders;
    ValueTable<KorvaneOrdersPtr>* m_list;
    MapView* m_map;
    QLabel* m_end;
    QPushButton* m_delete;
    QPushButton* m_ok;
    QPushButton* m_okRelease;
    LatestLoad m_calculation;
};

} // namespace korvane
