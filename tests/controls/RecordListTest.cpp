/*
 * Exercises the record list together with what feeds it: the stored templates that lay out its
 * rows, the search, the dragging of orders and the import. A list is first initialised with a
 * record type and a control name, under which its templates are stored and later edited, and then
 * filled. The checks read the visible rows as text, with the fields joined by bars, and compare
 * them with the rows in the database. The tests at the end need no list: they call the search and
 * the default templates directly on records in memory.
 */
#include "controls/list/IndividualTemplateDialog.h"
#include "controls/list/ListTemplates.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/OrderDrag.h"
#include "controls/list/RecordSearch.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneCampaignWave.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

#include <QPainter>

namespace korvane {
namespace {

using Customer = KorvaneCustomer;
using testing::ElementsAre;
using testing::HasSubstr;

class RecordListTest : public StoreTest
{
public:
    template <class R>
    void Open()
    {
        // The control name is the key of the templates: tests that edit or save a template for
        // this list use the same one.
        Await(list->InitializeWithDataObject<R>("TEST.LISTVIEW"));
        list->SetCurrenFilterId(7);
        Settle();
    }

    void AddCustomers()
    {
        Add<Customer>({{&Customer::Name, "Adler"}, {&Customer::City, "Berlin"}});
        Add<Customer>({{&Customer::Name, "Berliner Hof"}, {&Customer::City, "Köln"}});
        Add<Customer>({{&Customer::Name, "Conrad"}, {&Customer::City, "Ulm"}});
    }

    void Search(const QString& text)
    {
        // The line break submits the search, as Enter would.
        Type("autoSuggestBox", text + '\n');
        Settle();
    }

    // Rows count from 0, while the ids of the records start at 1. The point is relative to the
    // viewport, which is why the mouse events go there and not to the view itself.
    QPoint RowCentre(int row) const { return list->View()->visualRect(list->View()->model()->index(row, 0)).center(); }

    void RightTap(int row)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, RowCentre(row), {});
        QApplication::sendEvent(list->View()->viewport(), &event);
    }

    void Drag(int row)
    {
        QWidget* rows = list->View()->viewport();
        QTest::mousePress(rows, Qt::LeftButton, {}, RowCentre(row));
        // The moves go from 5 to 80 pixels, well past Qt's default distance of 10 at which a press
        // turns into a drag.
        for (const int distance : {5, 40, 80}) {
            const QPoint point = RowCentre(row) + QPoint(distance, 0);
            // A move names no button as its cause, but the left one has to be given as held, or it
            // would not count as dragging.
            QMouseEvent move(QEvent::MouseMove, point, rows->mapToGlobal(point), {}, Qt::LeftButton, {});
            QApplication::sendEvent(rows, &move);
        }
        QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(1, 600));
    }

    QString StoredAreas() { return server.Value("SELECT group_concat(Area) FROM KorvaneSystemTemplateDefinition"); }

    // Declared before the window, since members are initialised in this order and the window is
    // built around the list.
    ListView4Selection* list = new ListView4Selection("list");
    TestWindow window{list};
};

