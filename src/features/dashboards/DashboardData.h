#pragma once

#include "core/Task.h"
#include "features/dashboards/DashboardProperty.h"
#include "store/AnswerDocument.h"
#include "store/RecordPtrs.h"
#include "ui/chart/Chart.h"

#include <memory>

namespace korvane {

class KorvaneDashboardItems;

/// The view rows of one dashboard item: "RECORD" elements, each with one child per view column.
struct ItemRows
{
    std::shared_ptr<const AnswerDocument> answer;
    const std::vector<pugi::xml_node>& Rows() const { return answer->Rows(); }
};

namespace DashboardData {

/// "Datum DESC , Name ASC ": the sorted columns in layout order.
QString SortText(const std::vector<DashboardProperty>& layout);
/// The first column of that name (case matters), or null.
const DashboardProperty* GetDashboardProperty(const std::vector<DashboardProperty>& layout, const QString& name);
/// The rows of the item's view whose column equals the record's field. Throws Error without a record, for a field the
/// record lacks, and when the server refuses the read.
Task<ItemRows> GetData(KorvaneDashboardItemsPtr item, TablePtr dataObject);
/// What a chart item shows. Values are read as the protocol writes them ("12.5"); empty is 0. Throws Error for a value
/// that is no number or a colour that is none.
chart::ChartData ChartDataOf(const KorvaneDashboardItems& item, const std::vector<DashboardProperty>& layout,
                             const std::vector<pugi::xml_node>& rows);

} // namespace DashboardData
} // namespace korvane
