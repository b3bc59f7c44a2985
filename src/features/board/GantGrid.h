#pragma once

#include "core/Handler.h"
#include "features/board/BoardData.h"
#include "planning/engine/PlanningOptions.h"
#include "planning/engine/TimeLine.h"
#include "planning/operations/Prompts.h"
#include "planning/operations/Transaction.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <functional>
#include <set>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;

namespace korvane {
class BoardMap;
class DateInput;
class PageOrders;
} // namespace korvane

namespace korvane::board {

class BoardView;

/// The planning board: its toolbar and the painted rows of the employees over a period. A host gives it the
/// employees and listens to its signals; every change of a plan goes through an operation of the planning layer,
/// after which the board loads the rows that changed.
class GantGrid : public QWidget
{
    Q_OBJECT

public:
    /// The eleven periods of the choice, in days.
    static constexpr int PeriodDays[] = {1, 2, 3, 5, 7, 14, 21, 28, 56, 84, 112};
    static constexpr char PeriodKey[] = "orderplannerpage_Period";
    static constexpr char ShowNightKey[] = "orderplannerpage_shownight";

    explicit GantGrid(QWidget* parent = nullptr);

    /// Shows these employees, and builds when `create` and there are any.
    void SetEmployees(std::vector<KorvaneEmployeePtr> employees, bool create);
    const std::vector<KorvaneEmployeePtr>& Employees() const { return m_employees; }
    /// What the board says in place of its rows while it has no employees.
    void SetEmptyText(const QString& icon, const QString& text, const QString& hint);
    Handler SetDate(LocalTime date);
    /// Builds the whole board anew; an older build that is still loading is dropped.
    Handler CreateGrid();
    /// Builds anew under the wait cursor.
    Handler Refresh();
    /// Loads the rows of these employees again; a full build or a newer load of the same row wins.
    Handler ReloadRows(std::set<int> employeeIds);

    int PeriodIndex() const;
    void SetPeriodIndex(int index);
    /// Checks the working-week toggle.
    void SetShowNightButton(bool value);
    bool ShowsWorkingWeek() const;
    LocalTime StartDate() const { return m_startDate; }
    int Days() const { return m_days; }
    void SetPlanningOrders(std::vector<KorvaneOrdersPtr> orders);
    /// A customer from whom the bars show the distance of theirs; it takes effect at the next build.
    void SetCustomer(KorvaneCustomerPtr customer) { m_customer = std::move(customer); }

    BoardView* View() const { return m_view; }
    const std::vector<OrderInfo>& OrderInfos() const;
    /// The items of the bars that are marked or selected and planned, in row order.
    std::vector<KorvaneOrderItemPtr> SelectedOrderItems() const;
    void SetPrompts(planning::PromptsPtr prompts) { m_prompts = std::move(prompts); }

    /// The map view: marks an employee's pins, or shows where an order's customer lives.
    void SetEmployeeLocation(int employeeId);
    Handler SetOrderLocation(KorvaneOrdersPtr order);
    /// The position from which the bars' distances are measured while the distance toggle is on.
    Position DistanceReference() const { return m_reference; }

    /// How the board opens the day distribution of its employees and orders; it is set where the pages are
    /// registered. Without it the board offers no distribution.
    using Distributor =
        std::function<Task<>(std::vector<KorvaneEmployeePtr> employees, std::vector<KorvaneOrdersPtr> orders)>;
    static void SetDistributor(Distributor distributor);
    /// For the result of an automatic run: the commands that act on stored plans or change the display go.
    void SetAutoPlannerMode(bool on);
    /// The host page's order handlers, through which bars open an order's editor over the page; null without.
    void SetOrderActions(PageOrders* actions) { m_orderActions = actions; }
    PageOrders* OrderActions() const { return m_orderActions; }
    /// The timelines of an automatic run; a click on an employee's name then lists his quarters.
    void SetTimeLines(std::vector<TimeLinePtr> timeLines) { m_timeLines = std::move(timeLines); }
    /// The orders of the host's list, which the distribution spreads over the board's employees.
    void SetLocalOrders(std::function<std::vector<KorvaneOrdersPtr>()> orders);
    /// The board of the automatic planner shows a run's orders, offers no row menu, and a click on a planned item opens
    /// its order's editor.
    bool IsAutoPlannerMode() const { return m_autoPlannerMode; }

