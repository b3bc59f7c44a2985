/*
 * Checks the CSV export of a month's bookings, first as text from BuildCsv and then through the
 * page that writes it to a picked file. The fixture stores a company, an employee and a time type,
 * and Book adds bookings that point to the first two. The export looks these rows up to fill in
 * names next to the ids, so the tests also cover a booking whose employee or time type is missing.
 */
#include "features/exports/TimeAccountingExport.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneTimeAccounting.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using Booking = KorvaneTimeAccounting;

struct TimeAccountingExportTest : StoreTest
{
    // Adds a booking for the fixture's employee and company. A time type is set only when the
    // caller passes one in the extra values, so a plain booking has none.
    KorvaneTimeAccountingPtr Book(LocalTime start, LocalTime end, std::vector<ColumnValue> more = {})
    {
        more.push_back({&Booking::StartTime, start});
        more.push_back({&Booking::EndTime, end});
        more.push_back({&Booking::EmployeeId, employee->Id});
        more.push_back({&Booking::CompanyId, company->Id});
        return Add<Booking>(more);
    }

    // A text that ends with CR LF gives one empty string more at the end: a header alone makes two
    // entries.
    static QStringList Lines(const CsvWriter& csv) { return csv.Text().split("\r\n"); }

    // The semicolon is there on purpose, since names from other tables must not break the columns
    // either.
    KorvaneCompanyPtr company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nord; Süd GmbH"}});
    KorvaneEmployeePtr employee = Add<KorvaneEmployee>({{&KorvaneEmployee::ShortName, "BE"},
                                                        {&KorvaneEmployee::LastName, "Berg"},
                                                        {&KorvaneEmployee::FirstName, "Anna"}});
    KorvaneTimeTypePtr travel =
        Add<KorvaneTimeType>({{&KorvaneTimeType::Name, "Fahrt"}, {&KorvaneTimeType::SourceIdentifier, "F1"}});
};

TEST_F(TimeAccountingExportTest, AMonthHoldsTheBookingsThatStartInIt)
{
    // The note mixes separators and line ends. Semicolon, CR LF and a lone LF each become one
    // space in the export, while a lone CR and the quotes stay as they are.
    const auto mid = Book({2019, 1, 15, 8, 15}, {2019, 1, 15, 9},
                          {{&Booking::TimeTypeId, travel->Id},
                           {&Booking::Distance, 12.5},
                           {&Booking::Minutes, 45},
                           {&Booking::OrderNumber, "A-1"},
                           {&Booking::KorId, "K7"},
                           {&Booking::Note, "eins;zwei\r\ndrei\nvier\rfünf \"sechs\""}});
    // Four bookings at the edges of January. The two that start on the 31st count, whether they
    // end at 2:00 or exactly at midnight. The one that starts on 1 February at 0:00 is out, and so
    // is the one that starts on 31 December and ends in January.
    const auto overMidnight = Book({2019, 1, 31, 22}, {2019, 2, 1, 2});
    const auto toMidnight = Book({2019, 1, 31, 20}, {2019, 2, 1});
    Book({2019, 2, 1}, {2019, 2, 1, 1});
    Book({2018, 12, 31, 23}, {2019, 1, 1, 1});

    // Any day stands for its month: the 20th is turned into the bounds 1 January and 1 February in
    // the query below.
    const QStringList lines = Lines(Await(TimeAccountingExport::BuildCsv({2019, 1, 20})));
    // The lower bound is included and the upper one is not, so a booking at midnight on the first
    // belongs to one month only.
    EXPECT_EQ(server.Requests(Command("QUERY", "KorvaneTimeAccounting")).last().xml,
              R"(<?xml version="1.0" encoding="UTF-8"?><root TYPE="SELECT"><TABLE>KorvaneTimeAccounting</TABLE>)"
              R"(<CHECKFORCHANGES>False</CHECKFORCHANGES><ORDERFIELD></ORDERFIELD><TOP>-1</TOP>)"
              R"(<PARAMETER NAME="StartTime" COMPARE=">=" ISORFILTER="FALSE" SORT="NONE" )"
              R"(FIELDTYPE="System.DateTime">2019-01-01</PARAMETER>)"
              R"(<PARAMETER NAME="StartTime" COMPARE="&lt;" ISORFILTER="FALSE" SORT="NONE" )"
              R"(FIELDTYPE="System.DateTime">2019-02-01</PARAMETER></root>)");
    ASSERT_EQ(lines.size(), 5); // header, three bookings, and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "Id;KorId;StartTime;EndTime;Minutes;EmployeeId;CompanyId;OrderNumber;TimeTypeId;Note;"
                        "ShortName;LastName;FirstName;TimeTypeName;CompanyName;SourceIdentifier;Distance");
    // Values are written the German way: the date as day, month and year, and the distance 12.5 as
    // 12,5.
    EXPECT_EQ(lines[1], QString("%1;K7;15.01.2019 08:15:00;15.01.2019 09:00:00;45;%2;%3;A-1;%4;"
                                "eins zwei drei vier\rfünf \"sechs\";BE;Berg;Anna;Fahrt;Nord  Süd GmbH;F1;12,5")
                            .arg(mid->Id)
                            .arg(employee->Id)
                            .arg(company->Id)
                            .arg(travel->Id));
    EXPECT_TRUE(lines[2].startsWith(QString::number(overMidnight->Id) + ";;31.01.2019 22:00:00;01.02.2019 02:00:00"));
    EXPECT_TRUE(lines[3].startsWith(QString::number(toMidnight->Id) + ";"));
    // Field 8 is the id of the time type and field 13 its name, counted from 0 as in the header
    // above.
    EXPECT_EQ(lines[3].split(';')[8], "0"); // no time type
    EXPECT_EQ(lines[3].split(';')[13], "");
    EXPECT_EQ(lines[4], "");
}

