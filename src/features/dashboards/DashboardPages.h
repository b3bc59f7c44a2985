#pragma once

namespace korvane {

/// Registers the home dashboard page, and gives the editors that ask for them their dashboard tabs.
void RegisterDashboardPages();

} // namespace korvane