TEST_F(RecordListTest, OpensIsSearchedGoesCompactAndTakesAnEditedTemplate)
{
    AddCustomers();
    Open<Customer>();
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Nummer: 1 | Adler | Berlin", "Nummer: 2 | Berliner Hof | Köln",
                                                "Nummer: 3 | Conrad | Ulm"));
    // Opening stores the default row and header; the narrow row is stored only once the list goes
    // compact.
    EXPECT_EQ(StoredAreas(), "ITEM,HEADER");

    Search("ber");
    // Across all fields "ber" finds Adler through Berlin and Berliner Hof through its name.
    // Limited to Ort, only Berlin is left, as Köln does not match.
    EXPECT_EQ(TextOf("textBlockRecordCount"), "2 Datensätze");
    Choose("comboFilterFields", "Ort");
    Search("ber");
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Nummer: 1 | Adler | Berlin"));

    QSignalSpy widths(list, &ListView4Selection::SetColumnWidth);
    Click("TogglePaneButton");
    Settle();
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Nummer: 1"));
    EXPECT_EQ(list->width(), 45);
    // The text is compared character by character, including its uneven spacing, so any change to
    // how this default is built shows up here.
    EXPECT_EQ(server.Value("SELECT Content FROM KorvaneSystemTemplateDefinition WHERE Area = 'SMALLITEM'"),
              R"(<StackPanel  Width="300" Height = "150"><StackPanel  Margin="20,100" RenderTransformOrigin = "0,1" >)"
              R"(<StackPanel.RenderTransform ><CompositeTransform Rotation = "-90"  /></StackPanel.RenderTransform>)"
              R"(<TextBlock ><Run Text="Nummer: "  /><Run Text="{Binding Id}"  /></TextBlock></StackPanel >)"
              R"(</StackPanel >)");

    (new IndividualTemplateDialog("TEST.LISTVIEW"))->ShowWindow();
    Type("itemText", R"(<TextBlock Text="{Binding City}" />)");
    // The first OK fails and the second succeeds with the same text, without it being typed again.
    server.Refuse(Nth(1, AnyWrite()));
    Click("btnOk");
    Settle();
    ASSERT_TRUE(TopDialog()) << "a refused save keeps the texts";
    Click("btnOk");
    Click("TogglePaneButton");
    Settle();
    // The search for "ber" in Ort still applies, so the new template shows a single row.
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Berlin"));
    EXPECT_EQ(widths, (QList<QVariantList>{{45}, {300}}));
}

TEST_F(RecordListTest, AListStoresTheColumnsMarkedForListsOrElseEveryCaptionedOneButTheAuditColumns)
{
    using Region = KorvaneServiceRegion;
    using Type = KorvaneTimeType;
    Add<Region>({{&Region::Name, "Nord"}, {&Region::Description, "Küste"}, {&Region::CompanyId, 3}});
    Add<Type>({{&Type::Name, "Fahrzeit"}, {&Type::Description, "unterwegs"}, {&Type::CompanyId, 3}});
    const auto stored = [&](const QString& controlName, const QString& area) {
        return server.Value(QString("SELECT Content FROM KorvaneSystemTemplateDefinition WHERE Name = '%1' AND Area = "
                                    "'%2'")
                                .arg(controlName, area));
    };
    const auto bindings = [&](const QString& controlName) {
        QStringList names;
        // Collects the bound column names in the order in which they stand in the template, so the
        // order of the columns is checked as well.
        for (const auto& match : QRegularExpression(R"(\{Binding (\w+)\})").globalMatch(stored(controlName, "ITEM")))
            names << match.captured(1);
        return names;
    };
    // Marked for lists are the number, which has its own line, and the name.
    Await(list->InitializeWithDataObject<Region>("SERVICEREGIONPAGE.LISTVIEW"));
    // Description and CompanyId are filled but not marked for lists, so they do not appear. The
    // lines end in \r\n, which belongs to the stored text.
    EXPECT_EQ(stored("SERVICEREGIONPAGE.LISTVIEW", "ITEM"),
              "<StackPanel>\r\n"
              "<TextBlock Margin=\"20,4\" FontSize=\"12\" FontWeight=\"SemiBold\" Foreground=\"Black\" >\r\n"
              "<Run Text=\"Nummer: \" />\r\n"
              "<Run Text =\"{Binding Id}\" />\r\n"
              "</TextBlock >\r\n"
              "<TextBlock Margin=\"20,0,20,2\" FontSize=\"12\" Foreground=\"Black\" Opacity=\"1\" Text=\"{Binding "
              "Name}\" />\r\n"
              "</StackPanel>");
    EXPECT_EQ(stored("SERVICEREGIONPAGE.LISTVIEW", "HEADER"), "<StackPanel></StackPanel>");
    list->SetCollection(Await(Table::Select<Region>()));
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Nummer: 1 | Nord"));

    Await(list->InitializeWithDataObject<Type>("TIMETYPE.LISTVIEW"));
    // No column of this table is marked for lists, so every captioned one is taken, except those
    // that record who changed the row and when.
    EXPECT_EQ(bindings("TIMETYPE.LISTVIEW"), (QStringList{"Id", "CompanyId", "Name", "Description"}));
    list->SetCollection(Await(Table::Select<Type>()));
    EXPECT_THAT(RowsOf("listView"), ElementsAre("Nummer: 1 | 3 | Fahrzeit | unterwegs"));
}

