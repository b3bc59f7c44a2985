/*
 * Checks that a DataGrid sorts, filters and reports clicks, and that its content survives export
 * to a workbook and a PDF. The grid tests drive the widget through real clicks and keystrokes,
 * then read Shown(), the filtered and sorted content that SaveXlsx also takes as its input. The
 * export tests write into a temporary folder and read the result back with separate readers,
 * ReadWorkbook or the pdftotext program, so a writer's mistake is not hidden by its own reader.
 */
#include "ui/grid/DataGrid.h"
#include "support/Driving.h"
#include "support/Workbook.h"
#include "ui/grid/CellValue.h"

#include <QProcess>
#include <QTemporaryDir>

namespace korvane {
namespace {

GridRow Row(const QString& name, const QString& city, const QString& file)
{
    return {{{"Name", name}, {"Ort", city}, {"File", file}}};
}

// Builds the grid for the click test. Ort comes last and is flagged true, which keeps it out of
// Shown(), as the expected headers Datei and Name confirm. No row holds a value for the icon
// column's name.
DataGrid* SampleGrid()
{
    auto* grid = new DataGrid("grid");
    grid->SetColumns({{GridColumn::Kind::Icon, "unboundColumn"},
                      {GridColumn::Kind::Link, "File", "Datei"},
                      {GridColumn::Kind::Text, "Name", "Name"},
                      {GridColumn::Kind::Text, "Ort", "Ort", Qt::AlignRight, true}});
    grid->SetRows(
        {Row("Zander", "Köln", "\\\\srv\\a.pdf"), Row("=HYPERLINK(\"x\")", "Bonn", ""), Row("Ähre", "Trier", "")});
    return grid;
}

TEST(DataGrid, SortsFiltersAndTellsOfLinksAndIcons)
{
    DataGrid* grid = SampleGrid();
    const TestWindow window(grid);
    const QSignalSpy links(grid, &DataGrid::LinkActivated);
    const QSignalSpy icons(grid, &DataGrid::IconActivated);

    // The cell rectangle serves to find the horizontal middle of model column 2, Name, under which
    // its header section lies. Clicking there sorts by name.
    Click(grid->Table()->header()->viewport(), grid->Table()->visualRect(grid->Table()->model()->index(0, 2)).center());
    // Shown() leaves out the icon column, so Name is 2 in the model but 1 here. The text starting
    // with "=" sorts before both Zander and Ähre.
    EXPECT_EQ(grid->Shown().rows.front().value(1), "=HYPERLINK(\"x\")");
    Type("gridFilter", "nder");
    ASSERT_EQ(grid->Shown().rows.size(), 1);
    EXPECT_EQ(grid->Shown().headers, QStringList({"Datei", "Name"}));

    QAbstractItemView* table = grid->Table();
    // The rectangle has to be asked for after filtering, because only then is row 0 Zander, whose
    // File is filled.
    Click(table->viewport(), table->visualRect(table->model()->index(0, 1)).center());
    // An assertion that stops the test, since the next line reads the first recorded signal.
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0][0].toString(), "\\\\srv\\a.pdf");
    Click(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
    EXPECT_EQ(icons.size(), 1);
    EXPECT_EQ(grid->Current()->Value("Name"), "Zander");
}

TEST(DataGrid, WritesTheShownRowsIntoAWorkbookAsDatesNumbersAndTexts)
{
    auto* grid = new DataGrid("grid");
    grid->SetColumns({{GridColumn::Kind::Icon, "unboundColumn"},
                      {GridColumn::Kind::Link, "File", "Datei"},
                      {GridColumn::Kind::Text, "Name", "Name"},
                      {GridColumn::Kind::Text, "LatestEnd", "Spätestens"},
                      {GridColumn::Kind::Text, "Day", "Tag"},
                      {GridColumn::Kind::Text, "Minutes", "Minuten", Qt::AlignRight},
                      {GridColumn::Kind::Text, "Amount", "Betrag", Qt::AlignRight},
                      {GridColumn::Kind::Text, "Zip", "PLZ"},
                      {GridColumn::Kind::Text, "City", "Ort", Qt::AlignLeft, true}});
    // Only Zander gets a file, so the link column is exported once with a text and once empty.
    const auto row = [](QString name, QString end, QString day, QString minutes, QString amount, QString zip,
                        QString city) {
        return GridRow{{{"File", name == "Zander" ? "\\\\srv\\a.pdf" : ""},
                        {"Name", name},
                        {"LatestEnd", end},
                        {"Day", day},
                        {"Minutes", minutes},
                        {"Amount", amount},
                        {"Zip", zip},
                        {"City", city}}};
    };
    // The postcodes with and without a leading zero stay one column of texts.
    grid->SetRows({row("Zander", "2027-02-03T17:00:00", "2027-02-01", "120", "12.5", "01067", "Köln"),
                   row("=HYPERLINK(\"x\")", "", "2027-02-02", "-30", "0", "50667", "Bonn"),
                   row("Ähre", "2027-02-04T08:15:00", "2027-02-03", "45", "7", "54290", "Trier")});
    const TestWindow window(grid);
    Type("gridFilter", "n"); // Zander and Bonn, not Ähre in Trier
    // Shown() already holds the text as displayed: the stored ISO time has become a German date
    // without seconds. Index 2 is Spätestens, counted without the icon column.
    ASSERT_EQ(grid->Shown().rows[0].value(2), "03.02.2027 17:00");

    QTemporaryDir folder;
    const QString path = folder.filePath("export.xlsx");
    // Ähre was filtered out and Ort is not shown, so neither may turn up in the workbook.
    grid::SaveXlsx(grid->Shown(), path);
    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty())
        QFile::copy(path, QDir(keep).filePath("grid-export.xlsx"));

