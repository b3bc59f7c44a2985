#pragma once

#include <memory>

// Names every record class and its shared pointer without defining any: enough for most headers.
namespace korvane {

using TablePtr = std::shared_ptr<class Table>;

// tables/orders/
using KorvaneOrdersPtr = std::shared_ptr<class KorvaneOrders>;
using KorvaneOrderItemPtr = std::shared_ptr<class KorvaneOrderItem>;
using KorvaneOrderItem2DeletePtr = std::shared_ptr<class KorvaneOrderItem2Delete>;
using KorvaneOrderStatePtr = std::shared_ptr<class KorvaneOrderState>;
using KorvaneOrderTypePtr = std::shared_ptr<class KorvaneOrderType>;
using KorvaneOrderTypeFormsPtr = std::shared_ptr<class KorvaneOrderTypeForms>;
using KorvaneOrderTaskPtr = std::shared_ptr<class KorvaneOrderTask>;
using KorvaneOrderAttachmentPtr = std::shared_ptr<class KorvaneOrderAttachment>;
using KorvaneOrderDistributePtr = std::shared_ptr<class KorvaneOrderDistribute>;
using KorvaneOrdersHistoryPtr = std::shared_ptr<class KorvaneOrdersHistory>;

// tables/planning/
using KorvaneSimulationPtr = std::shared_ptr<class KorvaneSimulation>;
using KorvaneSimulationTourPtr = std::shared_ptr<class KorvaneSimulationTour>;
using KorvaneSimulationTourItemPtr = std::shared_ptr<class KorvaneSimulationTourItem>;
using KorvaneEmployeeReservationPtr = std::shared_ptr<class KorvaneEmployeeReservation>;
using KorvaneAbsencePtr = std::shared_ptr<class KorvaneAbsence>;
using KorvaneCalendarPtr = std::shared_ptr<class KorvaneCalendar>;
using KorvaneCalendarEntryPtr = std::shared_ptr<class KorvaneCalendarEntry>;
using KorvaneGeoDistancePtr = std::shared_ptr<class KorvaneGeoDistance>;
using KorvaneZipMainPtr = std::shared_ptr<class KorvaneZipMain>;
using KorvaneZipDetailPtr = std::shared_ptr<class KorvaneZipDetail>;

// tables/staff/
using KorvaneCompanyPtr = std::shared_ptr<class KorvaneCompany>;
using KorvaneCompany2RolePtr = std::shared_ptr<class KorvaneCompany2Role>;
using KorvaneEmployeePtr = std::shared_ptr<class KorvaneEmployee>;
using KorvaneGroupPtr = std::shared_ptr<class KorvaneGroup>;
using KorvaneQualificationPtr = std::shared_ptr<class KorvaneQualification>;
using KorvaneQualification2EmployeePtr = std::shared_ptr<class KorvaneQualification2Employee>;
using KorvaneUserPtr = std::shared_ptr<class KorvaneUser>;
using KorvaneUserRolePtr = std::shared_ptr<class KorvaneUserRole>;
using KorvaneModule2RolePtr = std::shared_ptr<class KorvaneModule2Role>;
using KorvaneModule2UserPtr = std::shared_ptr<class KorvaneModule2User>;
using KorvaneColumnRightsPtr = std::shared_ptr<class KorvaneColumnRights>;
using KorvaneWorkingTimePtr = std::shared_ptr<class KorvaneWorkingTime>;
using KorvaneTimeTypePtr = std::shared_ptr<class KorvaneTimeType>;
using KorvaneTimeTypeLanguageNamePtr = std::shared_ptr<class KorvaneTimeTypeLanguageName>;
using KorvaneTimeAccountingPtr = std::shared_ptr<class KorvaneTimeAccounting>;
using KorvaneServiceRegionPtr = std::shared_ptr<class KorvaneServiceRegion>;

// tables/crm/
using KorvaneCustomerPtr = std::shared_ptr<class KorvaneCustomer>;
using KorvanePersonPtr = std::shared_ptr<class KorvanePerson>;
using KorvanePerson2CustomerPtr = std::shared_ptr<class KorvanePerson2Customer>;
using KorvanePerson2CampaignPtr = std::shared_ptr<class KorvanePerson2Campaign>;
using KorvaneCustomer2CampaignPtr = std::shared_ptr<class KorvaneCustomer2Campaign>;
using KorvaneCampaignPtr = std::shared_ptr<class KorvaneCampaign>;
using KorvaneCampaignWavePtr = std::shared_ptr<class KorvaneCampaignWave>;
using KorvaneCampaignReponsePtr = std::shared_ptr<class KorvaneCampaignReponse>;
using KorvaneOpportunityPtr = std::shared_ptr<class KorvaneOpportunity>;
using KorvaneActivityPtr = std::shared_ptr<class KorvaneActivity>;
using KorvaneActivityAssignmentPtr = std::shared_ptr<class KorvaneActivityAssignment>;
using KorvaneCategoryPtr = std::shared_ptr<class KorvaneCategory>;
using KorvaneCategory2ObjectPtr = std::shared_ptr<class KorvaneCategory2Object>;
using KorvaneCategoryValuesPtr = std::shared_ptr<class KorvaneCategoryValues>;
using KorvaneObjectJoinPtr = std::shared_ptr<class KorvaneObjectJoin>;
using KorvaneNotePtr = std::shared_ptr<class KorvaneNote>;
using KorvaneAttachmentPtr = std::shared_ptr<class KorvaneAttachment>;
using KorvaneDirectoryPtr = std::shared_ptr<class KorvaneDirectory>;
using KorvaneDirectory2ObjectPtr = std::shared_ptr<class KorvaneDirectory2Object>;
using KorvaneServiceObjectPtr = std::shared_ptr<class KorvaneServiceObject>;
using KorvaneServicePlanPtr = std::shared_ptr<class KorvaneServicePlan>;
using KorvaneChatPtr = std::shared_ptr<class KorvaneChat>;

// tables/forms/
using KorvaneFormsPtr = std::shared_ptr<class KorvaneForms>;
using KorvaneForms2ObjectPtr = std::shared_ptr<class KorvaneForms2Object>;
using KorvaneFormRevisionPtr = std::shared_ptr<class KorvaneFormRevision>;
using KorvaneClientFormsPtr = std::shared_ptr<class KorvaneClientForms>;
using KorvaneReceivePtr = std::shared_ptr<class KorvaneReceive>;
using KorvaneReceiveP9Ptr = std::shared_ptr<class KorvaneReceiveP9>;
using KorvaneReceiveSubFormPtr = std::shared_ptr<class KorvaneReceiveSubForm>;
using KorvanePelmor9ProtokollPtr = std::shared_ptr<class KorvanePelmor9Protokoll>;
using KorvaneP9ConnectProtocollPtr = std::shared_ptr<class KorvaneP9ConnectProtocoll>;

// tables/exports/
using KorvaneExportPtr = std::shared_ptr<class KorvaneExport>;
using KorvaneExportColumnPtr = std::shared_ptr<class KorvaneExportColumn>;
using KorvaneXmlExportHeaderPtr = std::shared_ptr<class KorvaneXmlExportHeader>;
using KorvaneXmlExportNodePtr = std::shared_ptr<class KorvaneXmlExportNode>;
using KorvaneXmlExportAttributePtr = std::shared_ptr<class KorvaneXmlExportAttribute>;
using KorvaneImportDefinitionPtr = std::shared_ptr<class KorvaneImportDefinition>;
using KorvaneDashboardMainPtr = std::shared_ptr<class KorvaneDashboardMain>;
using KorvaneDashboardItemsPtr = std::shared_ptr<class KorvaneDashboardItems>;
using KorvaneTableMainDashboardMainPtr = std::shared_ptr<class KorvaneTableMainDashboardMain>;
using KorvaneTableMainDashboardItemPtr = std::shared_ptr<class KorvaneTableMainDashboardItem>;

// tables/system/
using KorvaneSettingsPtr = std::shared_ptr<class KorvaneSettings>;
using KorvaneSystemPtr = std::shared_ptr<class KorvaneSystem>;
using KorvaneConnectServiceStatePtr = std::shared_ptr<class KorvaneConnectServiceState>;
using KorvaneApiProtocollPtr = std::shared_ptr<class KorvaneApiProtocoll>;
using KorvaneEmailBatchPtr = std::shared_ptr<class KorvaneEmailBatch>;
using KorvaneTableMainPtr = std::shared_ptr<class KorvaneTableMain>;
using KorvaneTableAdditionalFieldsPtr = std::shared_ptr<class KorvaneTableAdditionalFields>;
using KorvaneTableRelationsPtr = std::shared_ptr<class KorvaneTableRelations>;
using KorvaneCustomTableMasterPtr = std::shared_ptr<class KorvaneCustomTableMaster>;
using KorvaneCustomTableDetailPtr = std::shared_ptr<class KorvaneCustomTableDetail>;
using KorvaneCustomTextBlockPtr = std::shared_ptr<class KorvaneCustomTextBlock>;
using KorvaneFilterMasterPtr = std::shared_ptr<class KorvaneFilterMaster>;
using KorvaneFilterDetailPtr = std::shared_ptr<class KorvaneFilterDetail>;
using KorvaneListOfValuesPtr = std::shared_ptr<class KorvaneListOfValues>;
using KorvaneLanguageResourcePtr = std::shared_ptr<class KorvaneLanguageResource>;
using KorvaneTranslationPtr = std::shared_ptr<class KorvaneTranslation>;
using KorvaneSystemTemplateDefinitionPtr = std::shared_ptr<class KorvaneSystemTemplateDefinition>;
using KorvaneDefaultPtr = std::shared_ptr<class KorvaneDefault>;
using KorvaneFormSettingsPtr = std::shared_ptr<class KorvaneFormSettings>;

} // namespace korvane
