/*
 * Brings the database tables up to this client's version at login and loads the caches.
 * CheckAllTables compares the stored version with the installed one, lets CheckEveryTable go
 * through CheckOrder where needed, and raises the stored version only after every check has
 * passed. Steps run through Attempt are logged on failure and passed over; an exception from the
 * others reaches the caller.
 */
#include "app/SignIn.h"

#include "core/Lang.h"
#include "core/Log.h"
#include "core/Version.h"
#include "store/tables/system/KorvaneSystem.h"

#include <QScopeGuard>

namespace korvane::signin {
namespace {

/// The tables that describe user-defined columns come first, since every other check reads them.
constexpr const char* CheckOrder[] = {
    "KorvaneTableMain",
    "KorvaneTableRelations",
    "KorvaneTableAdditionalFields",
    "KorvaneEmployee",
    "KorvaneAbsence",
    "KorvaneCompany",
    "KorvaneCustomer",
    "KorvaneOrderItem",
    "KorvaneOrders",
    "KorvaneUser",
    "KorvaneFilterMaster",
    "KorvaneFilterDetail",
    "KorvaneCustomTableMaster",
    "KorvaneCustomTableDetail",
    "KorvaneGroup",
    "KorvaneSystemTemplateDefinition",
    "KorvaneFormSettings",
    "KorvaneServiceRegion",
    "KorvaneOrdersHistory",
    "KorvaneOrderState",
    "KorvaneForms",
    "KorvaneFormRevision",
    "KorvaneSettings",
    "KorvaneOrderType",
    "KorvaneOrderTypeForms",
    "KorvaneQualification",
    "KorvaneQualification2Employee",
    "KorvaneModule2User",
    "KorvaneImportDefinition",
    "KorvaneActivity",
    "KorvaneActivityAssignment",
    "KorvaneDirectory",
    "KorvaneDirectory2Object",
    "KorvanePerson",
    "KorvanePerson2Customer",
    "KorvaneCampaign",
    "KorvaneCustomer2Campaign",
    "KorvanePerson2Campaign",
    "KorvaneCampaignWave",
    "KorvaneCampaignReponse",
    "KorvaneOpportunity",
    "KorvaneForms2Object",
    "KorvaneExport",
    "KorvaneExportColumn",
    "KorvaneUserRole",
    "KorvaneModule2Role",
    "KorvaneOrderDistribute",
    "KorvaneCalendar",
    "KorvaneCalendarEntry",
    "KorvaneObjectJoin",
    "KorvaneNote",
    "KorvaneListOfValues",
    "KorvaneAttachment",
    "KorvaneColumnRights",
    "KorvaneCategory",
    "KorvaneCategoryValues",
    "KorvaneCategory2Object",
    "KorvaneCompany2Role",
    "KorvaneTimeType",
    "KorvaneTimeTypeLanguageName",
    "KorvaneReceive",
    "KorvaneReceiveP9",
    "KorvaneWorkingTime",
    "KorvaneTimeAccounting",
    "KorvaneSimulation",
    "KorvaneSimulationTour",
    "KorvaneSimulationTourItem",
    "KorvanePelmor9Protokoll",
    "KorvaneConnectServiceState",
    "KorvaneP9ConnectProtocoll",
    "KorvaneXmlExportHeader",
    "KorvaneXmlExportNode",
    "KorvaneXmlExportAttribute",
    "KorvaneCustomTextBlock",
    "KorvaneOrderItem2Delete",
    "KorvaneClientForms",
    "KorvaneChat",
    "KorvaneGeoDistance",
    "KorvaneEmployeeReservation",
    "KorvaneApiProtocoll",
    "KorvaneTranslation",
    "KorvaneZipMain",
    "KorvaneZipDetail",
    "KorvaneLanguageResource",
    "KorvaneDashboardMain",
    "KorvaneDashboardItems",
    "KorvaneServicePlan",
    "KorvaneServiceObject",
    "KorvaneEmailBatch",
    "KorvaneReceiveSubForm",
    "KorvaneOrderTask",
};

bool IsBehindClient(const KorvaneSystem& row)
{
    const QVersionNumber checked{row.DataBaseMajor, row.DataBaseMinor, row.DataBaseBuild, row.DataBaseRevision};
    return checked.normalized() < InstalledVersion().normalized();
}

Task<> RaiseVersion(KorvaneSystemPtr row)
{
    const QVersionNumber version = InstalledVersion();
    row->DataBaseMajor = version.majorVersion();
    row->DataBaseMinor = version.minorVersion();
    row->DataBaseBuild = version.microVersion();
    // The fourth segment; segmentAt gives 0 where the version has only three.
    row->DataBaseRevision = version.segmentAt(3);
    // Id 0 marks a record that is not in the database yet, such as the one CheckAllTables creates
    // when the table is empty.
    if (row->Id == 0)
        co_await row->Insert();
    else
        co_await row->Save();
}

/// For the steps that a login can do without.
Task<bool> Attempt(Task<> step)
{
    try {
        co_await step;
        co_return true;
    } catch (const std::exception& error) {
        Log::LogError(error, "CheckAllTables");
        co_return false;
    }
}

// Turns a check that returns false into an exception, so that Attempt treats both kinds of failure
// alike. The result of FindTable is dereferenced directly, so each name in CheckOrder must be a
// known table.
Task<> CheckOrThrow(QString tableName)
{
    if (!co_await Table::CheckTable(*FindTable(tableName)))
        throw Error("Die Prüfung der Tabelle " + tableName + " ist fehlgeschlagen.");
}

/// A failed check does not stop the others.
Task<bool> CheckEveryTable()
{
    bool allPassed = true;
    // One table after the other, which keeps the order of the list. The &= always evaluates its
    // right side; with && the first failure would skip the remaining tables.
    for (const char* tableName : CheckOrder)
        allPassed &= co_await Attempt(CheckOrThrow(tableName));
    co_return allPassed;
}

} // namespace

Task<> CheckAllTables(bool forced, std::function<void(const QString&)> showStatus)
{
    // Also clears the status when one of the steps below throws.
    const auto clearStatus = qScopeGuard([&] { showStatus({}); });
    // This table is not in CheckOrder. It is checked here because the next line already reads it.
    co_await Table::CheckTable<KorvaneSystem>();
    const KorvaneSystemPtr row = co_await Table::SelectFirst<KorvaneSystem>();
    const bool updateRequired = !row || IsBehindClient(*row);

    co_await Attempt(Table::GetCustomFieldsFromDatabase());
    co_await Attempt(Table::GetLogTables());
    // A forced run, or one for the developer, checks the tables even when the versions match, but
    // leaves the stored version as it is.
    if (updateRequired || forced || IsDeveloper()) {
        showStatus(Lang::GetString("checking_tables"));
        // The version is written last, so that a failed or interrupted check runs again at the next login.
        if (co_await CheckEveryTable() && updateRequired)
            co_await Attempt(RaiseVersion(row ? row : std::make_shared<KorvaneSystem>()));
    }

    showStatus(Lang::GetString("reading_tables"));
    // The caches are read after the checks, when the columns are up to date. These reads are not
    // wrapped in Attempt, so a failure ends the call.
    co_await Table::ReadListOfValues();
    co_await Table::ReadEmployees();
    co_await Table::ReadOrderStates();
}

} // namespace korvane::signin
