/*
 * Follows an import definition from a new, empty row to the run of its job. The first half fills
 * in the definition on its own page and leaves the page, which stores it. The second half opens
 * the list of the table that the definition names and clicks its import button, which must send
 * the job to the server as a procedure.
 */
#include "features/exports/ExportPages.h"
#include "features/staff/StaffPages.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

#include <QComboBox>

namespace korvane {
namespace {

using Import = KorvaneImportDefinition;

TEST_F(StoreTest, AnImportDefinitionsJobsRunFromTheListOfItsTable)
{
    RegisterExportPages();
    RegisterStaffPages();
    Add<KorvaneServiceRegion>({{&KorvaneServiceRegion::Name, "Nord"}});
    {
        // The block ends the first window before the second page opens, so the lookups by name
        // further down meet one page only.
        Page* page = PageRegistry::Create("ImportDefinitionPage");
        const TestWindow window(page);
        page->OnNavigatedTo(0);
        Settle();
        Click("btnAdd");
        Settle();
        ClickRow("listViewMain", "neuer Datensatz");
        // Nothing is stored yet, and the box says so rather than showing the first table as if it were.
        EXPECT_EQ(Find<QComboBox>("comboTableName")->currentIndex(), -1);
        EXPECT_EQ(TextOf("comboTableName"), "");
        EXPECT_EQ(Find<QComboBox>("comboTableName")->placeholderText(), "Bitte wählen");
        SaveScreenshot(page, "import-definition-new");
        Choose("comboTableName", "KorvaneServiceRegion");
        Fill("Job2", "Abgleich");
        // Leaving the page is awaited because the rows are read from the store right after the
        // block.
        Await(page->OnLeaving());
        SaveScreenshot(page, "import-definition");
    }
    const auto stored = All<Import>();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->TableName, "KorvaneServiceRegion");
    EXPECT_EQ(stored[0]->Job2, "Abgleich");

    // The answer has to be in place before the button is clicked, as the job goes to the server at
    // once.
    server.AnswerWith(Command("PROCEDURE", "Abgleich"), "OK");
    Page* regions = PageRegistry::Create("ServiceRegionPage");
    const TestWindow window(regions);
    regions->OnNavigatedTo(0);
    Settle();
    Click("ImportButton");
    Settle();
    ASSERT_EQ(server.Requests(Command("PROCEDURE")).size(), 1);
    EXPECT_EQ(server.Requests(Command("PROCEDURE"))[0].table, "Abgleich");
}

} // namespace
} // namespace korvane
