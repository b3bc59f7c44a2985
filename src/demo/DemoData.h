#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <vector>

/// A believable building-services company in north-west Germany: the same on every run, and dated around today.
namespace korvane::demo {

/// How many of the plentiful records are made.
struct DemoSize
{
    int technicians;
    int customers;
    int orders;
    /// Up to so many of the orders have a visit before the planning adds those from today on.
    int visits;
    /// For load tests: no trimmings per record, and inserts overlap, so ids can differ between runs. The times are
    /// those of the normal demo all the same.
    bool bulk = false;
};

inline constexpr DemoSize NormalSize{.technicians = 12, .customers = 150, .orders = 300, .visits = 96};
inline constexpr DemoSize LargeSize{
    .technicians = 200, .customers = 50'000, .orders = 20'000, .visits = 10'000, .bulk = true};

/// What has been made so far, for the subjects that build on it.
struct DemoData
{
    DemoSize size = NormalSize;
    LocalTime today = LocalTime::Today();

    KorvaneCompanyPtr company;
    KorvaneCalendarPtr calendar;
    std::vector<LocalTime> holidays;
    std::vector<KorvaneServiceRegionPtr> regions;        ///< By Region.
    std::vector<KorvaneZipMainPtr> zipAreas;             ///< By Region.
    std::vector<KorvaneQualificationPtr> qualifications; ///< By Trade.
    std::vector<KorvaneTimeTypePtr> timeTypes;

    std::vector<KorvaneEmployeePtr> technicians; ///< With `Qualifications` and `WorkingTime` filled.
    KorvaneEmployeePtr manager;                  ///< Signs in as "admin".
    KorvaneEmployeePtr dispatcher;               ///< Signs in as "dispo".
    std::vector<KorvaneAbsencePtr> absences;
    KorvaneUserRolePtr administratorRole;
    KorvaneUserRolePtr dispatcherRole;

    std::vector<KorvaneCustomerPtr> customers;
    std::vector<KorvanePersonPtr> persons;
    std::vector<KorvaneServiceObjectPtr> serviceObjects;

    std::vector<KorvaneOrderTypePtr> orderTypes;
    std::vector<KorvaneOrdersPtr> orders;
    std::vector<KorvaneOrderItemPtr> visits; ///< With `Order` and `Employee` filled.

    std::vector<KorvaneFormsPtr> forms; ///< The main forms first.
    std::vector<KorvaneDirectoryPtr> directories;

    bool IsWorkingDay(LocalTime day) const;
    /// Midnight of the working day that lies so many working days after today, or before it.
    LocalTime WorkingDay(int offset) const;
};

/// Fills the server at ServerAccess::RemoteServerUri. Throws Error, with nothing added, if it has users, customers or
/// orders already. The sign-in state is afterwards as it was before.
Task<DemoData> Fill(DemoSize size = NormalSize, std::function<void(const QString& subject)> progress = {});

} // namespace korvane::demo
