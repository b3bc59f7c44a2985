/*
 * Pins down how the server reads filters, date words, sort orders, joins, searches and views, and
 * that it refuses names and lists it cannot accept. Every test starts from the same four orders,
 * which get the ids 1 to 4, so most expectations are simply lists of ids. Requests go over the
 * wire through the helpers of ServerTest, while further rows are put in directly by SQL. The order
 * of ids in an expectation matters, since Pick keeps the order of the answer.
 */
#include "ServerTest.h"

namespace korvane {
namespace {

class QueryTest : public ServerTest
{
protected:
    QueryTest()
    {
        // The rows are chosen for their edges: zips that differ only in a leading zero, an empty
        // text in row 3 against NULL in row 4, a due date exactly at midnight in row 2, and
        // 2000-01-01 in row 4, which date expressions treat as no date. Changing a value here
        // shifts expectations in many tests.
        server.Sql("INSERT INTO KorvaneOrders (CustomerName, CustomerZip, CompanyId, TimeNeeded, PP_Amount, Scheduled, "
                   "DueDate) VALUES ('Müller', '01067', 1, 30, 12.5, 1, '2024-03-05 08:30:00'), "
                   "('O''Neil', '1067', 1, 60, 0, 0, '2024-03-06 00:00:00'), ('Ärzte 50_1', '', 2, 90, 0, NULL, NULL), "
                   "(NULL, NULL, 2, NULL, 0, 0, '2000-01-01 00:00:00')");
    }

