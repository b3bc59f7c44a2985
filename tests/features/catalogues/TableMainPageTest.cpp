/*
 * Exercises the page on which tables, their extra columns, views and dashboards are maintained,
 * and the text form in which a view's column layout is kept. The layout tests call Write and Apply
 * directly, while the window tests click and type in a client that talks to a test server and then
 * compare the stored records with the lists. The steps of a window test build on each other: a
 * table has to be selected before its tabs are used, and Settle or Await has to run before a
 * result is read. The fixture's client and server are shared by the steps of one test.
 */
#include "controls/editor/RecordSaver.h"
#include "features/catalogues/RelationLayout.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/exports/KorvaneTableMainDashboardMain.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"
#include "store/tables/system/KorvaneTableRelations.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace korvane {

namespace {

using Main = KorvaneTableMain;
using Fields = KorvaneTableAdditionalFields;
using Relation = KorvaneTableRelations;

TEST(RelationLayoutTest, ALayoutReadsBackForTheColumnsThatTheViewStillHas)
{
    // The second column gives only three values, so its last two flags come from the defaults:
    // AlignmentLeft is written as True and ShowDocument as False.
    const QString written = relation_layout::Write({{"Name", "Kunde", true, false, true}, {"Alt", "weg", false}});
    EXPECT_EQ(written, R"(<root><column ColumnName="Name" ColumnHeader="Kunde" Visible="True" AlignmentLeft="False" )"
                       R"(ShowDocument="True"/><column ColumnName="Alt" ColumnHeader="weg" Visible="False" )"
                       R"(AlignmentLeft="True" ShowDocument="False"/></root>)");
    // The names passed in decide which rows come back and in what order. "Zip" has no entry and
    // gets its own name as header, visible and left-aligned; "Name" takes its stored values; "Alt"
    // is dropped because it is not asked for.
    const auto rows = relation_layout::Apply({"Zip", "Name"}, written);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].ColumnHeader, "Zip");
    EXPECT_TRUE(rows[0].Visible && rows[0].AlignmentLeft && !rows[0].ShowDocument);
    EXPECT_EQ(rows[1].ColumnHeader, "Kunde");
    EXPECT_TRUE(rows[1].Visible && !rows[1].AlignmentLeft && rows[1].ShowDocument);
    EXPECT_EQ(relation_layout::Write({}), "<root/>");
}

TEST(RelationLayoutTest, FlagsAreTrueInAnyCaseAndAMissingDocumentFlagIsFalse)
{
    // Just the word "true" counts, in any case: "ja", "1" and an empty text all read as false.
    for (const auto& [text, expected] :
         {std::pair{"true", true}, {"TRUE", true}, {"True", true}, {"ja", false}, {"1", false}, {"", false}}) {
        // The column lies one level deeper than Write puts it, inside an extra element, and still
        // has to be found. The one arg call fills both places marked %1, so the two flags have the
        // same text in a round.
        const auto rows = relation_layout::Apply(
            {"A"}, QString(R"(<root><x><column ColumnName="A" ColumnHeader="B" Visible="%1" AlignmentLeft="%1"/></x>)"
                           "</root>")
                       .arg(text));
        EXPECT_EQ(rows[0].Visible, expected) << text;
        EXPECT_EQ(rows[0].AlignmentLeft, expected) << text;
        EXPECT_FALSE(rows[0].ShowDocument);
        EXPECT_EQ(rows[0].ColumnHeader, "B");
    }
}

