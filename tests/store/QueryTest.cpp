/*
 * Runs the store's reads, inserts and updates against the fixture's `server` and checks both ends:
 * the records and texts that come back, and the requests that the server recorded. A test puts
 * rows in with Add or Sql, or gives a canned answer with AnswerWith, and then awaits an operation.
 * Generell::CompanyId is shared state that many reads turn into a further condition, so it has to
 * be set before the request whose conditions are compared.
 */
#include "SentRequest.h"
#include "store/AnswerDocument.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/system/KorvaneDefault.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using QueryTest = StoreTest;
using Customer = KorvaneCustomer;
using Item = KorvaneOrderItem;
using Order = KorvaneOrders;
using testing::ElementsAre;

template <class R>
std::vector<int> Ids(const Records<R>& records)
{
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(record->Id);
    return ids;
}

/// A value that differs from the column's value in a new record and, but for booleans, from every other column's.
/// `variant` 1 flips every other boolean back, so that two boolean columns cannot trade places unnoticed.
QVariant SampleFor(const Column& column, const Table& fresh, int number, int variant)
{
    switch (column.type) {
    case ColumnType::Integer:
        // Number 3 gives -3 in variant 0 and -2147483645 in variant 1, close to the lower end of
        // the range.
        return variant == 0 ? -number : std::numeric_limits<int>::min() + number;
    case ColumnType::Boolean:
        // In variant 1 an even number keeps the value of a new record, so neighbouring columns 2
        // and 3, both flipped in variant 0, now behave differently.
        return variant == 1 && number % 2 == 0 ? column.Get(fresh) : !column.Get(fresh).toBool();
    case ColumnType::Double:
        return variant == 0 ? number + 0.1 + 0.2 : -1e300 / number;
    case ColumnType::DateTime:
        return QVariant::fromValue(LocalTime(2024, 3, 31, 2, 30, 59).AddDays(number - 1000 * variant));
    case ColumnType::Xml:
        return QString(R"(<forms><form name="a &amp; ü" column="%1"/></forms>)").arg(column.name);
    default:
        // Numbers 7, 14 and 21 give a lone blank in variant 0, numbers 1, 8 and 15 in variant 1,
        // so a column that shares the blank in one pass has a text of its own in the other. White
        // space at both ends, the leading zero and the markup characters would show any trimming,
        // number conversion or wrong escaping.
        return number % 7 == variant ? " " : " 0" + column.name + " <&>\"'|ß😀\r\n\t ";
    }
}

