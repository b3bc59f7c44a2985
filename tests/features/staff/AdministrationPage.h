#pragma once

#include "features/staff/StaffPages.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"

namespace korvane {

/// A list page of the administration in a window of its own, with one row chosen.
struct AdministrationPage : PageTest
{
    void Open(const QString& pageName, const QString& row)
    {
        RegisterStaffPages();
        OpenPage(pageName);
        ClickRow("listViewMain", row);
        Settle();
    }
};

} // namespace korvane