    using testing::ElementsAre;
    // The first letter of a cell is its type: s for text, d for a date, n for a number, the last
    // two followed by their number format. An empty cell reads as "n None General". The name that
    // starts with "=" must stay an s, a text and not a formula, and 01067 must keep its zero.
    EXPECT_THAT(ReadWorkbook(path),
                ElementsAre(ElementsAre("s Datei", "s Name", "s Spätestens", "s Tag", "s Minuten", "s Betrag", "s PLZ"),
                            ElementsAre("s \\\\srv\\a.pdf", "s Zander",
                                        "d datetime.datetime(2027, 2, 3, 17, 0) dd.mm.yyyy hh:mm",
                                        "d datetime.datetime(2027, 2, 1, 0, 0) dd.mm.yyyy", "n 120 General",
                                        "n 12.5 General", "s 01067"),
                            ElementsAre("n None General", "s =HYPERLINK(\"x\")", "n None General",
                                        "d datetime.datetime(2027, 2, 2, 0, 0) dd.mm.yyyy", "n -30 General",
                                        "n 0 General", "s 50667")));

    EXPECT_EQ(grid::CellValue::Read("4711000000000001").kind, grid::CellValue::Kind::Text); // beyond a double
    EXPECT_THROW(grid::SaveXlsx(grid->Shown(), folder.filePath("no/such/folder/x.xlsx")), Error);
}

TEST(DataGrid, ACellIsANumberOrATimeOnlyInTheFormThatTheServerWrites)
{
    using Kind = grid::CellValue::Kind;
    // A time needs at least hours and minutes, and a separator with nothing after it spoils the
    // form. 2026-13-45 has the right pattern but is no date of the calendar, so it stays a text. A
    // leading zero, as in 01067, marks a text too, while 0, 0.25 and -0 are numbers.
    const std::vector<std::pair<QString, Kind>> cases{
        {"2026-12-31", Kind::Day},
        {"2026-12-31T17:00", Kind::Time},
        {"2026-12-31 17:00:00", Kind::Time},
        {"2026-12-31T17:00:00.250", Kind::Time},
        {"2026-12-31T17", Kind::Text},
        {"2026-12-31T17:00:", Kind::Text},
        {"2026-12-31T17:00:00.", Kind::Text},
        {"2026-1-31", Kind::Text},
        {"2026-13-45", Kind::Text},
        {"-12.5", Kind::Number},
        {"0.25", Kind::Number},
        {"0", Kind::Number},
        {"-0", Kind::Number},
        {"01067", Kind::Text},
        {"12.", Kind::Text},
        {"-", Kind::Text},
        {"-.5", Kind::Text},
        {"1e5", Kind::Text},
        {"12,5", Kind::Text},
        {"12 ", Kind::Text},
        {QString::fromUtf8("\u0661\u0662"), Kind::Text}, // digits, but not the ones that the server writes
        {"", Kind::Empty},
    };
    for (const auto& [stored, kind] : cases)
        EXPECT_EQ(grid::CellValue::Read(stored).kind, kind) << stored.toStdString();
}