TEST_F(QueryTest, EveryRecordClassFilledInEveryColumnSurvivesInsertAndSelect)
{
    const LocalTime now(2025, 10, 26, 2, 30, 15);
    LocalTime::FixNow(now);
    // A failed ASSERT returns from the test at once; the guard still undoes the fixed time, which
    // later tests would otherwise inherit.
    const auto cleanUp = qScopeGuard([] { LocalTime::FixNow({}); });
    Generell::EmployeeId = 17;

    // Only the picker's result row has no table of its own on the server.
    for (const TableInfo* table : AllTables()) {
        if (table == &KorvaneDefault::StaticInfo())
            continue;
        SCOPED_TRACE(table->Name().toStdString());
        ASSERT_TRUE(Await(Table::CheckTable(*table)));
        const TablePtr fresh = table->Create();
        for (const int variant : {0, 1}) {
            const TablePtr record = table->Create();
            int number = 0;
            for (const Column& column : table->Columns()) {
                ++number;
                if (column.name == u"Id")
                    continue;
                column.Set(*record, SampleFor(column, *fresh, number, variant));
                // Else the comparison below could pass without anything being stored.
                ASSERT_TRUE(column.IsScalar()) << column.name.toStdString();
                // Only variant 0 differs from a new record everywhere; variant 1 leaves the
                // even-numbered booleans as they were.
                if (variant == 0)
                    EXPECT_FALSE(column.Equal(*record, *fresh)) << column.name.toStdString() << " is not filled";
            }
            // Virtual properties get values too, so that the check of the requests below has
            // something that could have been sent by mistake.
            for (const Column& property : table->Properties()) {
                if (property.kind == ColumnKind::Virtual && property.IsScalar())
                    property.Set(*record, SampleFor(property, *fresh, ++number, variant));
            }

            const auto found = Await(Table::Select(*table, Where("Id", Await(record->Insert()))));
            ASSERT_EQ(found.size(), 1u);
            // The row was read before this update, so the comparison below concerns the insert
            // alone; the update adds its request to those checked next.
            EXPECT_EQ(Await(record->Update(false)), "OK");
            for (const SeenRequest& request : server.Requests()) {
                if (request.table != table->Name() || request.word == u"SELECT")
                    continue;
                for (const Column& property : table->Properties()) {
                    if (!property.IsStored())
                        EXPECT_FALSE(request.xml.contains(QString(R"(NAME="%1")").arg(property.name)))
                            << request.word.toStdString() << " sends " << property.name.toStdString();
                }
            }
            // The store stamps every insert itself, whatever the record held.
            const std::map<QString, QVariant> stamps{{"Created", QVariant::fromValue(now)},
                                                     {"Modified", QVariant::fromValue(now)},
                                                     {"CreatedBy", "dispo"},
                                                     {"ModifiedBy", "dispo"},
                                                     {"CreatedByEmployeeId", 17}};
            for (const Column& column : table->Columns()) {
                // A stamped column is compared with the stamp instead of the record; a table
                // without such a column just skips that stamp.
                if (stamps.contains(column.name))
                    EXPECT_EQ(column.Get(*found[0]), stamps.at(column.name)) << column.name.toStdString();
                else if (column.name != u"Id")
                    EXPECT_TRUE(column.Equal(*record, *found[0]))
                        << (column.name + ": " + column.Text(*found[0])).toStdString();
            }
        }
    }
}

TEST_F(QueryTest, AQueryIsSentLiterallyLikeThis)
{
    Generell::CompanyId = 7;
    Await(Table::Select<Order>(Where(&Order::DueDate, "<=", LocalTime(2018, 7, 1, 14, 5)).Or(&Order::CustomerLat, 52.5),
                               "Id DESC", 3));
    // The store adds CompanyId itself, after the caller's conditions and without a FIELDTYPE. A
    // condition given without an operator goes out as `=`.
    EXPECT_EQ(server.Requests().last().xml,
              R"(<?xml version="1.0" encoding="UTF-8"?><root TYPE="SELECT"><TABLE>KorvaneOrders</TABLE>)"
              R"(<CHECKFORCHANGES>False</CHECKFORCHANGES><ORDERFIELD>Id DESC</ORDERFIELD><TOP>3</TOP>)"
              R"(<PARAMETER NAME="DueDate" COMPARE="&lt;=" ISORFILTER="FALSE" SORT="NONE" )"
              R"(FIELDTYPE="System.DateTime">2018-07-01 14:05:00</PARAMETER>)"
              R"(<PARAMETER NAME="CustomerLat" COMPARE="=" ISORFILTER="TRUE" SORT="NONE" )"
              R"(FIELDTYPE="System.Double">52.5</PARAMETER>)"
              R"(<PARAMETER NAME="CompanyId" COMPARE="=" ISORFILTER="FALSE" SORT="NONE">7</PARAMETER></root>)");
}

