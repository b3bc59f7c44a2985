/*
 * Shows a planned order read-only in two forms: a dialog of its own and a property grid in the
 * side panel of a given widget. Both read the order's fields once, while building, and turn text
 * keys into captions through Lang. The order must not be null in either.
 */
#include "features/board/SimulationViews.h"

#include "controls/editor/PropertyGrid.h"
#include "controls/editor/dialogs/PropDialog.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <algorithm>

namespace korvane::board {

void ShowSimulationDialog(const KorvaneOrdersPtr& order)
{
    auto* dialog = new PropDialog("Auftrag " + order->OrderNumber);
    if (Generell::UserIsAdministrator) {
        // Administrators get the record's columns under their raw names, without those marked
        // secret or of type Other. Sorting moves only these pointers, so the record's own column
        // order is untouched.
        std::vector<const Column*> columns;
        for (const Column& column : order->Info().Properties())
            if (!column.secret && column.type != ColumnType::Other)
                columns.push_back(&column);
        std::ranges::stable_sort(columns, {}, &Column::name);
        for (const Column* column : columns)
            dialog->AddContent(column->name, column->Get(*order));
    } else {
        // Other users get this fixed selection, in this order, with translated captions.
        const auto add = [dialog](const char* key, const AnyValue& value) {
            dialog->AddContent(Lang::GetString(key), value);
        };
        add("tt_order", order->OrderNumber);
        add("tt_customer", order->CustomerName);
        add("tt_location", order->CustomerZip + " " + order->CustomerCity);
        add("tt_earlieststart", order->EarliestDate);
        add("tt_latestend", order->LatestDate);
        add("tt_start", order->PlanningStart);
        add("tt_end", order->PlanningEnd);
        add("tt_duedate", order->DueDate);
        add("tt_driveto", order->TimeTo);
        add("tt_workingtime", order->TimeNeeded);
        add("tt_drivefrom", order->TimeToHome);
        add("tt_commute", order->RatingTimeCommute);
        add("tt_distance", FormatPattern(order->DistanceToHome, u"#####"));
    }
    dialog->ShowWindow();
}

void ShowSimulationProperties(QWidget* owner, const KorvaneOrdersPtr& order)
{
    auto* grid = new PropertyGrid;
    grid->setObjectName("simulationProperties");
    const auto add = [grid](const char* key, const AnyValue& value) { grid->AddContent(Lang::GetString(key), value); };
    grid->AddTitle(Lang::GetString("txt_customer"));
    add("txt_name", order->CustomerName);
    add("txt_address1", order->CustomerAddress1);
    add("txt_zip_city", order->CustomerZip + " " + order->CustomerCity);
    add("txt_country", order->CustomerCountry);
    add("txt_lat_lng", FormatPattern(order->CustomerLat, u"##.##") + "/" + FormatPattern(order->CustomerLng, u"##.##"));
    grid->AddTitle(Lang::GetString("txt_order"));
    add("txt_ordernumber", order->OrderNumber);
    add("txt_type", order->OrderTypeName);
    add("txt_shortdescription", order->ShortDescription);
    add("txt_description", order->Description);
    add("txt_serviceregion", order->ServiceRegionName);
    // A due date in 2017 or later is shown alone; with one in 2016 or earlier, the earliest start
    // and latest end appear instead.
    if (order->DueDate.Year() > 2016) {
        add("txt_duedate", order->DueDate);
    } else {
        add("txt_earlieststart", order->EarliestDate);
        add("txt_latestend", order->LatestDate);
    }
    grid->AddTitle(Lang::GetString("txt_planning"));
    // A reference, valid as long as the order keeps its employee. The pointer may be null, which
    // leaves the entry empty; trimmed() removes the blank that remains when the first or last name
    // is missing.
    const KorvaneEmployeePtr& employee = order->Employee;
    add("txt_employee", employee ? (employee->FirstName + " " + employee->LastName).trimmed() : QString());
    add("txt_start", order->PlanningStart);
    add("txt_end", order->PlanningEnd);
    // Only whether there are overnight stays is shown, not how many: 1 and 3 both give "txt_yes",
    // 0 gives "txt_no".
    add("txt_overnightstays", Lang::GetString(order->OverNightStayCount != 0 ? "txt_yes" : "txt_no"));
    grid->ShowInSidePanel(owner, "Geplanter Auftrag");
}

} // namespace korvane::board
