#include "features/dashboards/CompanyDashboard.h"
#include "features/dashboards/RelationGrid.h"
#include "store/files/FileLauncher.h"
#include "support/FakeDesktop.h"
#include "support/WindowTest.h"
#include "ui/grid/DataGrid.h"

#include <QStandardPaths>
#include <QtCharts>

namespace korvane {
namespace {

using HomeDashboardTest = WindowTest;

RelationGrid* OrdersList(QWidget* page)
{
    for (RelationGrid* grid : page->findChildren<RelationGrid*>()) {
        if (grid->findChild<QLabel*>("textblockHeader")->text() == "Aufträge")
            return grid;
    }
    return nullptr;
}

TEST_F(HomeDashboardTest, TheAdministratorsHomePageShowsTheCompanyAndThenTheEmployee)
{
    ASSERT_EQ(client.CurrentPageName(), "CompanyDashboard");
    auto* page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    EXPECT_EQ(page->PageCount(), 2);
    EXPECT_EQ(page->findChildren<QChartView*>().size(), 3);
    EXPECT_EQ(TextOf("dashboardPosition"), "1 von 2");
    SaveScreenshot(page, "home-dashboard");

    DataGrid* orders = OrdersList(page)->Grid();
    EXPECT_FALSE(orders->Rows().empty());
    QStringList numbers;
    for (const QStringList& row : orders->Shown().rows)
        numbers << row.front();
    QStringList sorted = numbers;
    std::ranges::sort(sorted, std::greater<>());
    EXPECT_EQ(numbers, sorted); // the layout sorts them descending

    Click("btnNextDashboard");
    EXPECT_EQ(TextOf("dashboardPosition"), "2 von 2");
    SaveScreenshot(page, "home-dashboard-employee");

    // Loading the page again shows each dashboard once.
    client.Open("CompanyDashboard");
    page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    EXPECT_EQ(page->PageCount(), 2);
}

TEST_F(HomeDashboardTest, TheListExportsWhatItShows)
{
    FakeDesktop desktop;
    QStringList launched;
    FileLauncher::SetOpener([&](const QString& path) { launched << path; });
    auto* page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    RelationGrid* list = OrdersList(page);
    const GridContent shown = list->Grid()->Shown();
    QTemporaryDir folder;

    desktop.picks = {""};
    Await(list->SaveAsExcel());
    EXPECT_EQ(desktop.suggestedNames, QStringList({"export.xlsx"}));
    desktop.picks = {folder.filePath("export.xlsx")};
    Await(list->SaveAsExcel());
    EXPECT_TRUE(QFile::exists(folder.filePath("export.xlsx")));
    EXPECT_TRUE(launched.isEmpty());

    Await(list->SaveAsPdf());
    const QString pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath("Export.pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(launched, QStringList({pdf}));
    FileLauncher::SetOpener({});
    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath("home-export.xlsx"));
        QFile::remove(QDir(keep).filePath("home-export.pdf"));
        QFile::copy(folder.filePath("export.xlsx"), QDir(keep).filePath("home-export.xlsx"));
        QFile::copy(pdf, QDir(keep).filePath("home-export.pdf"));
    }
    EXPECT_GT(shown.rows.size(), 0);
}

} // namespace
} // namespace korvane
