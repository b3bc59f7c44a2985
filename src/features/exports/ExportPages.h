#pragma once

namespace korvane {

/// Registers the pages that export data into files.
void RegisterExportPages();

} // namespace korvane
