/*
 * Drives the role page and checks that modules, column rights and companies change on screen only
 * as far as the server has stored them. The fixture stores two roles and opens the page on the
 * first. Tests then pick a page in flieView, move rows between the left list of what is on offer
 * and the right list of what the role has, or tick rights, and compare the lists with the tables.
 * Held and refused requests show the moment before an answer and the state after a failure.
 */
#include "AdministrationPage.h"
#include "features/staff/ColumnRightsPanel.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneUserRole.h"

namespace korvane {

namespace {

using Module = KorvaneModule2Role;
using Rights = KorvaneColumnRights;

// Opens the page in the constructor, so each test starts with the role "Technik" selected.
struct RoleViewTest : AdministrationPage
{
    // Member initialisers run before the constructor's body, so both roles are stored by the time
    // the page reads them.
    RoleViewTest() { Open("RolePage", "Technik"); }

    // Counts only the rows of the role under test, and returns the number as text.
    QString Count(const QString& table)
    {
        return server.Value("SELECT count(*) FROM " + table + " WHERE RoleId = " + QString::number(role->Id));
    }

    KorvaneUserRolePtr role = Add<KorvaneUserRole>({{&KorvaneUserRole::Name, "Technik"}});
    KorvaneUserRolePtr other = Add<KorvaneUserRole>({{&KorvaneUserRole::Name, "Lager"}});
};

TEST_F(RoleViewTest, AModuleMovesOnlyOnceItsRightIsStored)
{
    Choose("flieView", "Module");
    Settle();
    // The role has no module yet, so all 36 stand on the left. The number has to follow when the
    // list of modules changes.
    EXPECT_EQ(RowsOf("moduleShifter/listboxLeft").size(), 36);
    EXPECT_TRUE(RowsOf("moduleShifter/listboxRight").isEmpty());

    server.Hold(Nth(1, Command("INSERT", "KorvaneModule2Role")));
    DoubleClickRow("moduleShifter/listboxLeft", "Aufträge");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // The insert has reached the server but is unanswered, so the module must not stand on the
    // right yet.
    EXPECT_TRUE(RowsOf("moduleShifter/listboxRight").isEmpty());
    server.Release();
    Settle();
    EXPECT_EQ(RowsOf("moduleShifter/listboxRight"), QStringList{"Aufträge"});
    // The list shows the caption "Aufträge", while the table keeps the module's name.
    EXPECT_EQ(server.Value("SELECT ModuleName FROM KorvaneModule2Role"), "OrdersPage");

    ReportedErrors errors;
    // A refused insert must not add the module to the right, and the one stored before stays.
    server.Refuse(Nth(1, Command("INSERT", "KorvaneModule2Role")));
    DoubleClickRow("moduleShifter/listboxLeft", "Kunden");
    Settle();
    EXPECT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(RowsOf("moduleShifter/listboxRight"), QStringList{"Aufträge"});

    // The same holds for taking a module away: while its row is still stored, it remains on the
    // right.
    server.Refuse(Nth(1, Command("DELETE", "KorvaneModule2Role")));
    DoubleClickRow("moduleShifter/listboxRight", "Aufträge");
    Settle();
    // The list of errors goes on from the refused insert, so the refused delete makes it two.
    EXPECT_EQ(errors.messages.size(), 2);
    EXPECT_EQ(RowsOf("moduleShifter/listboxRight"), QStringList{"Aufträge"});
    EXPECT_EQ(Count("KorvaneModule2Role"), "1");
}

TEST_F(RoleViewTest, ModuleNamesAreReadAndRevokedWhateverTheirCaseAsTheMenuReadsThem)
{
    // Two rows name the same module in different case, and a third names a module that does not
    // exist.
    Add<Module>({{&Module::RoleId, role->Id}, {&Module::ModuleName, "orderspage"}});
    Add<Module>({{&Module::RoleId, role->Id}, {&Module::ModuleName, "OrdersPage"}});
    Add<Module>({{&Module::RoleId, role->Id}, {&Module::ModuleName, "NoSuchPage"}});
    Choose("flieView", "Module");
    Settle();
    // The two spellings make one entry, and the unknown name is not shown.
    EXPECT_EQ(RowsOf("moduleShifter/listboxRight"), QStringList{"Aufträge"});
    // The caption ends in blanks and is compared in full, so they belong to the expected text.
    EXPECT_THAT(RowsOf("moduleShifter/listboxLeft"), testing::Contains("Rollen            "));

    DoubleClickRow("moduleShifter/listboxRight", "Aufträge");
    Settle();
    EXPECT_TRUE(RowsOf("moduleShifter/listboxRight").isEmpty());
    // Revoking the one entry deletes the rows of both spellings but leaves the unknown module's
    // row alone.
    EXPECT_EQ(server.Value("SELECT group_concat(ModuleName) FROM KorvaneModule2Role"), "NoSuchPage");
}

/// The column of the ticked choice in the row of a column's caption: 1 invisible, 2 read-only, 3 read and write.
int TickedIn(const QString& caption)
{
    const QAbstractItemModel* model = Find<QAbstractItemView>("listviewColumns")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() != caption)
            continue;
        for (int column = 1; column <= 3; ++column) {
            if (model->index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                return column;
        }
    }
    // Zero means that no row has the caption or that none of its three choices is ticked.
    return 0;
}

// Ticks a choice through the model and waits for the save. The column counts as in TickedIn; a
// caption that is not found changes nothing.
void Tick(const QString& caption, int column)
{
    QAbstractItemModel* model = Find<QAbstractItemView>("listviewColumns")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == caption)
            model->setData(model->index(row, column), Qt::Checked, Qt::CheckStateRole);
    }
    // This is a free function, not a member of the fixture, so Settle has to be named with its
    // class.
    StoreTest::Settle();
}

