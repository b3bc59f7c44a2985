/*
 * Covers both directions of the wire format: the XML that reads send, and the way answers become
 * records. The first test uses the fixture's server; the AnswerReading tests build their answers
 * as text and hand them to the readers directly. ReadAnswer parses an answer and passes it to a
 * callback, where RecordReader takes in the rows with Read before Finish gives the records.
 * ReadInSlices instead hands a regular answer over as several smaller documents, and a whole one
 * otherwise.
 */
#include "core/Error.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/wire/RecordReader.h"
#include "support/StoreTest.h"

#include <QThread>

#include <mutex>
#include <set>

namespace korvane {
namespace {

using RequestTextTest = StoreTest;
using Customer = KorvaneCustomer;

/// What the reads other than the plain query send, word and XML, with the company 7 selected.
TEST_F(RequestTextTest, TheOtherReadsAndTheServerJobsAreSentLiterallyLikeThis)
{
    const QString head = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const QString tail = "<CHECKFORCHANGES>False</CHECKFORCHANGES>";
    struct Case
    {
        // A function, so that nothing is sent while the list is being built; the requests go out
        // in the loop below, after the company has been set.
        std::function<void()> send;
        QString word;
        QString xml;
    };
    // The company shows up as an attribute of TABLE in the wildcard and distinct reads, as a
    // parameter in the customers' join and the count, and not at all in the other requests. A TOP
    // of -1 stands where no limit is given.
    const std::vector<Case> cases{
        {[] { Await(Table::SelectWildCard<Customer>("Name,Address1,Zip,City", R"(Jan "ß", a*&b)", 30)); },
         "SELECTWILDCARD",
         R"(<root TYPE="SELECTWILDCARD"><TABLE TABLENAME="KorvaneCustomer" FIELDLIST="Name,Address1,Zip,City" )"
         R"(VALUELIST="Jan &quot;ß&quot;, a*&amp;b" COMPANYID="7">KorvaneCustomer</TABLE>)" +
             tail + "<ORDERFIELD></ORDERFIELD><TOP>30</TOP></root>"},
        {[] {
             // The bar in the value is sent as it is, and ISORFILTER stays FALSE in spite of Or:
             // the join turns neither into anything else. The `>` may stand unescaped in an XML
             // attribute.
             Await(Table::SelectWithJoin<KorvaneOrderItem>(
                 Where("KorvaneOrderItem.StartDateTime", ">=", LocalTime(2018, 7, 1, 14, 5)).Or("OrderNumber", "A|B"),
                 "StartDateTime", "KorvaneOrders", "OrderId", "Id"));
         },
         "QUERY",
         R"(<root TYPE="SELECT"><TABLE JOINTABLE="KorvaneOrders" EQUALFIELD1TABLE="OrderId" EQUALFIELD2TABLE="Id">)"
         "KorvaneOrderItem</TABLE>" +
             tail +
             "<ORDERFIELD>StartDateTime</ORDERFIELD><TOP>-1</TOP>"
             R"(<PARAMETER NAME="KorvaneOrderItem.StartDateTime" COMPARE=">=" ISORFILTER="FALSE" SORT="NONE" )"
             R"(FIELDTYPE="System.DateTime">2018-07-01 14:05:00</PARAMETER>)"
             R"(<PARAMETER NAME="OrderNumber" COMPARE="=" ISORFILTER="FALSE" SORT="NONE" )"
             R"(FIELDTYPE="System.String">A|B</PARAMETER></root>)"},
        {[] { Await(Table::SelectWithJoin<Customer>({}, {}, {}, {}, {})); }, "QUERY",
         R"(<root TYPE="SELECT"><TABLE JOINTABLE="" EQUALFIELD1TABLE="" EQUALFIELD2TABLE="">KorvaneCustomer</TABLE>)" +
             tail +
             "<ORDERFIELD></ORDERFIELD><TOP>-1</TOP>"
             R"(<PARAMETER NAME="CompanyId" COMPARE="=" ISORFILTER="FALSE" SORT="NONE">7</PARAMETER></root>)"},
        {[] { Await(Table::Count<Customer>(Where(&Customer::Zip, "26122"))); }, "COUNT",
         R"(<root TYPE="COUNT"><TABLE>KorvaneCustomer</TABLE>)" + tail +
             "<ORDERFIELD></ORDERFIELD><TOP>-1</TOP>"
             R"(<PARAMETER NAME="Zip" COMPARE="=" ISORFILTER="FALSE" SORT="NONE" FIELDTYPE="System.String">26122)"
             R"(</PARAMETER><PARAMETER NAME="CompanyId" COMPARE="=" ISORFILTER="FALSE" SORT="NONE">7</PARAMETER>)"
             "</root>"},
        {[] { Await(Table::GetDistinctValues("KorvaneCustomer", "City", "Ol", 10)); }, "SELECTDISTINCT",
         R"(<root TYPE="SELECTDISTINCT"><TABLE COMPANYID="7">KorvaneCustomer</TABLE>)" + tail +
             R"(<ORDERFIELD></ORDERFIELD><TOP>10</TOP><PARAMETER NAME="City" ISORFILTER="FALSE" SORT="NONE">Ol)"
             "</PARAMETER></root>"},
        {[] { Await(Table::GetSearchObjects("Emden <Hafen>")); }, "QUERY",
         R"(<root TYPE="SELECT"><TABLE>GETSEARCHOBJECTS</TABLE>)" + tail +
             R"(<ORDERFIELD></ORDERFIELD><TOP>-1</TOP><PARAMETER NAME="" ISORFILTER="FALSE" SORT="NONE">)"
             "Emden &lt;Hafen&gt;</PARAMETER></root>"},
        {[] { Await(Table::GetViewColumns("sys.views")); }, "VIEWCOLUMNS",
         R"(<root TYPE="VIEWCOLUMNS"><TABLE>sys.views</TABLE>)" + tail +
             "<ORDERFIELD></ORDERFIELD><TOP>-1</TOP></root>"},
        {[] { Await(Table::ERPSync()); }, "ERPSYNC",
         R"(<root TYPE="ERPSYNC"><TABLE></TABLE>)" + tail + "<ORDERFIELD></ORDERFIELD><TOP>-1</TOP></root>"},
    };

    Generell::CompanyId = 7;
    for (const Case& sent : cases) {
        sent.send();
        SCOPED_TRACE(sent.word.toStdString());
        // The word is checked apart from the XML because the TYPE in there can differ: a QUERY
        // carries the type SELECT.
        EXPECT_EQ(server.Requests().last().word, sent.word);
        EXPECT_EQ(server.Requests().last().xml, head + sent.xml);
    }
}

/// The answer to a query of `count` customers.
std::string Customers(int count)
{
    std::string xml = "<root>";
    // Rows count from 1, so the Id and the name of the last one both carry `count`.
    for (int row = 1; row <= count; ++row)
        xml += "<RECORD><Id>" + std::to_string(row) + "</Id><Name>Kunde " + std::to_string(row) + "</Name></RECORD>";
    return xml + "</root>";
}

TEST(AnswerReading, ALargeAnswerIsParsedAndTurnedIntoRecordsOffTheUiThread)
{
    // Ten rows are read on the calling thread, 20,000 on another one.
    for (const auto& [count, offThread] : {std::pair(10, false), {20'000, true}}) {
        const QThread* readOn = nullptr;
        wire::RecordReader reader(Customer::StaticInfo(), {});
        Await(wire::ReadAnswer(Customers(count), [&](const AnswerDocument& answer) {
            readOn = QThread::currentThread();
            reader.Read(answer);
        }));
        // Finish may only follow once the answer has been awaited, as the callback above has then
        // handed over all rows.
        const auto records = Await(reader.Finish());
        EXPECT_EQ(readOn != QThread::currentThread(), offThread) << count;
        ASSERT_EQ(records.size(), size_t(count));
        EXPECT_EQ(std::static_pointer_cast<Customer>(records.back())->Name, QString("Kunde %1").arg(count));
    }
}

TEST(AnswerReading, LargeAnswersAreReadOnOneThreadAlsoWhenTheyComeTogether)
{
    // Their rows then come from the heap that the rows before them have left: glibc keeps one for each thread.
    std::mutex guard;
    // Holds the threads on which the callbacks ran. The lock is needed because callbacks on
    // different threads, the very case this test would report, could insert at the same time.
    std::set<const QThread*> readOn;
    std::vector<Task<>> reads;
    for (int read = 0; read < 3; ++read)
        reads.push_back(wire::ReadAnswer(Customers(20'000), [&](const AnswerDocument&) {
            const std::lock_guard lock(guard);
            readOn.insert(QThread::currentThread());
        }));
    // All three reads are created before the first one is awaited, so that they can overlap.
    for (Task<>& read : reads)
        Await(read);
    EXPECT_EQ(readOn.size(), 1u);
}

std::string Row(int id)
{
    return "<RECORD><Id>" + std::to_string(id) + "</Id><Name>Kunde " + std::to_string(id) + "</Name></RECORD>";
}

/// "Id=Name" of each row, as `read` gets them, and the number of documents that it got.
std::pair<std::vector<std::string>, int> RowsRead(const std::string& answer, size_t rowsPerSlice)
{
    std::pair<std::vector<std::string>, int> read;
    const auto take = [&](const AnswerDocument& document) {
        ++read.second;
        // pugixml gives an empty text for a missing child, so an empty row still counts and
        // appears as `=`.
        for (const pugi::xml_node row : document.Rows())
            read.first.push_back(row.child_value("Id") + std::string("=") + row.child_value("Name"));
    };
    // Zero reads the answer as one document, which serves as the reference for the sliced reading.
    if (rowsPerSlice == 0)
        take(AnswerDocument(answer));
    else
        AnswerDocument::ReadInSlices(answer, rowsPerSlice, take);
    return read;
}

TEST(AnswerReading, ALargeAnswerIsReadInSlicesOfRowsAndOtherwiseWhole)
{
    const std::string escaped = "<RECORD><Id>3</Id><Name>&lt;Drei&gt; &amp; Co</Name></RECORD>";
    // The last value is the number of documents at two rows a slice: five plain rows give 3, as 2
    // + 2 + 1, and three rows give 2. Where rows are empty, nested, wrapped, set apart by line
    // breaks or hold CDATA, the answer comes whole and gives 1. Cutting at every `</RECORD>` would
    // tear the nested row and the one with that tag inside its CDATA.
    const std::vector<std::tuple<const char*, std::string, int>> cases{
        {"plain rows",
         R"(<?xml version="1.0" encoding="UTF-8"?><root>)" + Row(1) + Row(2) + escaped + Row(4) + Row(5) + "</root>",
         3},
        {"rows without a text", "<root><RECORD><Id>1</Id><Name/></RECORD>" + Row(2) + Row(3) + "</root>", 2},
        {"an empty row", "<root>" + Row(1) + "<RECORD/>" + Row(3) + "</root>", 1},
        {"rows within rows",
         "<root><RECORD><Id>1</Id><RECORD><Id>9</Id></RECORD></RECORD>" + Row(2) + Row(3) + "</root>", 1},
        {"rows within other elements",
         "<root><TABLE>" + Row(1) + Row(2) + "</TABLE><TABLE>" + Row(3) + "</TABLE></root>", 1},
        {"an end of a row in CDATA",
         "<root>" + Row(1) + "<RECORD><Id>2</Id><Name><![CDATA[x</RECORD><RECORD>]]></Name></RECORD>" + Row(3) +
             "</root>",
         1},
        {"an exclamation mark in a text, which begins no CDATA",
         "<root>" + Row(1) + "<RECORD><Id>2</Id><Name>Achtung!</Name></RECORD>" + Row(3) + "</root>", 2},
        {"rows on lines of their own", "<root>\n" + Row(1) + "\n" + Row(2) + "\n" + Row(3) + "\n</root>", 1},
        {"no rows", "<root></root>", 1},
    };
    for (const auto& [what, answer, documents] : cases) {
        SCOPED_TRACE(what);
        const auto [rows, sliced] = RowsRead(answer, 2);
        // However the answer is cut, the rows and their order have to stay the same.
        EXPECT_EQ(rows, RowsRead(answer, 0).first);
        EXPECT_EQ(sliced, documents);
    }
}

TEST(AnswerReading, RowsOfALargeAnswerShareTheTextsThatTheyRepeatInAnyOrder)
{
    const QStringList towns{"Aurich", "Stuhr", "Friesoythe"};
    std::string xml = "<root>";
    // Rows 0, 97, 194 and so on up to 970 get a town of their own; the others take the three towns
    // in turn.
    for (int row = 0; row < 1000; ++row) {
        // A town of its own now and then, also after the first rows have shown that the towns repeat.
        const std::string town = row % 97 == 0 ? "Ort " + std::to_string(row) : towns[row % 3].toStdString();
        xml += "<RECORD><Id>" + std::to_string(row + 1) + "</Id><Name>Kunde " + std::to_string(row) + "</Name><City>" +
               town + "</City></RECORD>";
    }
    const auto records = Await(wire::ReadRecords(Customer::StaticInfo(), {}, xml + "</root>"));
    ASSERT_EQ(records.size(), 1000u);
    const auto customer = [&](int row) { return std::static_pointer_cast<Customer>(records[size_t(row)]); };
    for (int row = 0; row < 1000; ++row) {
        EXPECT_EQ(customer(row)->Name, QString("Kunde %1").arg(row));
        EXPECT_EQ(customer(row)->City, row % 97 == 0 ? QString("Ort %1").arg(row) : towns[row % 3]);
    }
    // Rows 1 and 997 both leave 1 when divided by 3, hence Stuhr. Equal addresses mean that they
    // share one buffer; constData is used because data() on a non-const QString would detach it.
    // Appending then gives row 1 a buffer of its own and leaves row 997 as it was.
    EXPECT_EQ(customer(1)->City.constData(), customer(997)->City.constData());
    customer(1)->City.append(" (Ostfriesland)");
    EXPECT_EQ(customer(997)->City, "Stuhr");
}

TEST(AnswerReading, AnAnswerCutShortOrRefusedGivesNoRowsButAnError)
{
    // Also cut short in the root's end tag, or ended by another: its rows alone would read well.
    for (const std::string& answer : {"<root>" + Row(1) + Row(2) + "<RECORD><Id>3</Id><Na", "<root>" + Row(1) + Row(2),
                                      "<root>" + Row(1) + Row(2) + "</ro", "<root>" + Row(1) + Row(2) + "</other>",
                                      std::string("NOK"), std::string()}) {
        // At one row a slice, the first rows could be delivered before the broken end is reached.
        // The count of 0 shows that none is, so the callback never gets part of a result that
        // later turns out to be incomplete.
        int documents = 0;
        EXPECT_THROW(AnswerDocument::ReadInSlices(answer, 1, [&](const AnswerDocument&) { ++documents; }), Error)
            << answer;
        EXPECT_EQ(documents, 0) << answer;
    }
}

} // namespace
} // namespace korvane
