#include "features/board/EmployeeCaption.h"

#include "store/TableHelper.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"

#include <chrono>

namespace korvane::board {

EmployeeCaption EmployeeCaption::Of(const KorvaneEmployee& employee)
{
    EmployeeCaption caption;
    caption.name = employee.LastName + " " + employee.FirstName;
    const QString group = TableHelper::GetGroup(employee.GroupId)->ShortGroupName;
    caption.second = group.isEmpty() ? employee.City : group;
    caption.tooltip = employee.ShortName + "\n" + employee.FirstName + " " + employee.LastName + "\n" + employee.Zip +
                      " " + employee.City;
    caption.withCompanion = employee.HasOneAttendant;
    return caption;
}

std::mt19937& NextColor::Generator()
{
    static std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

QColor NextColor::Next()
{
    const unsigned bytes = Generator()();
    return QColor(bytes & 0xFF, (bytes >> 8) & 0xFF, (bytes >> 16) & 0xFF);
}

void NextColor::Reset()
{
    Generator().seed(42);
}

} // namespace korvane::board