TEST_F(RoleViewTest, ATableIsReadInOneRequestAndARightIsTickedOnlyOnceStored)
{
    const QString description = ColumnOf(&KorvaneServiceRegion::Description).Caption();
    // 7 stands for a right that the panel does not know.
    Add<Rights>({{&Rights::RoleId, role->Id},
                 {&Rights::TableName, "KorvaneServiceRegion"},
                 {&Rights::ColumnName, "Description"},
                 {&Rights::ColumnRight, 7}});
    Choose("flieView", "Spaltenrechte");
    // Forgets the requests sent so far, so the count below covers only what choosing the table
    // causes.
    server.ClearRequests();
    ClickRow("listboxTables", "Serviceregionen");
    Settle();
    EXPECT_EQ(server.Requests(Command("QUERY", "KorvaneColumnRights")).size(), 1);
    // The unknown right shows as read and write and stays stored; the other columns get a row that allows all.
    EXPECT_EQ(TickedIn(description), 3);
    EXPECT_EQ(TickedIn(ColumnOf(&KorvaneServiceRegion::Name).Caption()), 3);
    // The stored number is one less than the ticked column: read and write is column 3 and stored
    // as 2, read-only is column 2 and stored as 1. The 7 is not rewritten just by being shown.
    EXPECT_EQ(server.Value("SELECT group_concat(ColumnName || '=' || ColumnRight) FROM KorvaneColumnRights "
                           "WHERE ColumnName IN ('Description', 'Name')"),
              "Description=7,Name=2");

    ReportedErrors errors;
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneColumnRights")));
    Tick(description, 2);
    EXPECT_EQ(errors.messages.size(), 1);
    // After the refusal the tick is still where it was, in line with the 7 in the table.
    EXPECT_EQ(TickedIn(description), 3);
    EXPECT_EQ(server.Value("SELECT ColumnRight FROM KorvaneColumnRights WHERE ColumnName = 'Description'"), "7");

    // Only the first update was refused, so the same tick now goes through.
    Tick(description, 2);
    EXPECT_EQ(TickedIn(description), 2);
    EXPECT_EQ(server.Value("SELECT ColumnRight FROM KorvaneColumnRights WHERE ColumnName = 'Description'"), "1");

    // Another role starts without a table, so that no right is shown under the wrong role.
    ClickRow("listViewMain", "Lager");
    Settle();
    EXPECT_EQ(Find<QAbstractItemView>("listboxTables")->selectionModel()->selectedRows().size(), 0);
    EXPECT_TRUE(RowsOf("listviewColumns").isEmpty());
}