TEST_F(QueryTest, EachOperationSendsItsConditionsInItsOwnWay)
{
    Generell::CompanyId = 7;
    FilterDef filter("Id", "IN", "1|2");
    filter.AddFilter("Name", "IN", "Süd|O'Neil", "DESC", {}, true);
    const FilterObject stored{.FilterItems = filter};
    const TableInfo& table = Customer::StaticInfo();
    const auto sent = [&](auto request) {
        Await(request);
        return LastConditions(server);
    };

    // An IN list is split at the bars: Ids stay bare, texts are quoted and their apostrophes
    // doubled. Within a FilterObject the single condition's "or" is dropped, as the object has an
    // IsOrFilter of its own.
    EXPECT_EQ(sent(Table::Select<Customer>(filter)), "Id IN 1,2; Name IN 'Süd','O''Neil' or DESC; CompanyId = 7");
    EXPECT_EQ(sent(Table::Select<Customer>(stored)), "Id IN 1,2; Name IN 'Süd','O''Neil' DESC; CompanyId = 7");
    EXPECT_EQ(sent(Table::SelectDefault(table, filter)),
              "Id IN 1,2 or; Name IN 'Süd','O''Neil' or DESC; CompanyId = 7");
    // Both counts drop "or" and the sorting. CountRows still splits the lists, but quotes the Ids
    // too, while Count sends the bars as they are.
    EXPECT_EQ(sent(Table::CountRows(table, table.Name(), stored)),
              "Id IN '1','2'; Name IN 'Süd','O''Neil'; CompanyId = 7");
    EXPECT_EQ(sent(Table::Count<Customer>(filter)), "Id IN 1|2; Name IN Süd|O'Neil; CompanyId = 7");
    EXPECT_EQ(sent(Table::SelectWithJoin<Customer>(filter, {}, {}, {}, {})),
              "Id IN 1|2; Name IN Süd|O'Neil; CompanyId = 7");
    // No company is added here, so the filter alone limits which rows are changed, whatever
    // company they belong to.
    EXPECT_EQ(sent(Table::BulkUpdate<Customer>("City", "Jever", filter)), "Id IN 1|2; Name IN Süd|O'Neil");
    EXPECT_EQ(sent(Table::Get<Customer>(3)), "Id = 3");
    EXPECT_EQ(sent(Table::Select<KorvaneCompany2Role>()), "");
    // An empty FilterObject is not the same as no filter: for this table only the former brings
    // the company in.
    EXPECT_EQ(sent(Table::Select<KorvaneCompany2Role>(FilterObject())), "CompanyId = 7");
    EXPECT_THROW(Await(Table::Select<Customer>(Where("Unbekannt", 1))), Error);
}

TEST_F(QueryTest, TypedListsAndStoredFiltersFindTheirRows)
{
    for (const char* name : {"a|b", "O'Neil, Sohn", "a"})
        Add<Customer>({{&Customer::Name, name}, {&Customer::CompanyId, 8}});

    // The values come as a list, so bars and commas inside a name separate nothing. Splitting
    // `a|b` at the bar would also find row 3, whose name is `a`.
    const FilterDef byName = WhereIn(&Customer::Name, QStringList{"a|b", "O'Neil, Sohn"});
    EXPECT_THAT(Ids(All<Customer>(byName)), ElementsAre(1, 2));
    EXPECT_EQ(Await(Table::Count<Customer>(byName)), 2);
    // An empty list finds nothing; leaving the condition out would find all three rows.
    EXPECT_THAT(All<Customer>(WhereIn(&Customer::Id, std::vector<int>())), testing::IsEmpty());

    // IsOrFilter turns the two And conditions into alternatives, and the sort item on Id outranks
    // the order argument, which alone would give 1, 3.
    FilterObject any{.FilterItems = Where("Id", 1).And("Id", 3), .IsOrFilter = true};
    any.SortItems.AddFilter("", "", "", "ASC");
    any.SortItems.AddFilter("Id", "", "", "DESC");
    EXPECT_THAT(Ids(Await(Table::Select<Customer>(any, "Id"))), ElementsAre(3, 1));

    Generell::CompanyId = 7;
    EXPECT_EQ(Await(Table::SelectFirst<Customer>()), nullptr);
    // Filled from the back, the list runs from 501 down to -3998, with 3, 2 and 1 at the indexes
    // 498 to 500. The rows belong to company 8, yet the selected company 7 does not hide them from
    // GetByIds.
    std::vector<int> manyIds(4500);
    std::iota(manyIds.rbegin(), manyIds.rend(), -3998);
    EXPECT_THAT(Await(Table::GetByIds<Customer>(manyIds)).keys(), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(QueryTest, AJoinFillsVirtualFieldsAndFiltersOnEitherTable)
{
    const int type = Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}})->Id;
    // Both orders share number and type, and both items the employee, so only the order's company
    // tells the joined rows apart.
    for (const int company : {7, 8}) {
        const auto order =
            Add<Order>({{&Order::CompanyId, company}, {&Order::OrderNumber, "A-1"}, {&Order::OrderTypeId, type}});
        Add<Item>({{&Item::OrderId, order->Id}, {&Item::EmployeeId, 4}});
    }
    const auto items = Await(Table::SelectWithJoin<Item>(Where("KorvaneOrderItem.EmployeeId", 4).And("CompanyId", 8),
                                                         {}, "KorvaneOrders", "OrderId", "Id"));
    ASSERT_THAT(Ids(items), ElementsAre(2));
    EXPECT_EQ(items[0]->OrderNumber, "A-1");
    EXPECT_EQ(items[0]->OrderTypeName, "Wartung");
}

