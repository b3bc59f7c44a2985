#pragma once

#include "core/Handler.h"
#include "core/Task.h"
#include "store/Table.h"
#include "store/tables/exports/KorvaneDashboardMain.h"

class QTabWidget;

namespace korvane {

class Dashboard;

/// Finds the dashboards a role may see, and gives editors one tab per dashboard of their table.
class DashboardHelper
{
public:
    /// The definitions of a record table that list the signed-in role, in the server's order; with `isHome` only the
    /// home dashboards. Throws Error for a role list that is not made of whole numbers.
    static Task<Records<KorvaneDashboardMain>> GetDashboards(QString tableArea, bool isHome);
    /// Whether the role has a company home dashboard. A failure is logged and means no.
    static Task<bool> HasHomeDashboard();

    /// One tab per non-home definition of the table, each made once; the dashboards stay empty until ShowDashboards.
    static Guarded<> CreateDashboardTabs(QTabWidget* tabs, QString tableName);
    /// Hands the record to the dashboards of the tabs and builds them one after the other.
    static Guarded<> ShowDashboards(QTabWidget* tabs, TablePtr data);
    /// True when the dashboard was built whole.
    static Guarded<bool> ShowDashboard(Dashboard* dashboard);

    /// Gives the editors that ask for dashboard tabs theirs, and the bound record once the tabs are there.
    static void InstallEditorTabs();
};

} // namespace korvane
