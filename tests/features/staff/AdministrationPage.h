#pragma once

#include "features/staff/StaffPages.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

namespace korvane {

/// A list page of the administration in a window of its own, with one row chosen.
struct AdministrationPage : StoreTest
{
    void Open(const QString& pageName, const QString& row)
    {
        RegisterStaffPages();
        page = PageRegistry::Create(pageName);
        window.emplace(page);
        page->OnNavigatedTo(0);
        ClickRow("listViewMain", row);
        Settle();
    }

    Page* page = nullptr;
    std::optional<TestWindow> window;
};

} // namespace korvane
