/*
 * Opens four staff editors on the demo data, shows each of their tabs in turn, takes a screenshot
 * and checks that the tab has content. At the end it goes through the requests the server
 * received, since merely looking at a record must not write it back.
 */
#include "controls/editor/RecordSaver.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

#include <QTabWidget>

namespace korvane {

namespace {

struct Gallery
{
    const char* page;
    const char* row; ///< Of the demo data.
    const char* shot;
    const char* table;
};

class StaffEditorsGalleryTest : public WindowTest, public testing::WithParamInterface<Gallery>
{
};

// Every tab of the editor opens on the demo data with something in it.
TEST_P(StaffEditorsGalleryTest, EveryTabShowsTheDemoData)
{
    client.Open(GetParam().page);
    ClickRow("listView", GetParam().row);
    Settle();
    auto* tabs = Find<QTabWidget>("flieView");
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        Choose("flieView", tabs->tabText(tab));
        Settle();
        SaveScreenshot(client.shell.get(), QString("%1-%2").arg(GetParam().shot).arg(tab));
        const QString shown = VisibleText(tabs->currentWidget());
        // One empty side of an assignment list is fine; both messages at once mean that neither
        // side has an entry.
        EXPECT_FALSE(shown.contains("Nichts zugeordnet") && shown.contains("Keine weiteren Einträge"))
            << tabs->tabText(tab).toStdString();
        EXPECT_FALSE(shown.contains("table_")) << tabs->tabText(tab).toStdString();
    }
    // A save still on its way would slip past the check below.
    Await(RecordSaver::WhenIdle());
    EXPECT_THAT(server.Requests(Command("UPDATE", GetParam().table)), testing::IsEmpty());
}

// GoogleTest allows only letters, digits and underscores in these names, so the dash is dropped:
// "working-time" becomes "workingtime".
INSTANTIATE_TEST_SUITE_P(, StaffEditorsGalleryTest,
                         testing::Values(Gallery{"EmployeePage", "Albers", "employee", "KorvaneEmployee"},
                                         Gallery{"GroupPage", "", "group", "KorvaneGroup"},
                                         Gallery{"QualificationPage", "", "qualification", "KorvaneQualification"},
                                         Gallery{"WorkingTimePage", "", "working-time", "KorvaneWorkingTime"}),
                         [](const auto& info) { return QString(info.param.shot).remove(u'-').toStdString(); });

} // namespace

} // namespace korvane
