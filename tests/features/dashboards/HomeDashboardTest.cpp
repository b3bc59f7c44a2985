/*
 * Drives the client's windows to check the home dashboard page, the exports of its lists, the
 * dashboard tabs in the editors and the effect of a role assignment at sign-in. Pages fill
 * asynchronously, so the tests wait until the expected number of lists or charts exists before
 * they look inside. The export test compares the written workbook with a copy of the grid's
 * content taken beforehand. The role tests replace the client window at each sign-in while the
 * server stays, so what the administrator changed is there for the next user.
 */
#include "features/dashboards/CompanyDashboard.h"
#include "features/dashboards/RelationGrid.h"
#include "store/files/FileLauncher.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "support/FakeDesktop.h"
#include "support/WindowTest.h"
#include "support/Workbook.h"
#include "ui/EmptyState.h"
#include "ui/StateOverlay.h"
#include "ui/grid/DataGrid.h"

#include <QStandardPaths>
#include <QTabWidget>
#include <QtCharts>

namespace korvane {
namespace {

using HomeDashboardTest = WindowTest;
using testing::HasSubstr;

// Searches by header text, since the page holds more than one list. Gives null if none matches;
// the callers use the result at once and therefore wait for both lists first.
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
    // The lists appear as their data arrives, so the number of grids tells when the page is ready
    // to be examined.
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    EXPECT_EQ(page->PageCount(), 2);
    EXPECT_EQ(page->findChildren<QChartView*>().size(), 3);
    EXPECT_EQ(TextOf("dashboardPosition"), "1 von 2");
    SaveScreenshot(page, "home-dashboard");

    DataGrid* orders = OrdersList(page)->Grid();
    // Needed for the comparison below, which an empty list would pass as well.
    EXPECT_FALSE(orders->Rows().empty());
    QStringList numbers;
    // The order number is the first cell of a row. It is compared as text, so the expected order
    // is descending by characters and not by numeric value.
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
    // Looked up again instead of reusing the old pointer, as opening may have put another page
    // object in place. The count must still be 2, not 4.
    page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    EXPECT_EQ(page->PageCount(), 2);
}

TEST_F(HomeDashboardTest, WithoutAHomeDashboardThePageSaysSoOnceItHasRead)
{
    auto* page = Find<CompanyDashboard>("CompanyDashboard");
    // Lets the first load finish, so that the hold below catches the query of the second one.
    Settle();
    // Changes the rows in the database directly; the page learns of it when it reads again.
    server.Sql("UPDATE KorvaneDashboardMain SET HomePage = 0");
    server.Hold(Nth(1, Command("QUERY", "KorvaneDashboardMain")));
    page->OnNavigatedTo(0);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // The page's own states, not those of the dashboards' lists.
    auto* state = Find("flipView")->findChild<StateOverlay*>({}, Qt::FindDirectChildrenOnly);
    auto* empty = state->findChild<EmptyState*>("emptyState");
    // While the answer is outstanding the page has to look busy. Saying that nothing is assigned
    // would be premature, as that is not known yet.
    EXPECT_TRUE(state->IsBusy());
    EXPECT_FALSE(empty->isVisible());

    server.Release();
    ASSERT_TRUE(Eventually([&] { return page->PageCount() == 0 && !state->IsBusy(); }));
    Settle();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->Text(), "Kein Dashboard zugewiesen");
    EXPECT_EQ(page->Header()->Title(), "Übersicht"); // not the name of a dashboard that has gone
    SaveScreenshot(page, "home-dashboard-empty");
}