TEST_F(RecordListTest, BrokenMarkupIsReportedAndTheRowsStayReadable)
{
    AddCustomers();
    // The element is never closed, so this template cannot be read.
    Await(ListTemplates::SaveCustomTemplateString("TEST.LISTVIEW", "ITEM", "<Grid>"));
    Await(ListTemplates::SaveCustomTemplateString("TEST.LISTVIEW", "SMALLITEM", ""));
    // Saving an empty text stores no row, so only ITEM is found.
    EXPECT_EQ(StoredAreas(), "ITEM");
    const AutoAnswer answer;
    Open<Customer>();
    EXPECT_TRUE(Eventually([&] { return answer.messages.size() == 1; }));
    // The default row takes the place of the broken template, so the list can still be used.
    EXPECT_EQ(RowsOf("listView").first(), "Nummer: 1 | Adler | Berlin");
}

TEST_F(RecordListTest, TemplatesThatCouldNotBeReadAreNotOverwritten)
{
    server.Refuse(Command("QUERY", "KorvaneSystemTemplateDefinition"));
    const ReportedErrors errors;
    (new IndividualTemplateDialog("TEST.LISTVIEW"))->ShowWindow();
    Settle();
    // From here on a save would succeed. That nothing is inserted is therefore due to the dialog,
    // which does not know what it would overwrite.
    server.Behave();
    Click("btnOk");
    WaitForDialog("nicht gespeichert");
    EXPECT_TRUE(server.Requests(Command("INSERT", "KorvaneSystemTemplateDefinition")).isEmpty());
}

TEST_F(RecordListTest, AReloadKeepsPlaceAndSelectionAndARefreshGivesTheSelectionUp)
{
    // Creates "Kunde 1" to "Kunde 200", whose numbers equal their ids and which are enough to
    // scroll through.
    server.Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
               "INSERT INTO KorvaneCustomer (Name) SELECT 'Kunde ' || i FROM n");
    Open<Customer>();
    QSignalSpy selections(list, &ListView4Selection::SelectionChanged);
    ClickRow("listView", "Kunde 2");
    Press(Qt::Key_Down);
    list->View()->verticalScrollBar()->setValue(2000);
    list->FillList();
    Settle();
    EXPECT_THAT(list->SelectedIds(), ElementsAre(3));
    EXPECT_EQ(list->View()->verticalScrollBar()->value(), 2000);
    Click("RefreshButton");
    Settle();
    // The click gives 2 and the Down key 3. The reload adds no signal, and the refresh reports -1
    // for no selection.
    EXPECT_EQ(selections, (QList<QVariantList>{{2}, {3}, {-1}}));
}

TEST_F(RecordListTest, ADroppedOrderLeavesTheListUnlessItIsDistributed)
{
    using Order = KorvaneOrders;
    Add<Order>({{&Order::OrderNumber, "A-1"}, {&Order::OrderState, 2}});
    Add<Order>({{&Order::OrderNumber, "A-2"}, {&Order::ParentOrderNumber, "A-1"}});
    Open<Order>();
    list->SetCanDragItems(true);
    std::vector<OrderDrag> drags;
    bool accepted = false;
    // Takes the place of the real drag: it notes the data that would be dragged and answers
    // whether the drop was accepted.
    OrderDrag::SetRunner([&](const QMimeData& data) {
        drags.push_back(OrderDrag::FromMimeData(&data).value());
        return accepted;
    });
    // The runner is static and refers to local variables. The guard is declared after them, so it
    // removes the runner before they go, even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { OrderDrag::SetRunner({}); });

    Drag(1);
    EXPECT_TRUE(drags.empty()) << "a child order stays with its parent";
    Drag(0);
    ASSERT_FALSE(drags.empty());
    // The drag carries the id 1 and the state 2 of the parent order.
    EXPECT_EQ(drags[0], (OrderDrag{{1}, {2}, false}));

    accepted = true;
    QSignalSpy distributed(list, &ListView4Selection::AfterDrop);
    Generell::KorvaneSettings = std::make_shared<KorvaneSettings>();
    // With this setting the accepted drop is announced but the order stays in the list, so there
    // are still two rows.
    Generell::KorvaneSettings->DistributionDialog = true;
    Drag(0);
    EXPECT_FALSE(distributed.isEmpty());
    EXPECT_EQ(list->Items().size(), 2);

    Generell::KorvaneSettings = nullptr;
    Drag(0);
    // Without the setting, the same accepted drop removes the order, and only the child is left.
    EXPECT_EQ(TextOf("textBlockRecordCount"), "1 Datensatz");
}

