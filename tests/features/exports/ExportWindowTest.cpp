/*
 * Runs exports and imports through the whole client window and checks what comes out at the far
 * end: files on the server, a picked file on disk, the order of the server's requests and the
 * error log. The tests rely partly on rows that the store already holds, which they fetch with
 * SelectFirst, and add the definitions and bookings they need. Rows are added before the page that
 * shows them is opened, and a file pick is set before the click that asks for it.
 */
#include "core/Log.h"
#include "store/Generell.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/exports/KorvaneXmlExportHeader.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/staff/KorvaneTimeAccounting.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "support/FakeDesktop.h"
#include "support/WindowTest.h"

#include <QTemporaryDir>
#include <pugixml.hpp>

namespace korvane {
namespace {

using ExportWindowTest = WindowTest;
using E = KorvaneExport;
using C = KorvaneExportColumn;

TEST_F(ExportWindowTest, AnExportPerEmployeeLeavesEachOneTheirOwnRows)
{
    const auto company = Await(Table::SelectFirst<KorvaneCompany>());
    // The export goes to the company but is repeated for each of its employees. The employee's Id
    // is matched with the view's EmployeeId, which is why each file may hold the rows of one
    // employee only.
    const auto definition = Add<E>({{&E::Name, "Einsatzplan je Mitarbeiter"},
                                    {&E::ViewName, "Einsatzplan"},
                                    {&E::FileName, "einsaetze.xml"},
                                    {&E::ObjectName, "Unternehmen"},
                                    {&E::ObjectId, company->Id},
                                    {&E::ReplicationObjectName, "Mitarbeiter"},
                                    {&E::ReplicationColumnName, "Id"},
                                    {&E::ViewColumnName, "EmployeeId"}});
    // Ort is left out on purpose; the check further down relies on its absence.
    for (const char* column : {"EmployeeId", "Beginn", "Kunde"})
        Add<C>({{&C::ExportId, definition->Id}, {&C::ColumnName, column}});

    client.Open("ExportPage");
    ClickRow("listViewMain", "Einsatzplan je Mitarbeiter");
    Choose("flieView", "Ausführen");
    Click("btnRun");
    Settle();
    SaveScreenshot(client.shell.get(), "export-per-employee");

    const auto employees = All<KorvaneEmployee>(Where(&KorvaneEmployee::CompanyId, company->Id));
    const QStringList lines = RowsOf("listExecute");
    int withRows = 0;
    for (const auto& employee : employees) {
        // The line in the list joins the directories with a backslash, while the path on the
        // server below uses slashes and has a Data directory beneath the employee's.
        const QString directory = company->BaseDirectory + "\\" + employee->UserDirectory;
        EXPECT_TRUE(lines.contains(QString("Einsatzplan nach: %1 Datei: einsaetze.xml erfolgreich").arg(directory)))
            << directory.toStdString();
        QFile file(server.Path(
            QString("files/%1/%2/Data/einsaetze.xml").arg(company->BaseDirectory, employee->UserDirectory)));
        // Each employee needs a file that opens and parses, even one without any rows; only the
        // count after the loop asks for rows.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        pugi::xml_document document;
        const QByteArray content = file.readAll();
        ASSERT_TRUE(document.load_buffer(content.constData(), content.size()));
        int rows = 0;
        for (const pugi::xml_node row : document.child("root").children("RECORD")) {
            EXPECT_EQ(QString::fromUtf8(row.child_value("EmployeeId")), QString::number(employee->Id));
            // A pugixml node converts to false when the element is missing, so an empty Kunde
            // passes and an omitted one does not.
            EXPECT_TRUE(row.child("Kunde"));
            EXPECT_FALSE(row.child("Ort")); // not among the chosen columns
            ++rows;
        }
        withRows += rows > 0 ? 1 : 0;
    }
    // Without this the test would pass on files that are all empty, because the loop over the
    // records would then check nothing.
    EXPECT_GT(withRows, 3);
}

TEST_F(ExportWindowTest, AnImportRunsItsJobsInOrderFromTheList)
{
    using I = KorvaneImportDefinition;
    // Only Job2 and Job4 are filled, so the run has to step over the gap between them and still
    // keep their order.
    Add<I>({{&I::Name, "Mitarbeiter aus dem ERP"},
            {&I::TableName, "KorvaneEmployee"},
            {&I::CompanyId, Generell::CompanyId},
            {&I::Job2, "PostleitzahlenErgaenzen"},
            {&I::Job4, "MailprotokollBereinigen"}});
    client.Open("EmployeePage");
    SaveScreenshot(client.shell.get(), "import-button");
    Click("ImportButton");
    Settle();

    // The page sends other requests too, so only the two words that belong to an import are
    // collected. A request without a table would end in a blank, which trimmed removes: "ERPSYNC "
    // becomes "ERPSYNC".
    QStringList asked;
    for (const auto& request : server.Requests()) {
        if (request.word == "ERPSYNC" || request.word == "PROCEDURE")
            asked << (request.word + " " + request.table).trimmed();
    }
    EXPECT_EQ(asked,
              QStringList({"ERPSYNC", "PROCEDURE PostleitzahlenErgaenzen", "PROCEDURE MailprotokollBereinigen"}));
    // The button has to be usable again once the jobs are through.
    EXPECT_TRUE(Find<QWidget>("ImportButton")->isEnabled());
}

TEST_F(ExportWindowTest, AMonthsBookingsGoIntoThePickedFile)
{
    using B = KorvaneTimeAccounting;
    const auto albers = Await(Table::SelectFirst<KorvaneEmployee>(Where(&KorvaneEmployee::LastName, "Albers")));
    const auto type = Await(Table::SelectFirst<KorvaneTimeType>());
    // The lambda below reads type->Id, so a store without time types must stop the test here.
    ASSERT_NE(type, nullptr);
    // The minutes are worked out from the two times: 7:30 to 12:00 stores 270.
    const auto book = [&](LocalTime start, LocalTime end, const QString& note) {
        return Add<B>({{&B::StartTime, start},
                       {&B::EndTime, end},
                       {&B::Minutes, int(start.MinutesTo(end))},
                       {&B::EmployeeId, albers->Id},
                       {&B::CompanyId, albers->CompanyId},
                       {&B::TimeTypeId, type->Id},
                       {&B::Note, note}});
    };
    // Three bookings around the month's end: one inside November, one that starts on 30 November
    // at 22:00 and ends in December, and one that starts in December. The start decides, so the
    // first two are exported.
    const auto first = book({2026, 11, 2, 7, 30}, {2026, 11, 2, 12}, "Anfahrt; Stau");
    const auto last = book({2026, 11, 30, 22}, {2026, 12, 1, 1}, "Notdienst");
    book({2026, 12, 1, 8}, {2026, 12, 1, 9}, "Dezember");

    FakeDesktop desktop;
    QTemporaryDir folder;
    desktop.picks = {folder.filePath("november.csv")};
    client.Open("TimeAccountingExport");
    Fill("datepicker", "11.2026");
    Click("btnOK");
    Settle();
    SaveScreenshot(client.shell.get(), "time-accounting-window");

    QFile file(folder.filePath("november.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 4); // the header, two bookings, and nothing after the last line's end
    // Taking the empty piece off lets the loop below expect 17 fields of every line that remains;
    // an empty line would split into a single field.
    EXPECT_EQ(lines.takeLast(), "");
    for (const QString& line : lines)
        EXPECT_EQ(line.split(';').size(), 17) << line.toStdString();
    const QStringList november = lines[1].split(';');
    EXPECT_EQ(november[0], QString::number(first->Id));
    EXPECT_EQ(november[2], "02.11.2026 07:30:00");
    // The semicolon in the note becomes a space and the blank after it stays, hence two spaces.
    // Left as it was, it would have split the note and made 18 fields.
    EXPECT_EQ(november[9], "Anfahrt  Stau");
    EXPECT_EQ(november[12], albers->FirstName);
    EXPECT_EQ(november[13], type->Name);
    EXPECT_TRUE(lines[2].startsWith(QString::number(last->Id) + ";")); // it began in November
}

TEST_F(ExportWindowTest, ASampleFileBecomesADefinitionThatIsRunForARecord)
{
    using H = KorvaneXmlExportHeader;
    // Directory and prefix make up the name of the file that is read at the end: xml/gruppe_
    // followed by the id of the group.
    const auto definition = Add<H>({{&H::Name, "Gruppenblatt"},
                                    {&H::TableName, "KorvaneGroup"},
                                    {&H::RootName, "gruppe"},
                                    {&H::DestinationDirectory, "xml"},
                                    {&H::FilePrefix, "gruppe_"}});
    const auto group = Await(Table::SelectFirst<KorvaneGroup>());
    QTemporaryDir folder;
    QFile sample(folder.filePath("gruppe.xml"));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write(R"(<?xml version="1.0"?><gruppe><name>Muster</name><kurz>M</kurz></gruppe>)");
    // Closing writes out what is still buffered, so the import reads the whole sample.
    sample.close();

    QFile broken(folder.filePath("kaputt.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The closing tag in the second line does not match. After two blanks, <name> takes columns 3
    // to 8, Muster 9 to 14 and the characters </ 15 and 16, so the wrong name starts at column 17,
    // as the message says.
    broken.write("<gruppe>\n  <name>Muster</kurz>\n</gruppe>");
    broken.close();

    FakeDesktop desktop;
    client.Open("ExportXmlPage");
    // The line break at the end stands for the Enter key, which sends the search off.
    Type("autoSuggestBox", "Gruppenblatt\n");
    // A definition is listed by its name, table and key field.
    const QStringList listed = RowsOf("listViewMain").filter("Gruppenblatt");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.front().contains("KorvaneGroup")) << listed.front().toStdString();
    ClickRow("listViewMain", "Gruppenblatt");
    Choose("flieView", "Knoten");
    // The user learns where the file is broken, in German; what the parser said goes into the error log.
    desktop.picks = {broken.fileName()};
    Click("btnImport");
    SaveScreenshot(client.shell.get(), "xml-export-broken-sample");
    EXPECT_EQ(AnswerMessage(),
              "Die Beispieldatei ist kein gültiges XML (Zeile 2, Spalte 17). Die Knoten bleiben, wie sie waren.");
    QFile log(Log::ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Inner Exception: pugixml: Start-end tags mismatch"));
    desktop.picks = {sample.fileName()};
    Click("btnImport");
    // The sample gives three nodes: gruppe, name and kurz. The XML declaration is not one of them.
    ASSERT_TRUE(Eventually([&] { return RowsOf("listview").size() == 3; }));
    ClickRow("listview", "name");
    Settle(); // the columns of the node's table
    // The open choice has a list with the same name as the list of nodes, so the next click by
    // that name lands in the choice.
    Click("autoNodeTableField");
    ClickRow("listview", "GroupName"); // the choice's list, over the page
    Settle();
    SaveScreenshot(client.shell.get(), "xml-export-window");

    Choose("flieView", "Test");
    Fill("textboxTestId", QString::number(group->Id));
    Click("btnGo");
    EXPECT_TRUE(AnswerMessage().contains("wurde erstellt"));
    QFile written(server.Path(QString("files/xml/gruppe_%1.xml").arg(group->Id)));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    // The name node was tied to GroupName and takes the value of the record; kurz was tied to
    // nothing and keeps the text of the sample.
    EXPECT_TRUE(content.contains("<name>" + group->GroupName.toUtf8() + "</name>")) << content.toStdString();
    EXPECT_TRUE(content.contains("<kurz>M</kurz>")) << content.toStdString(); // its sample text, as the default
}

} // namespace
} // namespace korvane