TEST_F(WindowTest, ATableGetsAColumnWithAPlainNameAndAViewWithItsLayout)
{
    // The view file is there before the page opens. Its base name is what is chosen as the view
    // further down, and its aliases KundeId, Kunde and PLZ are the column names that the view
    // offers.
    QDir().mkpath(server.Path("views"));
    QFile view(server.Path("views/KundenUmsatz.sql"));
    ASSERT_TRUE(view.open(QIODevice::WriteOnly));
    view.write("SELECT Id AS KundeId, Name AS Kunde, Zip AS PLZ FROM KorvaneCustomer");
    view.close();

    client.Open("TableMainPage");
    QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
    Click("listViewMain/btnAdd");
    Settle();
    ClickRow("listView", "neuer Datensatz");
    Settle();
    Fill("Description", "Kunden mit Ausweisnummer");
    Settle();

    Click("listboxObjectNames");
    ClickRow("listview", "KorvaneCustomer");
    Settle();
    SaveScreenshot(client.shell.get(), "table-main");
    // No save button is pressed for the table itself, so the test waits until the saver has
    // nothing left to write before it reads the store.
    Await(RecordSaver::WhenIdle());
    const auto tables = Await(Table::Select<Main>());
    ASSERT_EQ(tables.size(), 1);
    const auto table = tables.front();
    EXPECT_EQ(table->TableObject, "KorvaneCustomer");
    EXPECT_EQ(table->Description, "Kunden mit Ausweisnummer");

    Choose("flieView", "Spalten");
    Click("btnAdd");
    Settle();
    const auto columns = Await(Table::Select<Fields>(Where(&Fields::TableMainId, table->Id)));
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns.front()->ColumnName, "neueSpalte");
    EXPECT_EQ(columns.front()->ColumnType, "VARCHAR");
    DoubleClickRow("listViewData", "neueSpalte");
    // This name is refused with a message and the dialog stays open, so the next lines type
    // another name into the same field and save again.
    Type("ColumnName", "RECORD");
    Click("btnSave");
    WaitForDialog("RECORD ist vergeben");
    Type("ColumnName", "Ausweis");
    Type("ColumnHeader", "Ausweisnummer");
    SaveScreenshot(client.shell.get(), "table-main-column-dialog");
    Click("btnSave");
    Settle();
    SaveScreenshot(client.shell.get(), "table-main-columns");
    // Stored looks up the record that was fetched before the dialog, so this shows that the rename
    // changed that row and did not just add another.
    EXPECT_EQ(Stored(columns.front())->ColumnName, "Ausweis");

    Choose("flieView", "Sichten");
    Click("btnRelationAdd");
    Settle();
    Choose("selectViewName", "KundenUmsatz");
    Settle();
    // These two choices pair the table's Id with the view's KundeId.
    Choose("comboFieldName", "Id");
    Choose("comboViewFieldName", "KundeId");
    // The emptied name is not stored as empty: the relation read back below is called "unbekannt".
    Type("RelationName", "");
    SaveScreenshot(client.shell.get(), "table-main-views");
    Click("btnSave");
    Settle();
    const auto relation = Await(Table::SelectFirst<Relation>(Where(&Relation::TableMainId, table->Id)));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->RelationName, "unbekannt");
    EXPECT_EQ(relation->FieldName, "Id");
    EXPECT_EQ(relation->ViewFieldName, "KundeId");
    // Apply also gives a row for a name that has no entry, so the raw text is searched for a view
    // column as well.
    EXPECT_EQ(relation_layout::Apply({"KundeId", "Kunde", "PLZ"}, relation->LayoutDefinition).size(), 3);
    EXPECT_TRUE(relation->LayoutDefinition.contains(R"(ColumnName="PLZ")"));

    // The next login gives customers the column; a value typed there is the only change, and is stored.
    const auto customer = Await(Table::SelectFirst<KorvaneCustomer>({}, "Id"));
    // Both rounds start the server and a client anew. The first types the value and the second
    // only reads it, so what it shows must have come from the store and not from a window's
    // memory.
    for (const QString& round : {"typed", "read"}) {
        // The fixture's window goes before its server stops. In the second round it is already
        // gone and the reset does nothing.
        client.shell.reset();
        server.Stop();
        server.Start();
        ClientWindow restarted(server);
        restarted.SignIn();
        restarted.Open("CustomerPage");
        QApplication::setActiveWindow(restarted.shell.get());
        ClickRow("listView", customer->Name);
        Settle();
        if (round == u"typed") {
            Fill("Ausweis", "A-4711");
            Await(RecordSaver::WhenIdle());
            SaveScreenshot(restarted.shell.get(), "table-main-custom-field");
        } else {
            EXPECT_EQ(TextOf("Ausweis"), "A-4711");
        }
    }
    // Plain SQL looks at the new column itself, independent of what the client shows.
    EXPECT_EQ(server.Value(QString("SELECT Ausweis FROM KorvaneCustomer WHERE Id = %1").arg(customer->Id)), "A-4711");
}

