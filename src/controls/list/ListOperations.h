#pragma once

#include "store/Table.h"

/// What a record list has the server do beside reading its rows.
namespace korvane::lists {

/// The stored procedures of the table's import definition, in their order.
Task<QStringList> ReadImportJobs(QString tableName);

/// Runs the ERP synchronisation and then every job, whatever became of those before it. Returns what failed.
Task<QStringList> RunImport(QStringList jobs);

/// Asks whether the source is to be merged into the destination, and does so. True when merged; throws when refused.
Task<bool> MergeCustomers(KorvaneCustomerPtr source, KorvaneCustomerPtr destination);

struct LimitedRows
{
    Records<Table> rows;
    /// How many rows were read where there were more; 0 when all were.
    int cutAt = 0;
};

/// The rows of a filter. Without conditions at most `maxRecords`, and the user is told when there are more.
Task<LimitedRows> SelectLimited(const TableInfo& table, FilterObject filter, int maxRecords, QString orderField = {});

/// The row limit of the order lists, from the settings row.
Task<int> ReadMaxRecords();

} // namespace korvane::lists
