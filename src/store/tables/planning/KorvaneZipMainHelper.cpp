#include "store/tables/planning/KorvaneZipMainHelper.h"

#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"

namespace korvane {

bool KorvaneZipMainHelper::Matches(const std::vector<KorvaneZipMainPtr>& zipAreas, int zipMainId, const QString& zip)
{
    const auto area = std::ranges::find(zipAreas, zipMainId, &Table::Id);
    return area != zipAreas.end() && std::ranges::any_of((*area)->korvaneZipDetails, [&](const auto& range) {
               return range->RangeStart.compare(zip, Qt::CaseInsensitive) <= 0 &&
                      zip.compare(range->RangeEnd, Qt::CaseInsensitive) <= 0;
           });
}

} // namespace korvane
