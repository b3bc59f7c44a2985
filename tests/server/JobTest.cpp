/*
 * Seeds tables by plain SQL, runs a customer merge, an order search or an export, and compares the
 * answer, the rows left or the file written. Rows are named by the ids they get in the order of
 * their insertion, starting at 1, so adding a row in the middle shifts the expectations. Pick
 * joins the values that an XPath expression finds with commas.
 */
#include "ServerTest.h"

namespace korvane {
namespace {

using JobTest = ServerTest;

TEST_F(JobTest, AMergeHandsEverythingOver)
{
    server.Sql("INSERT INTO KorvaneCustomer (Name) VALUES ('a'), ('b')");
    server.Sql("INSERT INTO KorvaneOrders (CustomerId) VALUES (1), (3)");
    // Both rows carry the object id 1, but only the first means the customer: the merge must look
    // at ObjectName too, and 2,1 is the result.
    server.Sql("INSERT INTO KorvaneChat (ObjectName, ObjectId) VALUES ('KorvaneCustomer', 1), ('KorvaneOrders', 1)");
    // The customer stands once on the left and once on the right of a pair, so both sides have to
    // be rewritten: 1,1 and 1,1 become 2,1 and 1,2.
    server.Sql("INSERT INTO KorvaneObjectJoin (ObjectName1, ObjectId1, ObjectName2, ObjectId2) VALUES "
               "('KorvaneCustomer', 1, 'KorvaneNote', 1), ('KorvaneNote', 1, 'KorvaneCustomer', 1)");
    const auto merge = [&](const char* source, const char* destination) {
        return SendFile({.CommandType = MERGE_CUSTOMER,
                         .Attributes = {{"SOURCECUSTOMERID", source}, {"DESTCUSTOMERID", destination}}});
    };
    EXPECT_EQ(merge("1", "1"), "NOK");
    EXPECT_EQ(merge("1", "3"), "NOK");
    EXPECT_EQ(merge("1", "2"), "OK");
    EXPECT_EQ(Ids("KorvaneCustomer", {}), "2");
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneOrders"), "//CustomerId"), "2,3");
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneChat"), "//ObjectId"), "2,1");
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneObjectJoin"), "//ObjectId1 | //ObjectId2"), "2,1,1,2");
}

TEST_F(JobTest, FindsOpenOrdersNearAPlaceAndAlongARoute)
{
    // A tenth of a degree is 11 km, or 13 minutes, which the planning engine counts as a quarter of an hour; 22 km are
    // two. The orders from the fourth on are nearest, but not to be had.
    server.Sql(
        "INSERT INTO KorvaneOrders (CustomerLat, CustomerLng, CustomerZip, OrderState, TimeNeeded, CompanyId, "
        "Locked4SimulationBy, ParentOrderId, EarliestDate) VALUES "
        "(53.2, 8, '28195', 1, 60, 1, 0, 0, NULL), (53.1, 8, '26122', 12, 60, 1, 0, 0, '2024-03-05 15:00:00'), "
        "(52.85, 8, '49661', 23, 60, 1, 0, 0, NULL), (53, 8, '', 2, 60, 1, 0, 0, NULL), "
        "(53, 8, '', 1, 999, 1, 0, 0, NULL), (53, 8, '', 1, 60, 2, 0, 0, NULL), (53, 8, '', 1, 60, 1, 5, 0, NULL), "
        "(53, 8, '', 1, 60, 1, 0, 5, NULL), (53, 8, '', 1, 60, 1, 0, 0, '2024-03-06 00:00:00')");
    server.Sql("INSERT INTO KorvaneEmployee (ZipMainId) VALUES (1)");
    server.Sql("INSERT INTO KorvaneZipMain (Name) VALUES ('Bremen')");
    server.Sql("INSERT INTO KorvaneZipDetail (ZipMainId, RangeStart, RangeEnd) VALUES (1, '27000', '28999')");
    const auto find = [&](XmlFileSystemBuilder::CommandTypeEnum command, const char* minutes, RequestAttributes more) {
        more.insert(more.end(), {{"EMPLOYEEID", "1"},
                                 {"COMPANYID", "1"},
                                 {"MAXMINUTES", minutes},
                                 {"REQUESTCOUNT", "5"},
                                 {"EARLIESTDATE", "2024-03-05"}});
        return SendFile({.CommandType = command, .Attributes = more});
    };
    const RequestAttributes here{{"LAT", "53,0"}, {"LNG", "8"}};

    // By distance: order 2 at 0.1 degrees, 3 at 0.15 and 1 at 0.2. The last needs 30 minutes of
    // riding and 60 of work, which 150 hold and the 75 of the next check do not; there 15 and 60
    // fit exactly.
    EXPECT_EQ(Pick(find(REQUEST_NEAREST_ORDER, "150", here), "//order/@Id"), "2,3,1");
    EXPECT_EQ(Pick(find(REQUEST_NEAREST_ORDER, "75", here), "//@Duration | //@Distance"), "15,11.12,15,16.68");
    // A route goes on from the order before: 15 and 60 minutes take it to order 2, and order 1 is
    // another 0.1 degrees on, which makes 150 exactly. Order 3 is nearer to the start but 0.25
    // degrees from order 2, too far for the 75 minutes left.
    EXPECT_EQ(Pick(find(REQUEST_ORDERS_ROUTE, "150", here), "//order/@Id"), "2,1");
    EXPECT_EQ(find(REQUEST_NEAREST_ORDER, "70", here), "NOK");
    // The zip area 27000 to 28999 leaves order 1 with 28195 alone; 26122 and 49661 lie outside.
    // The start is given as a zip that here only order 3 carries; for 99999, which no order has,
    // no place is found.
    EXPECT_EQ(Pick(find(REQUEST_NEAREST_ORDER, "150", {{"ZIP", "49661"}, {"USEZIPAREA", "TRUE"}}), "//order/@Id"), "1");
    EXPECT_EQ(find(REQUEST_NEAREST_ORDER, "150", {{"ZIP", "99999"}}), "LOCATION_NOT_FOUND");
}

// What the planning engine refuses to plan for an employee whatever the time is never offered to him.
TEST_F(JobTest, OffersOnlyOrdersThatTheEmployeeMayTake)
{
    // All at one place, so that they come in the order of their ids.
    server.Sql("INSERT INTO KorvaneOrders (CustomerLat, CustomerLng, OrderState, TimeNeeded, QualificationId, "
               "PreferredEmployeeId, CustomerZip, ParentOrderNumber, DueDate) VALUES "
               "(53, 8, 1, 60, 0, 0, '28195', NULL, NULL), "  // 1: anybody's
               "(53, 8, 1, 60, 7, 0, '28195', NULL, NULL), "  // 2: a trade that Anna has
               "(53, 8, 1, 60, 8, 0, '28195', NULL, NULL), "  // 3: a trade that nobody has
               "(53, 8, 1, 60, 0, 1, '28195', NULL, NULL), "  // 4: for Anna
               "(53, 8, 1, 60, 0, 2, '28195', NULL, NULL), "  // 5: for Bert
               "(53, 8, 1, 60, 0, 0, '30159', NULL, NULL), "  // 6: outside Anna's zip area
               "(53, 8, 1, 60, 0, 0, '28195', 'A-1', NULL), " // 7: a child order, planned behind its parent
               "(53, 8, 1, 60, 0, 0, '28195', NULL, '2030-01-07 08:00:00'), " // 8: a fixed date, set aside
               "(53, 8, 1, 60, 0, 0, '2800', NULL, NULL)"); // 9: compared as texts, '2800' lies in '27000' to '28999'
    server.Sql("INSERT INTO KorvaneEmployee (LastName, ZipMainId) VALUES ('Anna', 1), ('Bert', 0)");
    server.Sql("INSERT INTO KorvaneQualification2Employee (EmployeeId, QualificationId) VALUES (1, 7), (2, 9)");
    server.Sql("INSERT INTO KorvaneZipMain (Name) VALUES ('Bremen')");
    server.Sql("INSERT INTO KorvaneZipDetail (ZipMainId, RangeStart, RangeEnd) VALUES (1, '27000', '28999')");

    struct Case
    {
        const char* employee;
        const char* useZipArea;
        QString offered;
    };
    // For Anna, 3 wants another trade, 5 is meant for Bert and 7 is a child order; with the zip
    // area 6 drops out as well. Bert loses 2 and 3 for want of the trade, 4 to Anna and 7 again.
    const Case cases[] = {
        {"1", "FALSE", "1,2,4,6,8,9"},
        {"1", "TRUE", "1,2,4,8,9"},
        {"2", "FALSE", "1,5,6,8,9"},
        {"2", "TRUE", "NOK"}, // without a zip area of his own
    };
    for (const auto& [employee, useZipArea, offered] : cases) {
        // Both commands have to offer the same. Nine orders of 60 minutes with a quarter's ride
        // each make 675 minutes, so neither the 6000 minutes nor the count of 20 cuts the list
        // short.
        for (const auto command : {REQUEST_NEAREST_ORDER, REQUEST_ORDERS_ROUTE}) {
            const QString answer = SendFile({.CommandType = command,
                                             .Attributes = {{"EMPLOYEEID", employee},
                                                            {"MAXMINUTES", "6000"},
                                                            {"REQUESTCOUNT", "20"},
                                                            {"EARLIESTDATE", "2030-01-07"},
                                                            {"LAT", "53"},
                                                            {"LNG", "8"},
                                                            {"USEZIPAREA", useZipArea}}});
            EXPECT_EQ(Pick(answer, "//order/@Id"), offered)
                << employee << " " << useZipArea << " " << XmlFileSystemBuilder::CommandWord(command);
        }
    }
}

// The time is counted as the engine places it: the work rounded up to quarters and shared with an attendant, then
// a ride of at least one quarter.
TEST_F(JobTest, OffersOnlyWhatFitsInTheQuartersOfTheEngine)
{
    server.Sql("INSERT INTO KorvaneOrders (CustomerLat, CustomerLng, OrderState, TimeNeeded) VALUES "
               "(53, 8, 1, 20), (53, 8, 1, 40)");
    server.Sql("INSERT INTO KorvaneEmployee (LastName, HasOneAttendant) VALUES ('Anna', 0), ('Bert', 1)");
    struct Case
    {
        const char* employee;
        const char* minutes;
        QString offered;
    };
    // The ride takes a quarter even at distance zero. Anna needs 30 + 15 = 45 minutes for the
    // first order and 45 + 15 = 60 for the second. For Bert two quarters are halved to one, which
    // gives 30, and three to two, rounded up, which gives 45.
    const Case cases[] = {
        {"1", "44", "NOK"}, // 20 min are two quarters, with the ride three
        {"1", "45", "1"},   // which 45 minutes hold
        {"2", "29", "NOK"}, // shared, still a quarter and the ride
        {"2", "44", "1"},   // 40 min are three quarters, shared two
        {"2", "45", "1,2"}, // which 45 minutes hold
    };
    for (const auto& [employee, minutes, offered] : cases) {
        const QString answer = SendFile({.CommandType = REQUEST_NEAREST_ORDER,
                                         .Attributes = {{"EMPLOYEEID", employee},
                                                        {"MAXMINUTES", minutes},
                                                        {"REQUESTCOUNT", "5"},
                                                        {"LAT", "53"},
                                                        {"LNG", "8"}}});
        EXPECT_EQ(Pick(answer, "//order/@Id"), offered) << employee << " " << minutes;
    }
}

TEST_F(JobTest, AViewExportHoldsOnlyTheMembersRowsAndNoSecrets)
{
    server.Sql(
        "INSERT INTO KorvaneUser (UserName, Password, LastName) VALUES ('a', 'geheim', 'Ude'), ('b', 'geheim', 'Öz')");
    const auto exported = [&](const char* columns, const char* lastName) {
        EXPECT_EQ(SendFile({.ObjectName = "KorvaneUser",
                            .DestinationDirectory = "\\DIR_1",
                            .DestinationSubDirectory = "Data",
                            .FileName = "u.xml",
                            .ColumnList = columns,
                            .CompareFieldName = "LastName",
                            .CompareFieldValue = lastName,
                            .CommandType = EXPORT_DATA}),
                  "OK");
        return Read("files/DIR_1/Data/u.xml");
    };
    // Verloren and Password are both asked for and both left out without failing the export: only
    // b and the id 2 remain.
    EXPECT_EQ(Pick(exported("UserName, Verloren, Password, Id", "Öz"), "//RECORD/*"), "b,2");
    EXPECT_EQ(Pick(exported("", "Ude"), "//Id | //Password"), "1");
    // An empty value does not switch the comparison off: no user has an empty last name, so no
    // record comes out.
    EXPECT_EQ(Pick(exported("", "")), "");
}

TEST_F(JobTest, AnXmlExportNestsByLevelAndRepeatsItsLoops)
{
    server.Sql("INSERT INTO KorvaneCustomer (Name) VALUES ('Ude & Co')");
    server.Sql("INSERT INTO KorvaneOrders (CustomerId, OrderNumber) VALUES (1, 'A'), (2, 'B'), (1, 'C')");
    server.Sql("INSERT INTO KorvaneOrderTask (OrderId, Position) VALUES (1, 'x'), (1, 'y')");
    server.Sql("INSERT INTO KorvaneXmlExportHeader (TableName, RootName, DestinationDirectory, FilePrefix) VALUES "
               "('KorvaneCustomer', 'Kunde', 'C:\\Export', 'K_')");
    // Sequence decides the order and not the id: 'der Ort' is inserted first but comes last with
    // 90. NodeType is 0 for an element, 1 for the start of a loop and 2 for its end; a loop's
    // Value names the column that ties its rows to the record around it. So the outer loop takes
    // the orders with CustomerId 1, which leaves out B, and the inner one the tasks of each order.
    server.Sql("INSERT INTO KorvaneXmlExportNode (XmlExportHeaderId, Sequence, IndentLevel, NodeType, Name, TableName, "
               "Value, DefaultValue) VALUES (1, 90, 2, 0, 'der Ort', 'KorvaneCustomer', 'City', 'Leer'), "
               "(1, 10, 1, 0, 'Kunde', '', '', ''), (1, 15, 2, 0, '#comment', '', '', ''), "
               "(1, 20, 2, 1, 'while', 'KorvaneOrders', 'CustomerId', ''), (1, 30, 2, 0, 'Auftrag', '', '', ''), "
               "(1, 40, 3, 1, 'while', 'KorvaneOrderTask', 'OrderId', ''), (1, 50, 3, 0, 'P', 'KorvaneOrderTask', "
               "'Position', ''), "
               "(1, 60, 3, 2, 'wend', '', '', ''), (1, 70, 2, 2, 'wend', '', '', '')");
    // The node ids follow the insertion above, so 2 is Kunde with sequence 10 and 5 is Auftrag
    // with 30.
    server.Sql("INSERT INTO KorvaneXmlExportAttribute (XmlExportNodeId, AttributeName, TableName, Value) VALUES "
               "(2, 'n', 'KorvaneCustomer', 'Name'), (5, 'nr', 'KorvaneOrders', 'OrderNumber')");
    const auto run = [&](const char* record) {
        return SendFile({.CommandType = XML_EXPORT, .Attributes = {{"DEFINITIONID", "1"}, {"RECORDID", record}}});
    };
    EXPECT_EQ(run("7"), "NOK");
    EXPECT_EQ(run("1"), "OK");
    // Line breaks and indentation are removed first. Order C has no tasks and closes empty; the
    // blank in 'der Ort' becomes an underscore, since an XML name cannot hold one, and the City
    // left unset gives the default Leer. The #comment node leaves nothing.
    EXPECT_EQ(
        Read("files/Export/K_1.xml").remove(QRegularExpression("\n *")),
        R"(<?xml version="1.0" encoding="UTF-8"?><Kunde n="Ude &amp; Co"><Auftrag nr="A"><P>x</P><P>y</P></Auftrag>)"
        R"(<Auftrag nr="C" /><der_Ort>Leer</der_Ort></Kunde>)");
}

} // namespace
} // namespace korvane
