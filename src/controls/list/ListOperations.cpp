/*
 * Provides actions behind record lists as coroutines: finding and running import jobs, merging two
 * customers, and selecting rows under a limit. The names from ReadImportJobs suit RunImport, and
 * the number from ReadMaxRecords suits SelectLimited, but the caller makes those connections.
 */
#include "controls/list/ListOperations.h"

#include "core/Lang.h"
#include "store/WriteError.h"
#include "store/files/FileService.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Message.h"
#include "ui/Mouse.h"

namespace korvane::lists {
namespace {

// Applies when the settings hold zero or a negative number.
constexpr int DefaultMaxRecords = 1000;
constexpr int SettingsId = 1;

QString Describe(const KorvaneCustomer& customer)
{
    return QString("   %1, %2, %3 %4").arg(customer.Name, customer.Address1, customer.Zip, customer.City);
}

} // namespace

Task<QStringList> ReadImportJobs(QString tableName)
{
    using Import = KorvaneImportDefinition;
    const auto import = co_await Table::SelectFirst<Import>(Where(&Import::TableName, tableName));
    if (!import)
        co_return {};
    QStringList jobs{import->Job1, import->Job2, import->Job3, import->Job4, import->Job5};
    // Drops unused slots and keeps the order: with only Job1 and Job3 filled, two names remain.
    jobs.removeAll(QString());
    co_return jobs;
}

Task<QStringList> RunImport(QStringList jobs)
{
    // A failure does not stop the run; the jobs follow even after a failed sync. An empty result
    // means that everything succeeded.
    QStringList failed;
    if (!co_await Table::ERPSync())
        failed << "ERP-Abgleich";
    for (const QString& job : jobs) {
        if (!co_await Table::RunStoredProcedure(job))
            failed << job;
    }
    co_return failed;
}

// False means that the user declined; a merge that fails throws instead.
Task<bool> MergeCustomers(KorvaneCustomerPtr source, KorvaneCustomerPtr destination)
{
    const QString question = QString("Soll der Kunde:\n\n%1\n\nauf den Kunden:\n\n%2\n\nverschmolzen werden?\n")
                                 .arg(Describe(*source), Describe(*destination));
    if (!co_await ui::Ask(question, "Datensatzverschmelzung"))
        co_return false;
    // Created after the question, so the wait cursor covers only the merge.
    const WaitCursor waiting;
    if (!co_await FileService::MergeCustomer(source->Id, destination->Id))
        throw WriteError("Die Kunden konnten nicht verschmolzen werden.");
    co_return true;
}

// The table is taken by reference and must outlive the task.
Task<LimitedRows> SelectLimited(const TableInfo& table, FilterObject filter, int maxRecords, QString orderField)
{
    int top = -1;
    // Only a select without conditions is counted and limited. With a maximum of 1000, 2500 rows
    // are cut to 1000, while exactly 1000 are read without a limit.
    if (filter.FilterItems.empty()) {
        if (const int count = co_await Table::Count(table); count > maxRecords) {
            top = maxRecords;
            // Not awaited, so the rows are read without waiting for the user to close the message.
            Detach(ui::Tell(Lang::GetString("too_much_rows")
                                .replace("{0}", QString::number(count))
                                .replace("{1}", QString::number(maxRecords))));
        }
    }
    // The limit goes out as 0 when nothing was cut, not as the -1 used for the select.
    co_return LimitedRows{co_await Table::Select(table, filter, orderField, top), std::max(top, 0)};
}

Task<int> ReadMaxRecords()
{
    const auto settings = co_await Table::Get<KorvaneSettings>(SettingsId);
    co_return settings->MaxRecords > 0 ? settings->MaxRecords : DefaultMaxRecords;
}

} // namespace korvane::lists
