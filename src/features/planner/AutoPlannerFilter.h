#pragma once

#include "core/Handler.h"
#include "features/planner/PlannerFilter.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace korvane {

class DateInput;
class SelectBox;
class ToggleSwitch;

/// Where the dispatcher says what the automatic planner plans, and with whom; it counts the orders as the choice
/// changes. The host shows it in a side panel and starts a run on `SetAutoPlannerData`.
class AutoPlannerFilter : public QWidget
{
    Q_OBJECT

public:
    /// One row of the region, order-type and employee lists.
    struct Pick
    {
        int id = 0;
        QString name;
        int regionId = 0;
        bool ticked = false;
        TablePtr record;
        int tickedAs = 0; ///< Counts up with every tick; 0 while not ticked.
    };

    AutoPlannerFilter();

    /// The first call takes the signed-in company and fills the lists; every call sets up the order flags.
    Handler Load();

    int CompanyId() const;
    LocalTime PlanningStart() const;
    LocalTime PlanningEnd() const;
    /// False when the period ends before it begins, which the end and the command then say.
    bool TakePeriod(QAbstractButton* command);
    bool UseZipArea() const;
    bool UseServiceRegionWithNoEmployeeAssignment() const;
    /// Due dates are then not looked at; switching it off does not show the choice again.
    void SetSupressDueDate(bool supress);
    void SetNewPlanningMode(bool newMode);

    /// The five weights of the rating, as the sliders show them.
    struct Factors
    {
        double driveTimeToHome, minutesToFinishOfDay, orderEndsInSameWeek, drivingTime2TotalTime, latestDate;
    };
    Factors RatingFactors() const;

    PlannerChoice Choice() const;
    FilterDef GetFilter() const { return OrderFilterOf(Choice()); }
    std::vector<KorvaneEmployeePtr> GetEmployees() const;

signals:
    void SetAutoPlannerData();

private:
    QWidget* BuildLists();
    QWidget* BuildRules();
    QWidget* BuildFactors();
    QWidget* BuildFlags();
    Handler SetSliders();
    Handler RefreshData();
    Handler SetOrderCount();
    void PreselectEmployees();

    SelectBox* m_company;
    DateInput* m_start;
    DateInput* m_end;
    ValueTable<Pick>* m_regions;
    ValueTable<Pick>* m_orderTypes;
    ValueTable<Pick>* m_employees;
    QWidget* m_dueDateRow;
    ToggleSwitch* m_dueDate;
    ToggleSwitch* m_latest;
    ToggleSwitch* m_zipArea;
    ToggleSwitch* m_regionsWithoutEmployees;
    std::array<QSlider*, 5> m_sliders;
    QRadioButton* m_person1;
    QRadioButton* m_person2;
    QLabel* m_flagsHeading;
    std::array<QCheckBox*, 10> m_flags;
    QLabel* m_count;
    bool m_supressDueDate = false;
    bool m_newPlanningMode = false;
    LatestLoad m_countLoad;
};

} // namespace korvane
