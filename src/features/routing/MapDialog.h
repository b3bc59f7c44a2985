#pragma once

#include "core/Handler.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"
#include "ui/map/OrderInfo.h"
#include "ui/map/PushPin.h"

namespace korvane {

class MapView;

/// One employee's planned stops on a map, with a list of weeks and days to highlight them and a replay of the tour.
class MapDialog : public Dialog
{
    Q_OBJECT

public:
    MapDialog();

    /// The stops of a board that shows `days` days from `startDate`, with their route. Ends when the dialog closes.
    static Handler ShowEmployeeRoute(QWidget* owner, int employeeId, std::vector<OrderInfo> infos, LocalTime startDate,
                                     int days);
    /// The same for the result of an automatic planning run, without a route.
    static Handler ShowPlannerRoute(QWidget* owner, int employeeId, std::vector<KorvaneOrdersPtr> orders,
                                    LocalTime startDate, int days);

    void SetEmployeeName(const QString& name);
    /// Stops are added in visiting order; the map centres on a pin that is no stop. Pins without a place are left out.
    void AddPushPin(PushPinPtr pin, bool addToRoute);
    /// Fills the list of weeks and draws the route through all pins, from the last added to the first.
    Handler CenterMap();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// An entry of the list; `LastDate` is the first moment after it.
    struct DateRange
    {
        QString text;
        LocalTime FirstDate;
        LocalTime LastDate;
    };

    QWidget* ReplayButtons();
    void AddHome(const KorvaneEmployee& employee);
    void WidenDates(LocalTime date);
    void FillListBox();
    void HighlightRange();
    void GoTo(int index);
    Handler Play();
    void MarkPin(int index);

    MapView* m_map;
    ValueTable<DateRange>* m_weeks;
    QWidget* m_weeksCard;
    QLabel* m_employee;
    QLabel* m_info;
    std::vector<PushPinPtr> m_pins;
    LocalTime m_firstDate;
    LocalTime m_lastDate;
    int m_actIndex = 0;
    LatestLoad m_replay;
};

} // namespace korvane