    /// Whether a build or a row load is running.
    bool IsLoading() const { return m_loading > 0; }

signals:
    void RefreshStarted();
    void RefreshEnded();
    void ParentFormRefreshRequired();
    void RebuildLeftOrderList();
    void HideListViews(bool hide);
    void GantItemClicked(KorvaneOrdersPtr order, KorvaneOrderItemPtr item);

private:
    QWidget* BuildToolbar();
    TimeScale Scale() const;
    Handler EnsureSources();
    void Move(int days);
    void MoveOneDay(int direction);
    Handler OnPeriodChosen(int index);
    Handler OnDisplayToggled(QToolButton* toggle);
    Handler OnDatePicked();
    Handler ShowPropertyFilter();
    void SelectByFlags(std::array<bool, 10> wanted);
    Handler ShowOldOrders();
    void OnCaptionClicked(int employeeId, Qt::KeyboardModifiers modifiers);
    Handler OnBarClicked(int employeeId, int itemId, Qt::KeyboardModifiers modifiers);
    /// What a command on the bars has come to: the rows that it names are loaded again, or the whole board once the
    /// item that it was given has gone.
    Handler ShowOutcome(planning::PlanResult result);
    /// A bar that stays where it is was pulled.
    Handler TellWhyNotMoved(int employeeId, int itemId);
    /// The rows whose bars show the item or its order: where the item lay and lies, and the order's other bars, whose
    /// colour follows its state.
    static Task<std::set<int>> RowsShowing(KorvaneOrderItemPtr shown, KorvaneOrderItemPtr stored);
    /// False, after telling so and rebuilding, when the item has been deleted meanwhile.
    Task<bool> ItemIsStillExisting(const KorvaneOrderItem& item);
    /// An order of an automatic run's result: its customer, the order and where the run has put it.
    void ShowEmployeeTotals(int employeeId);
    Handler OpenItemPanel(KorvaneOrderItemPtr item);
    /// The chat of the order of a planned item, opened from the bar's marker.
    Handler ShowItemChat(int employeeId, int itemId);
    void OpenAbsencePanel(int absenceId, int employeeId, LocalTime start);
    Handler OpenAbsenceDialog(int employeeId, int absenceId);
    Handler DropOrders(std::vector<int> orderIds, bool shift, int employeeId, LocalTime time, bool snap);
    Handler MoveBar(int itemId, int employeeId, LocalTime time, bool snap);
    Handler SendAllMarkedItems();
    Handler Redo();
    void RefreshStartDatePicker(LocalTime date);
    QWidget* BuildMapPanel();
    void ShowMap(bool show);
    Handler CalculateCoordinates();
    /// Colours the bars by their distance from the reference while the toggle is on.
    void SetDistanceMode();
    std::optional<Position> DistanceFrom() const;
    /// What a build or a row load reads the rows with.
    BoardSources CurrentSources() const;
    Handler Distribute();
    void ShowPlanningEmployee(int employeeId);
    /// The right click on a row; in RowMenu.cpp.
    void ShowRowMenu(int employeeId, LocalTime time, QPoint globalPosition);
    Handler RunRowAction(int action, int employeeId, LocalTime time);
    /// The right click on a bar; in ItemMenuActions.cpp.
    Handler ShowItemMenu(int employeeId, int itemId, int orderId, QPoint globalPosition);
    Handler RunItemAction(int action, int employeeId, int itemId, KorvaneOrderItemPtr item, KorvaneOrdersPtr order);
    Handler ShareWith(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee);
    /// The best-order fill of a row, automatic or with a choice each time; `team` joins the row's employee. With
    /// settings that rate by distance only, the dispatcher reviews one proposed tour instead.
    Handler FillRow(KorvaneEmployeePtr employee, LocalTime start, LocalTime stop, std::vector<KorvaneEmployeePtr> team,
                    bool withChoice, bool showProgress);
    /// `nearest`: the team then fills with the nearest orders rather than the best.
    void ChooseTeam(KorvaneEmployeePtr employee, LocalTime time, bool withChoice, bool nearest = false);
    Handler FillWithNearestOrders(KorvaneEmployeePtr employee, LocalTime time, std::vector<KorvaneEmployeePtr> team);

    BoardView* m_view;
    QWidget* m_commandBar;
    QWidget* m_commands; // the right-hand group of the toolbar
    QComboBox* m_period;
    DateInput* m_datePicker;
    QToolButton* m_workingWeek;
    QToolButton* m_refresh;
    QToolButton* m_night;
    QToolButton* m_zipArea;
    QToolButton* m_showMap;
    QToolButton* m_nearest;
    QStackedWidget* m_pages;
    BoardMap* m_map;
    QLineEdit* m_address;
    QLineEdit* m_zipCity;
    QLineEdit* m_country;
    QLineEdit* m_lat;
    QLineEdit* m_lng;
    Position m_reference;
    LatestLoad m_geocoding;
    QToolButton* m_distribute;
    std::function<std::vector<KorvaneOrdersPtr>()> m_localOrders;
    std::vector<TimeLinePtr> m_timeLines;
    PageOrders* m_orderActions = nullptr; // a child of the host page, as the board is
    PlanningOptions m_options;

    std::vector<KorvaneEmployeePtr> m_employees;
    LocalTime m_startDate = LocalTime::Now();
    int m_days = 5;
    std::optional<BoardSources> m_sources;
    std::vector<KorvaneOrdersPtr> m_planningOrders;
    KorvaneCustomerPtr m_customer;
    planning::PromptsPtr m_prompts;
    LatestLoad m_build;
    unsigned m_buildGeneration = 0;
    QHash<int, unsigned> m_rowGenerations;
    std::set<int> m_pendingRows;
    int m_loading = 0;
    int m_rowLoading = 0;
    bool m_settingDate = false;
    bool m_autoPlannerMode = false;
    /// By employee: orders that the fills of the row do not offer again, as their child orders did not fit.
    QHash<int, std::vector<int>> m_excludedOrders;
};

} // namespace korvane::board