TEST(OrderDragTest, AcceptsOnlyWellFormedDataOfItsOwnType)
{
    const OrderDrag drag{{1043, 1051}, {2, 1}, true};
    EXPECT_EQ(OrderDrag::FromMimeData(drag.ToMimeData().get()), drag);

    QMimeData data;
    data.setText("1043");
    EXPECT_FALSE(OrderDrag::FromMimeData(&data));
    // Each text comes with a single state, so "1,2" fails because the numbers of ids and states
    // differ. The others are empty, not positive, incomplete, not a number, or too large for a
    // 32-bit id.
    for (const char* ids : {"", "0", "-1", "1,", "1,2", "1 OR 1", "99999999999"}) {
        data.setData(OrderDrag::MimeType, QByteArray("KorvaneOrderId=") + ids + "\nOrderState=1\nBanana=NO");
        EXPECT_FALSE(OrderDrag::FromMimeData(&data)) << ids;
    }
}

TEST_F(RecordListTest, ARightTapMergesCustomersForAdministratorsAndElseShowsTheFields)
{
    AddCustomers();
    Open<Customer>();
    ClickRow("listView", "Adler");
    // The selected customer is the one that stays: row 2, Conrad, is to be merged into Adler,
    // which leaves two rows.
    RightTap(2);
    EXPECT_THAT(AnswerMessage().toStdString(), testing::ContainsRegex("Conrad.*auf den Kunden.*Adler"));
    EXPECT_TRUE(Eventually([&] { return list->Items().size() == 2; }));

    Generell::UserIsAdministrator = false;
    ClickRow("listView", "Adler");
    // After the merge, row 1 is Berliner Hof. Without administrator rights the tap must not open a
    // dialog.
    RightTap(1);
    SettleWidgets();
    EXPECT_FALSE(TopDialog());
    EXPECT_THAT(VisibleText(&window).toStdString(), HasSubstr("Adler"));
}

TEST_F(RecordListTest, AnImportRunsEveryJobAndNamesThoseThatFailed)
{
    using Import = KorvaneImportDefinition;
    // Two of the job fields are filled. Fehlt gets no prepared answer and fails, but Gelingt must
    // still run, which makes two requests.
    Add<Import>({{&Import::TableName, "KorvaneCustomer"}, {&Import::Job2, "Fehlt"}, {&Import::Job4, "Gelingt"}});
    server.AnswerWith(Command("PROCEDURE", "Gelingt"), "OK");
    Open<Customer>();
    Click("ImportButton");
    EXPECT_THAT(AnswerMessage().toStdString(), testing::AllOf(HasSubstr("Fehlt"), testing::Not(HasSubstr("Gelingt"))));
    EXPECT_EQ(server.Requests(Command("PROCEDURE")).size(), 2);
}