TEST_F(TimeAccountingExportTest, AGoneEmployeeAndAnEmptyMonthDoNotFail)
{
    const auto booking = Book({2019, 3, 4, 8}, {2019, 3, 4, 9});
    // The employee goes after the booking is made, so the booking still holds an id that leads to
    // no row. Its line must appear all the same, with the last name, field 11, left empty.
    Await(employee->Remove());
    const QStringList fields = Lines(Await(TimeAccountingExport::BuildCsv({2019, 3, 1})))[1].split(';');
    EXPECT_EQ(fields[0], QString::number(booking->Id));
    EXPECT_EQ(fields[11], "");
    const QString empty = Await(TimeAccountingExport::BuildCsv({2019, 4, 1})).Text();
    EXPECT_TRUE(empty.startsWith("Id;KorId;"));
    // A month without bookings still gives the header line with its line end, and nothing more.
    EXPECT_EQ(empty.count("\r\n"), 1);
    EXPECT_TRUE(empty.endsWith("Distance\r\n"));
}

TEST_F(TimeAccountingExportTest, ThePageWritesThePickedFileOnly)
{
    FakeDesktop desktop;
    QTemporaryDir folder;
    Book({2019, 5, 6, 8}, {2019, 5, 6, 9});
    auto* page = new TimeAccountingExport;
    const TestWindow window(page);
    // A readable month goes in first. If the page fell back on it when the next text cannot be
    // read, it would ask for a file name and the check below would fail.
    Fill("datepicker", "Mai 2019");

    // A month that cannot be read exports nothing, rather than the month before it.
    Type("datepicker", "Mai 19x");
    Click("btnOK");
    Settle();
    EXPECT_TRUE(desktop.suggestedNames.isEmpty());
    EXPECT_TRUE(Find("datepicker")->hasFocus());
    Fill("datepicker", "Mai 2019");

    // No pick is set yet, so the file dialog answers as if it were cancelled. The page has asked
    // once by then and must leave the button ready for another try.
    Click("btnOK"); // cancelled
    Settle();
    EXPECT_EQ(desktop.suggestedNames, QStringList({"export.csv"}));
    EXPECT_TRUE(Find<QWidget>("btnOK")->isEnabled());

    desktop.picks = {folder.filePath("mai.csv")};
    Click("btnOK");
    Settle();
    QFile file(folder.filePath("mai.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two line ends: the header and the single booking in May.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count("\r\n"), 2);
    SaveScreenshot(page, "time-accounting-export");
}

} // namespace
} // namespace korvane
