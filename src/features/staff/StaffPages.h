#pragma once

namespace korvane {

/// Registers the list pages and editors of the staff's master data.
void RegisterStaffPages();

} // namespace korvane
