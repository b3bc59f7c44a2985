#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QStringList>

namespace korvane {

/// Runs view export definitions: the server writes each view into the directory of the owner, or of every group or
/// employee of the owner. Each run answers one line for each file it asked for, and one for what it could not ask.
namespace ExportData {

/// 0 runs every definition.
Task<QStringList> ExportXmlData(int exportId);
Task<QStringList> DoSingleExport(KorvaneExportPtr definition);
Task<QStringList> DoMultiExport(KorvaneExportPtr definition);
/// The chosen columns joined by ", "; empty for all.
Task<QString> GetColumnList(KorvaneExportPtr definition);

} // namespace ExportData
} // namespace korvane