TEST_F(QueryTest, TheWaysOfFillingARecordDiffer)
{
    // The two rows lie at different depths and both are found. The second one's form text is not
    // complete XML, which leaves that field null.
    server.AnswerWith([](const SeenRequest&) { return true; },
                      "<a><b><RECORD><Id>1</Id><Scheduled>True</Scheduled><Sequence>4</Sequence><Note/>"
                      "<AssignedFormsXml>&lt;f/></AssignedFormsXml></RECORD></b>"
                      "<RECORD><AssignedFormsXml>&lt;f</AssignedFormsXml><Id>2</Id></RECORD></a>");
    const auto selected = All<Order>();
    ASSERT_THAT(Ids(selected), ElementsAre(1, 2));
    EXPECT_FALSE(selected[0]->Scheduled);
    EXPECT_TRUE(selected[1]->AssignedFormsXml.isNull());

    const auto traits = [](const KorvaneOrdersPtr& order) {
        return std::tuple(order->Note.isNull(), order->AssignedFormsXml, order->Sequence);
    };
    // Sequence is in the answer, yet of these four reads only the join takes it over. The empty
    // Note element becomes an empty text in the select and the join, but null in Get and the
    // wildcard search, which leaves the forms out as well.
    EXPECT_EQ(traits(selected[0]), std::tuple(false, "<f/>", 0));
    EXPECT_EQ(traits(Await(Table::Get<Order>(1))), std::tuple(true, "<f/>", 0));
    EXPECT_EQ(traits(Await(Table::SelectWildCard<Order>("Note", "x"))[0]), std::tuple(true, "", 0));
    EXPECT_EQ(traits(Await(Table::SelectWithJoin<Order>({}, {}, {}, {}, {}))[0]), std::tuple(false, "<f/>", 4));
}

TEST_F(QueryTest, BadAnswersFailOrGiveTheAgreedStandIn)
{
    EXPECT_EQ(Await(Table::Get<Order>(99))->Id, 0);

    // A value that TimeNeeded cannot take makes the list query throw, whereas Get carries on and
    // still fills Note.
    server.AnswerWith(Command("QUERY"), "<r><RECORD><TimeNeeded>viel</TimeNeeded><Note>n</Note></RECORD></r>");
    EXPECT_THROW(All<Order>(), Error);
    EXPECT_EQ(Await(Table::Get<Order>(1))->Note, "n");

    server.Refuse([](const SeenRequest&) { return true; });
    EXPECT_THROW(All<Order>(), Error);
    EXPECT_THROW(Await(Table::Get<Order>(1)), Error);
    // From here on the refusal is reported by value: -1, no rows, or a list holding one empty
    // text, so a list of size 1 does not prove that a view has columns.
    EXPECT_EQ(Await(Table::Count<Order>()), -1);
    EXPECT_TRUE(Await(Table::SelectWithJoin<Order>({}, {}, {}, {}, {})).empty());
    EXPECT_TRUE(Await(Table::SelectTableAsXml("Sicht", "Id", 1))->Rows().empty());
    EXPECT_EQ(Await(Table::GetViewColumns("Sicht")), QStringList{""});
}