TEST_F(WindowTest, ARefusedViewEditStaysWhenANewViewReadsTheListAgainAndIsSentAtTheNextSave)
{
    const auto customers = Add<Main>({{&Main::TableObject, "KorvaneCustomer"}, {&Main::Description, "Kunden"}});
    const auto sales = Add<Relation>({{&Relation::TableMainId, customers->Id}, {&Relation::RelationName, "Umsatz"}});
    client.Open("TableMainPage");
    ClickRow("listView", "Kunden");
    Settle();
    Choose("flieView", "Sichten");
    ASSERT_TRUE(Eventually([] { return RowsOf("listViewRelation") == QStringList{"Umsatz | "}; }));
    ClickRow("listViewRelation", "Umsatz");
    Settle();
    ReportedErrors errors;
    // Just the first write is refused. The second save further down therefore goes through, and
    // the number of reported errors stays at one.
    server.Refuse(Nth(1, AnyWrite()));
    Type("RelationName", "Umsatz je Kunde");
    Click("btnSave");
    Settle();
    ASSERT_EQ(errors.messages.size(), 1);

    Click("btnRelationAdd");
    Settle();
    // The store still holds "Umsatz" at this point. The list is read again for the new view, yet
    // the row has to show the name whose save was refused.
    EXPECT_EQ(RowsOf("listViewRelation"), (QStringList{"Umsatz je Kunde | ", "neue Sicht | "}));
    ClickRow("listViewRelation", "Umsatz je Kunde");
    Settle();
    EXPECT_EQ(TextOf("RelationName"), "Umsatz je Kunde");
    // Nothing is typed again before this save, so the text that gets stored can only be the edit
    // kept from the refused one.
    Click("btnSave");
    Settle();
    EXPECT_EQ(Stored(sales)->RelationName, "Umsatz je Kunde");
    EXPECT_EQ(errors.messages.size(), 1);
}

TEST_F(WindowTest, TheDashboardsTabShowsTheDashboardsOfTheBoundTable)
{
    using Dashboard = KorvaneTableMainDashboardMain;
    // Two tables with one dashboard each: a list that ignored the bound table would show two rows
    // instead of one.
    const auto customers = Add<Main>({{&Main::TableObject, "KorvaneCustomer"}, {&Main::Description, "Kunden"}});
    const auto groups = Add<Main>({{&Main::TableObject, "KorvaneGroup"}, {&Main::Description, "Gruppen"}});
    Add<Dashboard>({{&Dashboard::TableMainId, customers->Id}, {&Dashboard::DashboardName, "Umsatz"}});
    Add<Dashboard>({{&Dashboard::TableMainId, groups->Id}, {&Dashboard::DashboardName, "Besetzung"}});

    client.Open("TableMainPage");
    ClickRow("listView", "Kunden");
    Settle();
    Choose("flieView", "Dashboards");
    ASSERT_TRUE(Eventually([] { return RowsOf("listViewRelation") == QStringList{"Umsatz"}; }));
    ClickRow("listViewRelation", "Umsatz");
    Settle();
    // The content editor offers the bound table's own columns.
    EXPECT_GE(Find<QComboBox>("comboFieldName")->findText("Zip"), 0);
    SaveScreenshot(client.shell.get(), "table-main-dashboards");

    // The table is changed while the tab stays open, so the list has to follow the new record
    // without the tab being chosen again.
    ClickRow("listView", "Gruppen");
    Settle();
    EXPECT_TRUE(Eventually([] { return RowsOf("listViewRelation") == QStringList{"Besetzung"}; }));
}

} // namespace

} // namespace korvane