TEST_F(HomeDashboardTest, TheListExportsWhatItShows)
{
    FakeDesktop desktop;
    QStringList launched;
    // Records the paths that would be opened, so no program starts during the test.
    FileLauncher::SetOpener([&](const QString& path) { launched << path; });
    auto* page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<RelationGrid*>().size() == 2; }));
    RelationGrid* list = OrdersList(page);
    // A copy taken before exporting, against which the workbook is compared cell by cell.
    const GridContent shown = list->Grid()->Shown();
    QTemporaryDir folder;

    desktop.picks = {""};
    Await(list->SaveAsExcel());
    EXPECT_EQ(desktop.suggestedNames, QStringList({"export.xlsx"}));
    desktop.picks = {folder.filePath("export.xlsx")};
    Await(list->SaveAsExcel());
    // Saving a workbook does not open it, unlike the PDF export further down.
    EXPECT_TRUE(launched.isEmpty());

    // The view's values, so that a spreadsheet sorts and sums them: dates as date cells, minutes as numbers.
    const std::vector<QStringList> sheet = ReadWorkbook(folder.filePath("export.xlsx"));
    // One row more than the grid, for the headers.
    ASSERT_EQ(sheet.size(), shown.rows.size() + 1);
    // The reader puts a letter for the cell type before each value: s for text, n for numbers, d
    // for dates. The positions found here index the grid's rows too, which relies on both having
    // the same column order. A header that is not found gives -1, so the assertion stops before it
    // is used as an index.
    const qsizetype latest = sheet[0].indexOf("s Spätestens"), minutes = sheet[0].indexOf("s Minuten"),
                    number = sheet[0].indexOf("s Auftrag");
    ASSERT_TRUE(latest >= 0 && minutes >= 0 && number >= 0) << sheet[0].join(" | ").toStdString();
    int dates = 0;
    for (std::size_t row = 1; row < sheet.size(); ++row) {
        const QString& shownLatest = shown.rows[row - 1][latest];
        if (!shownLatest.isEmpty()) {
            // The shown text is parsed and rebuilt as a date cell: "05.03.2025 08:30" must come
            // back as "d datetime.datetime(2025, 3, 5, 8, 30) dd.mm.yyyy hh:mm". Rows without a
            // date are left out.
            const QDateTime time = QDateTime::fromString(shownLatest, "dd.MM.yyyy HH:mm");
            EXPECT_EQ(sheet[row][latest], QString("d datetime.datetime(%1, %2, %3, %4, %5) dd.mm.yyyy hh:mm")
                                              .arg(time.date().year())
                                              .arg(time.date().month())
                                              .arg(time.date().day())
                                              .arg(time.time().hour())
                                              .arg(time.time().minute()));
            ++dates;
        }
        EXPECT_EQ(sheet[row][minutes], "n " + shown.rows[row - 1][minutes] + " General");
        EXPECT_EQ(sheet[row][number], "s " + shown.rows[row - 1][number]);
    }
    // Makes sure that the date comparison ran at least once.
    EXPECT_GT(dates, 0);

    // Asks for no path: the file goes to the user's pictures folder under a fixed name and is then
    // handed to the opener.
    Await(list->SaveAsPdf());
    const QString pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath("Export.pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(launched, QStringList({pdf}));
    // Without a program for PDF files the export has still succeeded, and says where the file is.
    FileLauncher::SetOpener([](const QString&) { return false; });
    // Not awaited yet, because the export finishes after its message has been answered. Waiting
    // for it first would block the test.
    auto saved = list->SaveAsPdf();
    EXPECT_EQ(WaitForDialog()->Title(), "PDF-Export");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr(QDir::toNativeSeparators(pdf).toStdString()));
    Await(saved);
    // The opener is static and would otherwise stay in force for later tests.
    FileLauncher::SetOpener({});
    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty()) {
        // QFile::copy does not overwrite, so files kept from an earlier run are removed first.
        QFile::remove(QDir(keep).filePath("home-export.xlsx"));
        QFile::remove(QDir(keep).filePath("home-export.pdf"));
        QFile::copy(folder.filePath("export.xlsx"), QDir(keep).filePath("home-export.xlsx"));
        QFile::copy(pdf, QDir(keep).filePath("home-export.pdf"));
    }
    EXPECT_GT(shown.rows.size(), 0);
}