// The answer for the table chosen first arrives last and must be dropped.
TEST_F(RoleViewTest, OnlyTheColumnsOfTheTableChosenLastAreShown)
{
    Choose("flieView", "Spaltenrechte");
    server.Hold(Nth(1, Command("QUERY", "KorvaneColumnRights")));
    ClickRow("listboxTables", "Mandanten");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ClickRow("listboxTables", "Serviceregionen");
    // Only the first query is held, so the second table fills the list while the first is still
    // waiting.
    ASSERT_TRUE(Eventually([] { return !RowsOf("listviewColumns").isEmpty(); }));
    server.Release();
    Settle();
    // The expected number comes from the table's own description: all columns except the id, the
    // Created and Modified ones and those of type Other or Record. Rows added by the late answer
    // would make the count too high.
    EXPECT_EQ(RowsOf("listviewColumns").size(),
              std::ranges::count_if(KorvaneServiceRegion::StaticInfo().Properties(), [](const Column& column) {
                  return column.name != u"Id" && !column.name.startsWith("Created") &&
                         !column.name.startsWith("Modified") && column.type != ColumnType::Other &&
                         column.type != ColumnType::Record;
              }));
}

// Needs no role, so it uses the plain store fixture and shows the panel by itself.
TEST_F(StoreTest, ATableChosenWithoutARoleShowsNoColumns)
{
    auto* panel = new ColumnRightsPanel;
    TestWindow window(panel);
    ClickRow("listboxTables", "Kunden");
    Settle();
    EXPECT_TRUE(RowsOf("listviewColumns").isEmpty());
    // With a role, choosing a table stores rows for columns that have none; without one, nothing
    // may be written.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneColumnRights"), "0");
}

TEST_F(RoleViewTest, ACompanyIsAssignedAndRemovedAtOnce)
{
    // Added after the page was opened, so the list must read the companies no earlier than when
    // its page is chosen.
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}});
    Choose("flieView", "Mandanten");
    Settle();
    DoubleClickRow("CompanyShifter/listboxLeft", "Nordwerk");
    Settle();
    EXPECT_EQ(RowsOf("CompanyShifter/listboxRight"), QStringList{"Nordwerk"});
    EXPECT_EQ(server.Value("SELECT CompanyId FROM KorvaneCompany2Role"), QString::number(company->Id));

    // A refused removal is reported and leaves the company with the role.
    {
        ReportedErrors errors;
        // Without Nth every such delete is refused, so the refusal lasts until Behave lifts it.
        server.Refuse(Command("DELETE", "KorvaneCompany2Role"));
        DoubleClickRow("CompanyShifter/listboxRight", "Nordwerk");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1);
        EXPECT_EQ(RowsOf("CompanyShifter/listboxRight"), QStringList{"Nordwerk"});
        EXPECT_EQ(Count("KorvaneCompany2Role"), "1");
        // Lifts the refusal, or the removal below would fail as well.
        server.Behave();
    }

    DoubleClickRow("CompanyShifter/listboxRight", "Nordwerk");
    Settle();
    EXPECT_EQ(Count("KorvaneCompany2Role"), "0");
    EXPECT_THAT(RowsOf("CompanyShifter/listboxRight"), testing::IsEmpty());
}

} // namespace

} // namespace korvane