TEST(RecordSearchTest, FindsWhatUsersReadButNoSecret)
{
    const auto employee = std::make_shared<KorvaneEmployee>();
    employee->Id = 4711;
    employee->FirstName = "Jörg";
    employee->LastName = "Berg";
    employee->HoursPerDay = 7.75;
    employee->employeeddate = LocalTime(2019, 3, 5, 14, 7);
    employee->AutoBackup = true;
    employee->AccessCode = "geheim";
    // Values are found as they are displayed: 7.75 as "7,75" and a set switch as "ja". A column
    // narrows the search whatever the case of its name, so "berg" is found in LASTNAME but not in
    // FirstName. A date that is not set does not match 01.01.0001, and the access code is not
    // found even when its column is named.
    const std::tuple<const char*, const char*, bool> cases[] = {{"JÖRG", "", true},
                                                                {"471", "", true},
                                                                {"7,75", "", true},
                                                                {"05.03.2019 14:07", "", true},
                                                                {"ja", "", true},
                                                                {"berg", "LASTNAME", true},
                                                                {"berg", "FirstName", false},
                                                                {"01.01.0001", "", false},
                                                                {"geheim", "", false},
                                                                {"geheim", "AccessCode", false}};
    for (const auto& [text, column, found] : cases)
        EXPECT_EQ(SearchRecords(Records<KorvaneEmployee>{employee}, text, column).size(), found) << text << column;
}

TEST(DefaultTemplatesTest, AreReadableForEveryTableAndShowNoSecret)
{
    for (const TableInfo* table : AllTables()) {
        // Parsing is the check: Markup throws on text it cannot read, and its result is not
        // needed.
        for (const DefaultTemplates& defaults : {DefaultTemplates::ForList(*table), DefaultTemplates::ForTable(*table)})
            EXPECT_NO_THROW((void)Markup(defaults.item); (void)Markup(defaults.header)) << table->Name().toStdString();
        // Has comes first, so that Find is followed only for a name the table knows; an unknown
        // one fails the test instead.
        for (const QString& name : DefaultTemplates::ShownProperties(*table))
            EXPECT_TRUE(table->Has(name) && !table->Find(name)->secret) << (table->Name() + name).toStdString();
    }
}

// A date picked from a calendar has no time of day, and neither its rows nor its text show one; a time does.
TEST(DefaultTemplatesTest, ADateWithoutTimeOfDayShowsAsADate)
{
    const auto wave = std::make_shared<KorvaneCampaignWave>();
    wave->Name = "Frühjahr";
    wave->StartDate = LocalTime(2027, 3, 1);
    const TableInfo& waves = KorvaneCampaignWave::StaticInfo();
    // The list is searched for a whole entry, so "01.03.2027 00:00" would not pass.
    for (const DefaultTemplates& defaults : {DefaultTemplates::ForList(waves), DefaultTemplates::ForTable(waves)})
        EXPECT_TRUE(Markup(defaults.item).Texts(BindRecord(wave)).contains("01.03.2027"))
            << defaults.item.toStdString();
    KorvaneOpportunity opportunity;
    opportunity.Planned = LocalTime(2027, 3, 1);
    EXPECT_EQ(KorvaneOpportunity::StaticInfo().Of(&KorvaneOpportunity::Planned).Text(opportunity), "01.03.2027");
    KorvaneActivity activity;
    activity.DueDate = LocalTime(2027, 3, 1);
    // The value is midnight here as well, yet the time is shown: the column decides that, not the
    // value.
    EXPECT_EQ(KorvaneActivity::StaticInfo().Of(&KorvaneActivity::DueDate).Text(activity), "01.03.2027 00:00");
}

// A stored code is shown by its German text, which the editor offers for it.
TEST(DefaultTemplatesTest, AStateCodeShowsAsItsText)
{
    const auto opportunity = std::make_shared<KorvaneOpportunity>();
    opportunity->Name = "Wartungsvertrag";
    opportunity->State = "NEGOTIATION";
    const TableInfo& table = KorvaneOpportunity::StaticInfo();
    for (const DefaultTemplates& defaults : {DefaultTemplates::ForList(table), DefaultTemplates::ForTable(table)}) {
        const QStringList texts = Markup(defaults.item).Texts(BindRecord(opportunity));
        EXPECT_TRUE(texts.contains("Verhandlung")) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains("NEGOTIATION"));
    }
}

} // namespace
} // namespace korvane
