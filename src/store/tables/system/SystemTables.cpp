#include "store/RecordDefinition.h"
#include "store/tables/system/KorvaneApiProtocoll.h"
#include "store/tables/system/KorvaneConnectServiceState.h"
#include "store/tables/system/KorvaneCustomTableDetail.h"
#include "store/tables/system/KorvaneCustomTableMaster.h"
#include "store/tables/system/KorvaneCustomTextBlock.h"
#include "store/tables/system/KorvaneDefault.h"
#include "store/tables/system/KorvaneEmailBatch.h"
#include "store/tables/system/KorvaneFilterDetail.h"
#include "store/tables/system/KorvaneFilterMaster.h"
#include "store/tables/system/KorvaneFormSettings.h"
#include "store/tables/system/KorvaneLanguageResource.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "store/tables/system/KorvaneSettings.h"
#include "store/tables/system/KorvaneSystem.h"
#include "store/tables/system/KorvaneSystemTemplateDefinition.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"
#include "store/tables/system/KorvaneTableRelations.h"
#include "store/tables/system/KorvaneTranslation.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneSettings) \
    X(KorvaneSystem) \
    X(KorvaneConnectServiceState) \
    X(KorvaneApiProtocoll) \
    X(KorvaneEmailBatch) \
    X(KorvaneTableMain) \
    X(KorvaneTableAdditionalFields) \
    X(KorvaneTableRelations) \
    X(KorvaneCustomTableMaster) \
    X(KorvaneCustomTableDetail) \
    X(KorvaneCustomTextBlock) \
    X(KorvaneFilterMaster) \
    X(KorvaneFilterDetail) \
    X(KorvaneListOfValues) \
    X(KorvaneLanguageResource) \
    X(KorvaneTranslation) \
    X(KorvaneSystemTemplateDefinition) \
    X(KorvaneDefault) \
    X(KorvaneFormSettings)
// clang-format on

DEFINE_RECORDS(SystemTables, RECORDS)

} // namespace korvane
