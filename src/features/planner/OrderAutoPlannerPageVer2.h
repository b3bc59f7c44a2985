#pragma once

#include "core/Handler.h"
#include "features/planner/AutoPlanningRun.h"
#include "geo/Position.h"
#include "planning/engine/OrderGroup.h"
#include "store/FilterDef.h"
#include "ui/Page.h"
#include "ui/ValueTable.h"

#include <set>

class QColor;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korvane {

class AutoPlannerFilter;
class ListView4Selection;
class MapView;
class Notice;
class ProgressText;
class PropertyFlyout;

/// A duration of the planning statistic, in words: "1 Tag 2 Stunden 0 Minuten".
QString PlanningDuration(double minutes);
struct ListRequest;

namespace board {
class GantGrid;
}
namespace planning {
struct SavesMended;
}

/// The page "autoplanung": the dispatcher chooses orders and employees, the page holds the orders for the user, lets
/// the engine place them, shows the result in a list and on a map, and stores it as a plan.
class OrderAutoPlannerPageVer2 : public Page
{
    Q_OBJECT

public:
    OrderAutoPlannerPageVer2();

    void OnNavigatedTo(int recordId) override;
    Task<> OnLeaving() override;

    /// The orders of the shown result, in placing order.
    const std::vector<KorvaneOrdersPtr>& ResultOrders() const { return m_resultOrders; }
    /// The tours of the stored plan under review.
    const std::vector<OrderGroup>& TotalGroupList() const { return m_totalGroupList; }

private:
    QWidget* BuildResultView();
    Handler Load();
    void ShowFilter();
    Handler AskToDiscardStoredPlan();
    void ShowFilterPanel(bool show);
    Handler autoPlannerFilter_SetAutoPlannerData(AutoPlannerFilter* panel);
    Handler listViewOrders_DataRequested(ListRequest request);
    Handler Calculate();
    /// The orders left to plan, with what it means when there are none.
    void ShowCandidates();
    Handler btnRefresh_Click();
    Handler plannedItem_LockClicked();
    void btnProperties_Click();
    Handler btnSave_Click();
    /// What finishing the saves that a client's end cut short did.
    void TellMended(const planning::SavesMended& mended);
    /// The orders of the result that a save would write: not taken out of the planning, nor off the board.
    std::vector<KorvaneOrdersPtr> OrdersToSave() const;
    Handler ChooseStoredPlan();
    Handler LoadStoredPlan(KorvaneSimulationPtr plan);
    Handler ShowCard();
    /// Puts the result into the list, onto the map and, last, onto the board, which it waits for.
    Handler ShowResult();
    /// The tours of the stored plan under review on the map, each in its own colour.
    void ShowStoredPlan();
    void AddOrderPin(const KorvaneOrdersPtr& order, const QColor& color, std::vector<Position>& positions,
                     const QString& prefix = {});
    /// The step's text may hold "%1" and "%2" for the numbers done and in all.
    void ShowProgress(const QString& step, int done, int total);
    void SetRefreshNeeded(bool needed);
    /// One run, save or load at a time; false while one is under way.
    bool Begin();
    void End();
    void SaveSettings();

    AutoPlannerFilter* m_filterForm;
    /// The same choice once more, kept beside the result while the user wants it there.
    AutoPlannerFilter* m_filterFormOld;
    /// The panel from which the shown result was started; its period and weights go with it.
    AutoPlannerFilter* m_runFilter;
    PropertyFlyout* m_flyout = nullptr;
    ListView4Selection* m_listViewOrders;
    ValueTable<KorvaneOrdersPtr>* m_resultList;
    board::GantGrid* m_board;
    MapView* m_map;
    ProgressText* m_tourCount;
    QProgressBar* m_progressBar;
    Notice* m_notice;
    QLabel* m_card;
    QPushButton* m_btnFilter;
    QPushButton* m_btnFilterPanel;
    QPushButton* m_btnRefresh;
    QPushButton* m_btnSave;
    QPushButton* m_btnProperties;
    QPushButton* m_btnPlans;
    QPushButton* m_btnLockOrder;

    std::vector<KorvaneOrdersPtr> m_ordersCollection;
    std::vector<KorvaneOrdersPtr> m_resultOrders;
    std::vector<TimeLinePtr> m_timeLines;
    std::vector<KorvaneEmployeePtr> m_employeesCollection;
    std::optional<FilterDef> m_orderFilter;
    /// Taken out of the planning since the last run; they stay out of the next.
    std::set<int> m_takenOut;
    std::vector<OrderGroup> m_totalGroupList;
    double m_airSpeed = 50.0;
    bool m_newPlanningMode = false;
    bool m_busy = false;
    /// A run has ended, its result has orders that are not saved yet, and nothing has been taken out of it since.
    bool m_saveAllowed = false;
    bool m_loaded = false;
    bool m_listCollapsedBeforePanel = false;
    LatestLoad m_cardLoad;
};

} // namespace korvane