/// The text of one page, as a reader of its own finds it.
QString PdfText(const QString& path, int page)
{
    // The same page number as first and last limits the output to that page, counted from 1.
    // -layout keeps the cells of a row on one line, and the final "-" sends the text to standard
    // output. waitForFinished also fails when the program cannot be started.
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    EXPECT_TRUE(reader.waitForFinished(20000)) << "pdftotext (poppler-utils) is missing";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST(DataGrid, PagesAPdfWithItsHeaderOnEveryPage)
{
    QTemporaryDir folder;
    GridContent content{.headers = {"Nr.", "Kunde"}, .alignments = {Qt::AlignRight, Qt::AlignLeft}};
    // Ninety rows are enough to fill two pages and go on to a third.
    for (int i = 1; i <= 90; ++i)
        content.rows.push_back({QString::number(i), QString("Kunde %1").arg(i)});
    const QString path = folder.filePath("Export.pdf");
    grid::SavePdf(content, "Aufträge", path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The line break belongs to the search: without it the page tree's "/Type /Pages" would be
    // counted as well.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 3);

    // Read back by a reader of its own: every page has the title, its number and the column headers.
    QStringList pages;
    for (int page = 1; page <= 3; ++page) {
        pages << PdfText(path, page);
        EXPECT_TRUE(pages.back().contains(QString("Seite %1 von 3").arg(page))) << pages.back().toStdString();
        EXPECT_TRUE(pages.back().contains("Aufträge")) << page;
        // Kunde has to end the line, which ties the match to the header row; in the data rows a
        // number follows the word.
        EXPECT_TRUE(QRegularExpression(R"(Nr\.\s+Kunde\n)").match(pages.back()).hasMatch()) << page;
    }
    // With the line break this matches customer 1 alone and not 10 to 19.
    EXPECT_TRUE(pages.front().contains("Kunde 1\n"));
    EXPECT_FALSE(pages.front().contains("Kunde 90"));
    EXPECT_TRUE(pages.back().contains("Kunde 90\n"));

    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty()) {
        // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
        QFile::remove(QDir(keep).filePath("grid-export.pdf"));
        QFile::copy(path, QDir(keep).filePath("grid-export.pdf"));
        // Writes one PNG for each page, with the last argument as the start of the file names.
        QProcess::execute("pdftoppm", {"-png", "-r", "60", path, QDir(keep).filePath("grid-export-page")});
    }
}

TEST(DataGrid, APdfHoldsInItsTextWhatItsPageShows)
{
    // Punctuation beside capitals and digits is where the font draws alternate forms.
    const QStringList cells = {"=SUMME(A1:A3)",  "12:30–14:45 Uhr", "+49 (421) 555-0199",
                               "Büro@Straße.de", "Größe: XL + Maß", "Ärger – Öl (ÄÖÜ äöü ß)"};
    // No alignments are given here, so SavePdf also has to cope with a content that has headers
    // and rows alone.
    GridContent content{.headers = {"Wert (A–Z)", "Nr."}};
    for (int i = 0; i < cells.size(); ++i)
        content.rows.push_back({cells[i], QString::number(i + 1) + ":"});
    QTemporaryDir folder;
    const QString path = folder.filePath("Export.pdf");
    grid::SavePdf(content, "Übersicht: Grüße – Maße", path);

    const QString text = PdfText(path, 1);
    for (const QString& shown : QStringList{"Übersicht: Grüße – Maße", "Wert (A–Z)", "Seite 1 von 1"} + cells)
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " is not in\n" << text.toStdString();
    // A colon right after a digit at the end of a line: the last cell of the sixth row.
    EXPECT_TRUE(QRegularExpression(R"(\b6:\n)").match(text).hasMatch()) << text.toStdString();
}

} // namespace
} // namespace korvane
