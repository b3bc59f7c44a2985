#include "store/RecordDefinition.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/exports/KorvaneTableMainDashboardItem.h"
#include "store/tables/exports/KorvaneTableMainDashboardMain.h"
#include "store/tables/exports/KorvaneXmlExportAttribute.h"
#include "store/tables/exports/KorvaneXmlExportHeader.h"
#include "store/tables/exports/KorvaneXmlExportNode.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneExport) \
    X(KorvaneExportColumn) \
    X(KorvaneXmlExportHeader) \
    X(KorvaneXmlExportNode) \
    X(KorvaneXmlExportAttribute) \
    X(KorvaneImportDefinition) \
    X(KorvaneDashboardMain) \
    X(KorvaneDashboardItems) \
    X(KorvaneTableMainDashboardMain) \
    X(KorvaneTableMainDashboardItem)
// clang-format on

DEFINE_RECORDS(ExportTables, RECORDS)

} // namespace korvane
