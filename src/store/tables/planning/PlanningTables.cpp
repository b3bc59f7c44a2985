#include "store/RecordDefinition.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/planning/KorvaneGeoDistance.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneSimulationTour.h"
#include "store/tables/planning/KorvaneSimulationTourItem.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneSimulation) \
    X(KorvaneSimulationTour) \
    X(KorvaneSimulationTourItem) \
    X(KorvaneEmployeeReservation) \
    X(KorvaneAbsence) \
    X(KorvaneCalendar) \
    X(KorvaneCalendarEntry) \
    X(KorvaneGeoDistance) \
    X(KorvaneZipMain) \
    X(KorvaneZipDetail)
// clang-format on

DEFINE_RECORDS(PlanningTables, RECORDS)

} // namespace korvane
