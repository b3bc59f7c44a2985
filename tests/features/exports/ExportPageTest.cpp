/*
 * Drives the export page by clicks and checks the labels, lists and stored rows that follow. The
 * fixture stores a definition with its owner group, opens the page and selects the definition, so
 * each test starts with it on show. One test switches the kind of owner. The other moves a column
 * between the two lists, then runs the export twice and clears the lines that the runs leave.
 */
#include "controls/inputs/SelectBoxDataRow.h"
#include "controls/inputs/Shifter.h"
#include "features/exports/ExportPages.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

namespace korvane {
namespace {

using E = KorvaneExport;
using C = KorvaneExportColumn;

struct ExportPageTest : PageTest
{
    // The member initializers below run before this body, so the definition is already stored when
    // the page opens and its row can be clicked.
    ExportPageTest()
    {
        RegisterExportPages();
        OpenPage("ExportPage");
        Settle();
        ClickRow("listViewMain", "Stunden");
        Settle();
    }

    // Members are initialized in the order of their declaration: the group has to stay above the
    // definition, which takes its id as ObjectId.
    KorvaneGroupPtr group =
        Add<KorvaneGroup>({{&KorvaneGroup::GroupName, "Nord"}, {&KorvaneGroup::BaseDirectory, "G1"}});
    KorvaneCompanyPtr company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Wattkamp GmbH"}});
    KorvaneExportPtr definition = Add<E>({{&E::Name, "Stunden"},
                                          {&E::ViewName, "StundenJeMitarbeiter"},
                                          {&E::FileName, "x.xml"},
                                          {&E::ObjectName, "Gruppe"},
                                          {&E::ObjectId, group->Id}});
    // Rows of another definition whose ids are those of the view's first column positions.
    Records<C> others = {Add<C>({{&C::ExportId, 999}, {&C::ColumnName, "A"}}),
                         Add<C>({{&C::ExportId, 999}, {&C::ColumnName, "B"}}),
                         Add<C>({{&C::ExportId, 999}, {&C::ColumnName, "C"}})};
};

TEST_F(ExportPageTest, AnotherOwnerKindShowsTheOwnerThatTheExportGoesTo)
{
    EXPECT_EQ(Find<SelectBoxDataRow>("selectDataRow")->text(), "Nord");
    Click("selectObjectName");
    ClickRow("listview", "Unternehmen");
    Settle();
    // The stored owner id now names a company, if any; the label says which, or nothing.
    const QString shown = Find<SelectBoxDataRow>("selectDataRow")->text();
    EXPECT_NE(shown, "Nord");
    EXPECT_EQ(shown, group->Id == company->Id ? "Wattkamp GmbH" : "");
    SaveScreenshot(page, "export-definition");
}

TEST_F(ExportPageTest, ColumnsMoveAcrossAndBackAndTheRunKeepsItsLines)
{
    Choose("flieView", "Spalten");
    auto* shifter = Find<Shifter>("columnShifter");
    // The left list fills some time after the tab is chosen, so a double click without this wait
    // could find no row.
    ASSERT_TRUE(Eventually([&] { return !shifter->LeftCollection().empty(); }));
    DoubleClickRow("columnShifter/listboxLeft", "Mitarbeiter");
    Settle();
    ASSERT_EQ(All<C>(Where(&C::ExportId, definition->Id)).size(), 1);
    ASSERT_EQ(shifter->RightCollection().size(), 1);
    // Once stored, the entry must carry the id of its row and no longer its position in the view.
    EXPECT_EQ(shifter->RightCollection()[0].Id, All<C>(Where(&C::ExportId, definition->Id))[0]->Id);
    SaveScreenshot(page, "export-columns");

    DoubleClickRow("columnShifter/listboxRight", "Mitarbeiter");
    Settle();
    EXPECT_TRUE(All<C>(Where(&C::ExportId, definition->Id)).empty());

    // Moved across and back before the lists are read again, the entry still carries its position, 3.
    server.Hold(Nth(1, Command("INSERT", "KorvaneExportColumn")));
    DoubleClickRow("columnShifter/listboxLeft", "Mitarbeiter");
    // The first insert is held, so the entry goes back while its row has no known id. Were its
    // position used for the delete, row 3 of the other definition would go and the count below
    // would be 2.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    DoubleClickRow("columnShifter/listboxRight", "Mitarbeiter");
    server.Release();
    Settle();
    EXPECT_EQ(All<C>(Where(&C::ExportId, 999)).size(), 3); // another definition's row is never deleted

    Choose("flieView", "Ausführen");
    Click("btnRun");
    Settle();
    Click("btnRun");
    Settle();
    // The list is built as two equal lines, one for each run: the second run adds to the first
    // one's line. G1 is the base directory of the group.
    EXPECT_EQ(RowsOf("listExecute"), QStringList(2, "StundenJeMitarbeiter nach: G1 Datei: x.xml erfolgreich"));
    Click("btnClear");
    EXPECT_TRUE(RowsOf("listExecute").isEmpty());
}

} // namespace
} // namespace korvane
