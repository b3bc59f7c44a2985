#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "store/RecordPtrs.h"
#include "store/files/NearestOrder.h"
#include "ui/ValueTable.h"

#include <QDate>
#include <QWidget>

#include <map>
#include <optional>

class QLabel;
class QPushButton;

namespace korvane {
class DateInput;
class TimeLine;
} // namespace korvane

namespace korvane::board {

/// An employee who may join the leading one, with the days on which the employee has no planned work.
struct EmployeesForMultiSelection
{
    KorvaneEmployeePtr employee;
    bool IsSelected = false;
    /// By day at 00:00: the day has quarters and none of them is taken.
    std::map<LocalTime, bool> AvailableDates;

    bool DayIsAvailable(LocalTime day) const;
};

/// The free days of a timeline: a day without quarters is missing, one with a taken quarter is false.
std::map<LocalTime, bool> AvailableDaysOf(const TimeLine& timeline);

/// Whether the selected employees are free on every day from `begin` up to, not including, `end` on which the leader
/// is; and how many persons the team counts.
struct TeamVerdict
{
    bool available = true;
    int persons = 1;
};
TeamVerdict CheckTeam(const EmployeesForMultiSelection& leader, const std::vector<EmployeesForMultiSelection>& others,
                      LocalTime begin, LocalTime end);

/// Picks the employees who work with the row's employee, and the days, before a fill for a team.
class MultiEmployeeSelection : public QWidget
{
    Q_OBJECT

public:
    MultiEmployeeSelection(KorvaneEmployeePtr leader, std::vector<KorvaneEmployeePtr> employees, LocalTime start,
                           LocalTime end);
    /// Builds the timelines of all employees over the period.
    Handler Initialize();

signals:
    void RunDistribution(korvane::LocalTime begin, korvane::LocalTime end,
                         std::vector<korvane::KorvaneEmployeePtr> employees);

private:
    void Recalculate();
    void Run();

    KorvaneEmployeePtr m_leader;
    std::vector<KorvaneEmployeePtr> m_employees;
    LocalTime m_start;
    LocalTime m_end;
    EmployeesForMultiSelection m_leading;
    ValueTable<EmployeesForMultiSelection>* m_list;
    DateInput* m_begin;
    DateInput* m_endPicker;
    QDate m_previousBegin;
    QDate m_previousEnd;
    QLabel* m_verdict;
    QPushButton* m_run;
    bool m_loaded = false;
};

/// The best-rated orders for a gap; OK places the chosen one and goes on, "OK und Ende" places it and ends the fill.
class SelectBestOrder : public QWidget
{
    Q_OBJECT

public:
    explicit SelectBestOrder(std::vector<KorvaneOrdersPtr> orders);

    struct Choice
    {
        KorvaneOrdersPtr order;
        bool goOn = true;
    };
    /// Shows the list in a side panel over `host`; nothing when it is closed without a choice.
    static Task<std::optional<Choice>> Choose(QWidget* host, std::vector<KorvaneOrdersPtr> orders);

signals:
    void OrderSelected(korvane::KorvaneOrdersPtr order, bool goOn);

private:
    void Pick(bool goOn);

    ValueTable<KorvaneOrdersPtr>* m_list;
    QPushButton* m_ok;
    QPushButton* m_okEnd;
};

} // namespace korvane::board

class QCheckBox;
class QLineEdit;

namespace korvane::board {

/// The open orders nearest to where the employee is, that fit the free time; OK hands the chosen one back. The start
/// address can be typed anew; it is then looked up before the next search.
class SelectNearestOrder : public QWidget
{
    Q_OBJECT

public:
    SelectNearestOrder(NearestOrderRequest request, bool startFromHome);

    /// As the boxes have it now.
    NearestOrderRequest Request() const;
    /// The next search begins where the order just planned ends.
    void ContinueFrom(const KorvaneOrders& order, LocalTime end);
    Handler Search();

signals:
    /// `fromLat` and `fromLng` are 0 when the ride begins at home; `goOn` is false when the fill is to end with it.
    void OrderSelected(int orderId, korvane::LocalTime start, double fromLat, double fromLng, bool supressHomeRide,
                       bool goOn);

private:
    void ShowAddress();
    /// The coordinates, and whether there is an address to look up.
    void ShowPosition();
    void AddressEdited();
    Handler SearchFromAddress();
    void Choose(bool goOn);

    NearestOrderRequest m_request;
    QLineEdit* m_street;
    QLineEdit* m_zip;
    QLineEdit* m_city;
    QLineEdit* m_country;
    QLabel* m_lat;
    QLabel* m_lng;
    QPushButton* m_search;
    ValueTable<NearestOrder>* m_list;
    QLabel* m_status;
    QCheckBox* m_startFromHome;
    QCheckBox* m_supressHomeRide;
    QPushButton* m_ok;
    QPushButton* m_okEnd;
};

} // namespace korvane::board