    QString Ordered(const QString& order, int top = -1)
    {
        return Pick(Send({.TableName = "KorvaneOrders", .TopRows = top, .OrderField = order}));
    }
};

TEST_F(QueryTest, CompareWords)
{
    // Text compares without regard to case, umlauts included, but ü is not u. LIKE without a
    // percent sign looks for the value anywhere, and an underscore stands for itself, so it finds
    // only "50_1". Unequal also finds NULL, which is why row 4 is among the matches for "<>".
    // Numbers may use a decimal comma: "59,5" lets 60 and 90 through. A flag of 0 counts as NULL,
    // and a missing date sorts below every real one, so row 3 is less than 2024-03-06.
    const struct
    {
        const char *column, *compare, *value, *ids;
    } cases[] = {
        {"CustomerName", "=", "MÜLLER", "1"},
        {"CustomerName", "=", "Muller", ""},
        {"CustomerName", "<>", "müller", "2,3,4"},
        {"CustomerName", "LIKE", "ärz", "3"},
        {"CustomerName", "LIKE", "%M%r%", "1"},
        {"CustomerName", "LIKE", "_", "3"},
        {"CustomerName", "IN", "'müller','O''Neil'", "1,2"},
        {"CustomerName", "IN", "Müller|O'Neil", "1,2"},
        {"CustomerZip", "=", "01067", "1"},
        {"CustomerZip", "=", "", "3,4"},
        {"CustomerZip", "EMPTY", "x", "3,4"},
        {"CustomerZip", "NOTEMPTY", "", "1,2"},
        {"TimeNeeded", ">", "59,5", "2,3"},
        {"TimeNeeded", "<=", "60", "1,2"},
        {"TimeNeeded", "LIKE", "9", "3"},
        {"TimeNeeded", "=", "viel", "NOK"},
        {"Id", "IN", "(1, 3, 3)", "1,3"},
        {"Id", "IN", "'2','4'", "2,4"},
        {"Id", "IN", "|1|2", "1,2"},
        {"Id", "IN", "", ""},
        {"PP_Amount", "=", "1,25E+1", "1"},
        {"Scheduled", "=", "True", "1"},
        {"Scheduled", "IS NULL", "", "2,3,4"},
        {"Scheduled", "IS NOT NULL", "", "1"},
        {"DueDate", "=", "2024-03-06", "2"},
        {"DueDate", ">=", "05.03.2024 08:30:01", "2"},
        {"DueDate", "<", "2024-03-06", "1,3,4"},
        {"DueDate", ">", "0001-01-01 00:00:00", "1,2,4"},
        {"DueDate", "IS NULL", "", "3"},
        {"DueDate", "LIKE", "05.03.", "1"},
    };
    for (const auto& [column, compare, value, ids] : cases)
        EXPECT_EQ(Ids("KorvaneOrders", {{column, compare, value}}), ids) << column << ' ' << compare << ' ' << value;

    // A list of 40001 entries exceeds the 32766 bound parameters that SQLite allows by default, so
    // it cannot be passed as one parameter for each entry.
    EXPECT_EQ(Ids("KorvaneOrders", {{"Id", "IN", QString("7,").repeated(40000) + "2"}}), "2");
}

TEST_F(QueryTest, DateExpressionsAreHalfOpenCalendarRanges)
{
    // The start of a range belongs to it and the end does not: on 6 March last_day finds row 1 but
    // not row 2, which is due at that very midnight. Weeks run from Monday to Sunday, so 10 March
    // still sees both rows and 11 March none. The seven days include today: from 12 March they
    // reach back to the 6th, and from 28 February 2024, a leap year, they end with 5 March. Past
    // and future split at the moment, not at the day.
    const struct
    {
        LocalTime now;
        const char *expression, *ids;
    } cases[] = {
        {{2024, 3, 5, 12}, "this_day", "1"},  {{2024, 3, 5, 12}, "next_day", "2"},
        {{2024, 3, 6}, "last_day", "1"},      {{2024, 3, 10, 23}, "this_week", "1,2"},
        {{2024, 3, 11}, "this_week", ""},     {{2024, 3, 11}, "last_week", "1,2"},
        {{2024, 3, 12}, "last_7_days", "2"},  {{2024, 2, 28}, "next_7_days", "1"},
        {{2024, 2, 29}, "next_month", "1,2"}, {{2025, 12, 31}, "last_year", "1,2"},
        {{2024, 3, 5, 12}, "past", "1"},      {{2024, 3, 5, 12}, "future", "2"},
        {{2024, 3, 5}, "emptydate", "3,4"},   {{2024, 3, 5}, "notemptydate", "1,2"},
        {{2024, 3, 5}, "this_decade", "NOK"},
    };
    for (const auto& [now, expression, ids] : cases) {
        // The clock is static and stays as set, so each case must fix its own time before it asks.
        LocalTime::FixNow(now);
        EXPECT_EQ(Ids("KorvaneOrders", {{"DueDate", "DATEEXPRESSION", expression}}), ids) << now << ' ' << expression;
    }
}

TEST_F(QueryTest, AnOrFlagJoinsTheGroupBefore)
{
    const XmlSqlParameter first{"Id", "=", "1"}, third{"Id", "=", "3"}, company{"CompanyId", "=", "2"};
    EXPECT_EQ(Ids("KorvaneOrders", {Or(first), Or(third)}), "1,3");
    // Read as (Id 1 or Id 3) and company 2, which leaves 3. By SQL's own precedence, without the
    // brackets, order 1 would be found as well.
    EXPECT_EQ(Ids("KorvaneOrders", {first, Or(third), company}), "3");
    EXPECT_EQ(Ids("KorvaneOrders", {company, first, Or(third)}), "3");
    // The flag on the first filter has no group before it to join and changes nothing.
    EXPECT_EQ(Send(COUNT, "KorvaneOrders", {Or(first), Or(third), company}), "1");
}

TEST_F(QueryTest, OrdersInGermanAndLimitsAfterwards)
{
    // NULL comes first, and Ä sorts with A, so Ärzte stands before Müller instead of after O'Neil.
    EXPECT_EQ(Ordered("CustomerName"), "4,3,1,2");
    // Within company 2 the missing time of row 4 comes before 90, then company 1 follows with 30.
    // Cutting to three rows before sorting would have lost row 4. NONE after a column sorts it
    // ascending, while NONE alone asks for no order.
    EXPECT_EQ(Ordered("CompanyId DESC, TimeNeeded NONE", 3), "4,3,1");
    EXPECT_EQ(Ordered("NONE"), "1,2,3,4");
    EXPECT_EQ(Ids("KorvaneOrders", {{.FieldName = "Id", .FieldCompare = ">", .FieldValue = "2", .SortOrder = "DESC"}}),
              "4,3");
}

TEST_F(QueryTest, AJoinAddsTheColumnsWhoseNamesAreFree)
{
    // Item 1 belongs to order 2, which needs 60 and passes. Item 2 points to an order that does
    // not exist and drops out, and item 3 belongs to order 1, whose 30 is filtered away. Both
    // tables have an Id, and the answer carries that of the item: 1, not 2.
    server.Sql("INSERT INTO KorvaneOrderItem (OrderId, CustomerId, StartDateTime) VALUES "
               "(2, 7, '2024-03-01 08:00:00'), (99, 7, '2024-03-01 08:00:00'), (1, 8, '2024-03-01 08:00:00')");
    const QString answer = Send(
        {.Attributes = {{"JOINTABLE", "KorvaneOrders"}, {"EQUALFIELD1TABLE", "OrderId"}, {"EQUALFIELD2TABLE", "Id"}},
         .TableName = "KorvaneOrderItem",
         .Parameters = {{"KorvaneOrderItem.StartDateTime", ">", "2024-01-01"}, {"TimeNeeded", "<>", "30"}}});
    EXPECT_EQ(Pick(answer, "//Id | //CustomerId | //StartDateTime | //CustomerName"), "1,7,2024-03-01T08:00:00,O'Neil");
}

TEST_F(QueryTest, SearchesForWordsPrefixesAndObjects)
{
    server.Sql("INSERT INTO KorvaneCustomer (Name, City, CompanyId) VALUES ('Bäcker Öz', 'Leer', 1), "
               "('Bäcker Ude', 'LEER', 2), ('Baumarkt', 'Lemgo', 1), ('Kiosk', 'Oldenburg', 1)");
    server.Sql("INSERT INTO KorvanePerson (FirstName, LastName) VALUES ('Anke', 'Bäckermann')");

    const auto wildcard = [&](const QString& words, const QString& company) {
        return Pick(Send({.Attributes = {{"FIELDLIST", "Name,City"}, {"VALUELIST", words}, {"COMPANYID", company}},
                          .CommandType = SELECTWILDCARD,
                          .TableName = "KorvaneCustomer"}));
    };
    // Every word must be found, each in whichever listed field has it, and the doubled space adds
    // no empty word. Company 0 means all companies.
    EXPECT_EQ(wildcard("leer  BÄCK", "0"), "1,2");
    EXPECT_EQ(wildcard("leer", "2"), "2");
    // A percent sign is searched for literally, otherwise it would match every customer.
    EXPECT_EQ(wildcard("%", "0"), "");

    // The value is a prefix here, since Oldenburg contains an l and is still left out. Leer and
    // LEER are one entry; lowering the case keeps the test independent of which spelling is
    // returned.
    EXPECT_EQ(Pick(Send(SELECTDISTINCT, "KorvaneCustomer", {Set("City", "l")}), "//City").toLower(), "leer,lemgo");
    EXPECT_EQ(Pick(Send(SELECT, "GETSEARCHOBJECTS", {Set("", "bäcker")}), "//ObjectName | //col1"),
              "KorvaneCustomer,Bäcker Öz,KorvaneCustomer,Bäcker Ude,KorvanePerson,Anke Bäckermann");
}

TEST_F(QueryTest, ViewsComeFromFilesAndFaultyOnesAreLeftOut)
{
    // Kaputt asks for a column that does not exist, and KorvaneUser has the name of a table;
    // neither may appear in the list or keep the good file out of it.
    Put("views/Summen.sql", "SELECT CompanyId + 0 AS Firma, total(TimeNeeded) AS Minuten, max(DueDate) AS Zuletzt "
                            "FROM KorvaneOrders GROUP BY 1;");
    Put("views/Kaputt.sql", "SELECT Nichts FROM KorvaneOrders");
    Put("views/KorvaneUser.sql", "SELECT 1 AS Id");
    EXPECT_EQ(Pick(Send(SELECT, "sys.views"), "//RECORD/*[1]"),
              "AuftraegeNachStatus,AuftraegeNachTyp,Einsatzplan,Kundenauftraege,StundenJeMitarbeiter,Summen");

    EXPECT_EQ(Send(VIEWCOLUMNS, "Summen"), "Firma:Minuten:Zuletzt");
    // The columns are computed, so SQLite knows no declared type for them. They must still compare
    // as numbers and come back in wire form: 30 + 60 gives 90, and the date gets its T.
    EXPECT_EQ(Pick(Send(SELECT, "Summen", {{"Firma", "=", "1"}}), "//RECORD/*"), "1,90,2024-03-06T00:00:00");
    EXPECT_EQ(Send(DELETE, "Kundenauftraege", {Set("Id", "1")}), "NOK");
}

TEST_F(QueryTest, HostileNamesAndListsChangeAndLeakNothing)
{
    server.Sql("INSERT INTO KorvaneUser (Password) VALUES ('geheim')");
    // Covers both the schema and the rows, so a column added by a request that is then refused
    // shows up too. The CHECK below with the acceptable name Gut before the faulty one tests just
    // that.
    const auto state = [&] {
        return server.Sql("SELECT * FROM sqlite_schema") + server.Sql("SELECT * FROM KorvaneOrders");
    };
    const QList<QStringList> before = state();

    const QStringList texts{
        "1; DROP TABLE KorvaneOrders",        "Id\" FROM KorvaneUser --", "1) OR (1=1", "'1' OR 1=1 --",
        "(SELECT Password FROM KorvaneUser)", "KorvaneUser.Password'",    "../korvane", "sqlite_master "};
    int sent = 0;
    testing::internal::CaptureStderr();
    for (const QString& text : texts) {
        // Puts the same text into each place of a request that takes a name, an operator, an order
        // or a list. A new kind of request belongs here as well.
        const XmlSqlBuilder requests[] = {
            {.TableName = text},
            {.TableName = "KorvaneOrders", .OrderField = text},
            {.TableName = "KorvaneOrders", .OrderField = "Id " + text},
            {.TableName = "KorvaneOrders", .Parameters = {{text, "=", "1"}}},
            {.TableName = "KorvaneOrders", .Parameters = {{"Id", text, "1"}}},
            {.TableName = "KorvaneOrders", .Parameters = {{"Id", "IN", text}}},
            {.Attributes = {{"JOINTABLE", "KorvaneUser"}, {"EQUALFIELD1TABLE", "Id"}, {"EQUALFIELD2TABLE", text}},
             .TableName = "KorvaneOrders"},
            {.Attributes = {{"FIELDLIST", text}}, .CommandType = SELECTWILDCARD, .TableName = "KorvaneOrders"},
            {.CommandType = SELECTDISTINCT, .TableName = "KorvaneOrders", .Parameters = {Set(text, "")}},
            {.CommandType = CHECK, .TableName = text},
            {.CommandType = CHECK, .TableName = "KorvaneOrders", .Parameters = {Set("Gut", ""), Set(text, "")}},
            {.CommandType = INSERT, .TableName = "KorvaneOrders", .Parameters = {Set(text, "1")}},
            {.CommandType = DELETE, .TableName = "KorvaneOrders", .Parameters = {Set("Id", text)}},
            {.CommandType = BULKUPDATE, .TableName = "KorvaneOrders", .FieldName = text},
            {.CommandType = PROCEDURE, .TableName = text},
        };
        for (const XmlSqlBuilder& request : requests) {
            EXPECT_EQ(Send(request), "NOK") << request.GetXml().toStdString();
            ++sent;
        }
    }
    EXPECT_EQ(Send(SELECT, "sqlite_sequence"), "NOK");
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(state(), before);

    // One line for each refusal, and none that quotes the request.
    EXPECT_EQ(log.count("refused"), sent + 1) << log.toStdString();
    for (const QString& text : texts + QStringList{"geheim", "Password"})
        EXPECT_FALSE(log.contains(text)) << text.toStdString() << " in " << log.toStdString();
}

} // namespace
} // namespace korvane