TEST_F(QueryTest, ALargeAnswerLoadsItsLookupTableOnceEvenForMissingRows)
{
    Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}});
    // Inserts orders with the types 0 to 599, of which only 1 exists: orders[1] finds its name,
    // orders[2] does not. The single lookup request counted below covers all these rows and the
    // later Get.
    server.Sql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
               "INSERT INTO KorvaneOrders (OrderTypeId, Note) SELECT i, hex(randomblob(50)) FROM n");
    server.ClearRequests();
    const auto orders = All<Order>();
    ASSERT_EQ(orders.size(), 600u);
    EXPECT_EQ(orders[1]->OrderTypeName, "Wartung");
    EXPECT_EQ(orders[2]->OrderTypeName, "");
    EXPECT_EQ(Await(Table::Get<Order>(2))->OrderTypeName, "Wartung");
    EXPECT_EQ(server.Requests(Command("QUERY", "KorvaneOrderType")).size(), 1);
}

TEST_F(QueryTest, PickersSearchesAndViewsReadTexts)
{
    Add<Customer>({{&Customer::Name, "Bäckerei Janßen"}, {&Customer::City, "Oldenburg"}});
    Add<Customer>({{&Customer::Name, "Hafenamt"},
                   {&Customer::City, "Emden"},
                   {&Customer::IsLocked4Marketing, true},
                   {&Customer::LastVisit, LocalTime(2035, 3, 5, 8, 30)},
                   {&Customer::Lat, 53.25}});
    const TableInfo& table = Customer::StaticInfo();

    // The words match in different columns and whatever their case: `hafen` in Name, `emd` in
    // City.
    EXPECT_THAT(Ids(Await(Table::SelectWildCard<Customer>("Name,City", "hafen emd", 30))), ElementsAre(2));
    const auto entry = Await(Table::SelectDefault(table, {}, "City")).at(0);
    EXPECT_EQ(std::tie(entry->Id, entry->Default1, entry->Default3), std::tuple(2, "Hafenamt", "Emden"));
    EXPECT_EQ(Await(Table::SelectDefault(*FindTable("KorvaneOrderState"))).size(), 23u);
    EXPECT_EQ(Await(Table::Get(2, table, "City")), "Emden");
    // Zip was never set, and a field without a value reads as this fixed text rather than as an
    // empty one.
    EXPECT_EQ(Await(Table::Get(2, table, "Zip")), "No Data");
    EXPECT_EQ(Await(Table::Get(2, table, "IsLocked4Marketing")), "True");
    EXPECT_EQ(Await(Table::Get(2, table, "LastVisit")), "05.03.2035 08:30:00");
    EXPECT_EQ(Await(Table::Get(2, table, "Lat")), "53,25");
    EXPECT_EQ(Await(Table::GetDistinctValues(table.Name(), "City", "Ol")), QStringList{"Oldenburg"});

    const SearchObject hit = Await(Table::GetSearchObjects("Emden")).at(0);
    EXPECT_EQ(std::tuple(hit.Id, hit.ObjectHeader(), hit.Col1), std::tuple(2, "Kd.", "Hafenamt"));
    // The town has a column of its own, so the hit names no other place where the text was found.
    EXPECT_EQ(std::tuple(hit.City(), hit.Value()), std::tuple("Emden", ""));

    const QString view = Await(Table::SelectView("sys.views")).at(0).StrCol(1);
    // More than one column is demanded because a refused read also gives a list with one entry.
    EXPECT_GT(Await(Table::GetViewColumns(view)).size(), 1);
    EXPECT_THROW(Await(Table::SelectView(table.Name())), Error);
    // The rows are handles into the document that `answer` holds, so it has to stay alive while
    // they are read.
    const auto answer = Await(Table::SelectTableAsXml(table.Name(), "Id", 1));
    EXPECT_EQ(AnswerDocument::Text(answer->Rows().at(0), "City"), "Oldenburg");
}

} // namespace
} // namespace korvane
