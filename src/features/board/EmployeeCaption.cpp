/*
 * Builds the texts of a row's caption from an employee record, fits them into a width, and hands
 * out random colours. Fitted works on copies and leaves the full strings alone, so it can run
 * again for another width. The colours come from one generator shared by the whole process, so a
 * Reset restarts the sequence for every caller.
 */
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

EmployeeCaption::Lines EmployeeCaption::Fitted(const QFontMetrics& strong, const QFontMetrics& small, int width) const
{
    const auto fits = [&](int room) { return strong.elidedText(name, Qt::ElideRight, room) == name; };
    // With width 100 and a companion, a name 80 wide keeps the mark beside it, one 90 wide sends
    // the mark below, and one 110 wide also sends the part after its last space below.
    Lines lines{name, second, withCompanion && !fits(width - MarkRoom)};
    if (const qsizetype space = name.lastIndexOf(' '); space > 0 && !fits(width)) {
        lines.second = second.isEmpty() ? name.mid(space + 1) : name.mid(space + 1) + " · " + second;
        lines.name = name.left(space);
    }
    lines.name =
        strong.elidedText(lines.name, Qt::ElideRight, width - (withCompanion && !lines.markBelow ? MarkRoom : 0));
    lines.second = small.elidedText(lines.second, Qt::ElideRight, width - (lines.markBelow ? MarkRoom : 0));
    return lines;
}

std::mt19937& NextColor::Generator()
{
    static std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

QColor NextColor::Next()
{
    const unsigned bytes = Generator()();
    // One draw makes one colour: 0x00112233 gives red 0x33, green 0x22 and blue 0x11; the top byte
    // is dropped.
    return QColor(bytes & 0xFF, (bytes >> 8) & 0xFF, (bytes >> 16) & 0xFF);
}

void NextColor::Reset()
{
    Generator().seed(42);
}

} // namespace korvane::board