TEST_F(HomeDashboardTest, TheCompanyAndEmployeeEditorsShowTheirDashboardTabs)
{
    const auto albers = Await(Table::SelectFirst<KorvaneEmployee>(Where(&KorvaneEmployee::LastName, "Albers")));
    ASSERT_NE(albers, nullptr);
    client.Open("EmployeePage");
    ClickRow("listView", "Albers");
    Settle();
    Choose("flieView", "Einsätze");
    auto* tabs = Find<QTabWidget>("flieView");
    RelationGrid* visits = nullptr;
    // Examines the current tab afresh at each poll and accepts it when it holds exactly one list
    // with rows. Waiting for rows matters, because the loop below would pass on an empty list.
    ASSERT_TRUE(Eventually([&] {
        const auto grids = tabs->currentWidget()->findChildren<RelationGrid*>();
        visits = grids.size() == 1 ? grids.front() : nullptr;
        return visits && !visits->Grid()->Rows().empty();
    }));
    for (const GridRow& row : visits->Grid()->Rows())
        EXPECT_EQ(row.Value("EmployeeId"), QString::number(albers->Id));
    SaveScreenshot(client.shell.get(), "editor-dashboard-employee");

    client.Open("CompanyPage");
    ClickRow("listView", "");
    Settle();
    Choose("flieView", "Kennzahlen");
    tabs = Find<QTabWidget>("flieView");
    ASSERT_TRUE(Eventually([&] { return tabs->currentWidget()->findChildren<QChartView*>().size() == 2; }));
    Settle();
    SaveScreenshot(client.shell.get(), "editor-dashboard-company");
}

// Assigned on the definition page, the home dashboard greets that role at its next sign-in; taken away, it does not.
class HomeDashboardRoleTest : public DemoTest
{
protected:
    HomeDashboardRoleTest() { ClientWindow::MarkTablesChecked(); }

    // Destroys the former client before making the next, so two never exist at once. The server is
    // kept, and with it the assignments stored so far.
    void SignIn(const QString& user)
    {
        window.reset();
        window.emplace(server);
        window->SignIn(user);
    }

    // Clicks the check box of the first role whose text contains the name, which toggles it. If
    // there is none, the test is marked as failed but runs on.
    void TickRole(const QString& name)
    {
        auto* roles = Find<QAbstractItemView>("listBox");
        for (int row = 0; row < roles->model()->rowCount(); ++row) {
            if (!roles->model()->index(row, 0).data().toString().contains(name))
                continue;
            QTest::qWait(QApplication::doubleClickInterval() + 50); // two ticks are no double click
            const QRect box = roles->visualRect(roles->model()->index(row, 0));
            // visualRect is in viewport coordinates, so the click goes to the viewport. 14 pixels
            // from the left edge hits the box and not the label.
            Click(roles->viewport(), QPoint(box.left() + 14, box.center().y()));
            Settle();
            return;
        }
        ADD_FAILURE() << "no role " << name.toStdString();
    }

    // Brings the assignment to the wanted state whatever it was before.
    void AssignAsAdministrator(bool dispatchersToo)
    {
        SignIn("admin");
        window->Open("DashboardPage");
        ClickRow("listViewMain", "Unternehmen auf einen Blick");
        Choose("flieView", "Rollen");
        Settle();
        const auto definition = Await(Table::SelectFirst<KorvaneDashboardMain>(
            Where(&KorvaneDashboardMain::DashboardName, "Unternehmen auf einen Blick")));
        const auto dispatchers =
            Await(Table::SelectFirst<KorvaneUserRole>(Where(&KorvaneUserRole::Name, "Disposition")));
        // A tick toggles, so it is made just when the stored state differs from the wanted one.
        // Splitting the list compares whole ids: 5 is not found in "15;25".
        if (definition->AssignedRoles.split(';').contains(QString::number(dispatchers->Id)) != dispatchersToo)
            TickRole("Disposition");
        SaveScreenshot(window->shell.get(), dispatchersToo ? "home-dashboard-assigned" : "home-dashboard-unassigned");
    }

    // Empty until the first SignIn, so nothing may use it before that.
    std::optional<ClientWindow> window;
};

TEST_F(HomeDashboardRoleTest, TheAssignedRoleSeesTheHomeDashboardAtItsSignIn)
{
    // The unassigned state is set explicitly, so the test does not depend on what the demo data
    // assigns.
    AssignAsAdministrator(false);
    SignIn("dispo");
    EXPECT_EQ(window->CurrentPageName(), "LandingPage");

    AssignAsAdministrator(true);
    SignIn("dispo");
    ASSERT_EQ(window->CurrentPageName(), "CompanyDashboard");
    auto* page = Find<CompanyDashboard>("CompanyDashboard");
    ASSERT_TRUE(Eventually([&] { return page->findChildren<QChartView*>().size() == 3; }));
    EXPECT_EQ(page->findChildren<RelationGrid*>().size(), 2);
    Settle();
    SaveScreenshot(window->shell.get(), "home-dashboard-dispatcher");
}

} // namespace
} // namespace korvane
