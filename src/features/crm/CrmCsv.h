#pragma once

#include "core/CsvWriter.h"
#include "core/Task.h"
#include "store/Table.h"

namespace korvane {

/// The CSV lists of campaigns: a header of the property names, then one line per record, each value in its default
/// text form ("01.03.2025 00:00:00", "True").
/// User-defined and secret columns are left out. The record's own columns follow the audit columns, which come as
/// Id, Created, Modified, CreatedBy, ModifiedBy; `columns` names other columns in their place.
CsvWriter CrmCsv(const TableInfo& table, const Records<Table>& records, std::vector<QString> columns = {});

/// Asks for the file and writes the list there; false when the user cancelled.
Task<bool> SaveCrmCsv(CsvWriter csv);

} // namespace korvane
