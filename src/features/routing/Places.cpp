/*
 * Gives the map screens an employee's home, which is unplaced when the record lacks a coordinate,
 * and values with captions.
 */
#include "features/routing/Places.h"

#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane::routing {

Position HomeOf(const KorvaneEmployee& employee)
{
    return {employee.Lat, employee.Lng};
}

QWidget* Captioned(const QString& caption, QWidget* value)
{
    return ui::Column{ui::Caption(caption), value}.Spacing(2).ToWidget();
}

} // namespace korvane::routing
