/*
 * Follows a role from its creation to its effect in two client windows on the same server. The
 * administrator's window stores the role with its modules, column right and company, then a user
 * with that role; the second window signs in as this user and shows what is left. Each step builds
 * on the names entered before it.
 */
#include "ColumnRightsDriving.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvane {

namespace {

/// An administrator sets up a role and a login in the real window, and its user then sees just what the role allows.
TEST_F(DemoTest, ARoleWithTwoModulesAReadOnlyColumnAndOneCompanyIsAllThatItsUserSees)
{
    ClientWindow::MarkTablesChecked();
    {
        // The inner scope closes the administrator's window before the user signs in, so the
        // widgets are then looked up in one window only.
        ClientWindow admin(server);
        admin.SignIn();
        admin.Open("RolePage");
        Click("listViewMain/btnAdd");
        // Adding creates a row with a default name, which is selected and then renamed.
        ClickRow("listView", "neue Rolle");
        Fill("Name", "Gebietsplanung");
        Choose("flieView", "Module");
        DoubleClickRow("moduleShifter/listboxLeft", "Serviceregionen");
        DoubleClickRow("moduleShifter/listboxLeft", "Zeitarten");
        Settle();
        SaveScreenshot(admin.shell.get(), "journey-role-modules");
        Choose("flieView", "Spaltenrechte");
        ClickRow("listboxTables", "Serviceregionen");
        Settle();
        TickReadOnly(ColumnOf(&KorvaneServiceRegion::Description).Caption());
        // Read-only is stored as 1.
        EXPECT_EQ(server.Value("SELECT ColumnRight FROM KorvaneColumnRights WHERE TableName = 'KorvaneServiceRegion' "
                               "AND ColumnName = 'Description'"),
                  "1");
        SaveScreenshot(admin.shell.get(), "journey-role-columns");
        Choose("flieView", "Mandanten");
        DoubleClickRow("CompanyShifter/listboxLeft", "Wattkamp");
        Settle();
        SaveScreenshot(admin.shell.get(), "journey-role-company");

        admin.Open("UserPage");
        Click("listViewMain/btnAdd");
        ClickRow("listView", "neuer Datensatz");
        Fill("UserName", "tina");
        Click("Active");
        Click("RoleId");
        // Finds the role by the name given to it above.
        ClickRow("listview", "Gebietsplanung");
        Settle();
        SaveScreenshot(admin.shell.get(), "journey-user");
    }

    ClientWindow tina(server);
    tina.SignIn("tina");
    EXPECT_THAT(tina.MenuLabels(), testing::IsSupersetOf({"Serviceregion", "Zeitarten"}));
    EXPECT_THAT(tina.MenuLabels(), testing::Not(testing::Contains("Rollen")));
    EXPECT_EQ(tina.MenuLabels().size(), 3); // and "über korvane"
    tina.Open("ServiceRegionPage");
    ClickRow("listView", "Oldenburg");
    Settle();
    SaveScreenshot(tina.shell.get(), "journey-user-sees");
    // Only Description was made read-only; Name shows that the other columns are still open to
    // input.
    EXPECT_TRUE(Find<QPlainTextEdit>("Description")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>("Name")->isEnabled());
}

} // namespace

} // namespace korvane
