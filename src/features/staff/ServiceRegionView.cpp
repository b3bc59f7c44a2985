/*
 * Lays out the region editor's two tabs: the region's own fields, and the employees related to it
 * through their ServiceRegionId.
 */
#include "features/staff/ServiceRegionView.h"

#include "controls/editor/RelatedList.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

ServiceRegionView::ServiceRegionView()
{
    AddTab("Stammdaten", Form{Section("Serviceregion"), Field(&R::Name), CompanyBox(&R::CompanyId),
                              NotesField(&R::Description), CustomRows()});
    AddTab("Mitarbeiter", new RelatedList(&KorvaneEmployee::ServiceRegionId, "SERVICEREGIONVIEW.EMPLOYEEVIEW"));
}

} // namespace korvane
