#include "ui/grid/DataGrid.h"
#include "support/Driving.h"

#include <QProcess>
#include <QTemporaryDir>
#include <zip.h>

namespace korvane {
namespace {

GridRow Row(const QString& name, const QString& city, const QString& file)
{
    return {{{"Name", name}, {"Ort", city}, {"File", file}}};
}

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

QByteArray ReadZipEntry(const QString& path, const char* entry)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray content;
    zip_stat_t stat;
    if (zip_stat(archive, entry, 0, &stat) == 0) {
        zip_file_t* file = zip_fopen(archive, entry, 0);
        content.resize(qsizetype(stat.size));
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return content;
}

TEST(DataGrid, SortsFiltersAndTellsOfLinksAndIcons)
{
    DataGrid* grid = SampleGrid();
    const TestWindow window(grid);
    const QSignalSpy links(grid, &DataGrid::LinkActivated);
    const QSignalSpy icons(grid, &DataGrid::IconActivated);

    Click(grid->Table()->header()->viewport(), grid->Table()->visualRect(grid->Table()->model()->index(0, 2)).center());
    EXPECT_EQ(grid->Shown().rows.front().value(1), "=HYPERLINK(\"x\")");
    Type("gridFilter", "nder");
    ASSERT_EQ(grid->Shown().rows.size(), 1);
    EXPECT_EQ(grid->Shown().headers, QStringList({"Datei", "Name"}));

    QAbstractItemView* table = grid->Table();
    Click(table->viewport(), table->visualRect(table->model()->index(0, 1)).center());
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0][0].toString(), "\\\\srv\\a.pdf");
    Click(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
    EXPECT_EQ(icons.size(), 1);
    EXPECT_EQ(grid->Current()->Value("Name"), "Zander");
}

TEST(DataGrid, WritesTheShownRowsAsTextIntoAWorkbook)
{
    QTemporaryDir folder;
    DataGrid* grid = SampleGrid();
    const TestWindow window(grid);
    Type("gridFilter", "n"); // Zander and Bonn, not Ähre in Trier
    const QString path = folder.filePath("export.xlsx");
    grid::SaveXlsx(grid->Shown(), path);
    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty())
        QFile::copy(path, QDir(keep).filePath("grid-export.xlsx"));

    const QByteArray sheet = ReadZipEntry(path, "xl/worksheets/sheet1.xml");
    const QByteArray strings = ReadZipEntry(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_FALSE(sheet.contains("<f>"));
    EXPECT_TRUE(strings.contains("=HYPERLINK(\"x\")"));
    EXPECT_TRUE(strings.contains("Zander"));
    EXPECT_FALSE(strings.contains("Ähre"));
    EXPECT_FALSE(strings.contains("Köln")); // a hidden column is not exported

    EXPECT_THROW(grid::SaveXlsx(grid->Shown(), folder.filePath("no/such/folder/x.xlsx")), Error);
}

/// The text of one page, as a reader of its own finds it.
QString PdfText(const QString& path, int page)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    EXPECT_TRUE(reader.waitForFinished(20000)) << "pdftotext (poppler-utils) is missing";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST(DataGrid, PagesAPdfWithItsHeaderOnEveryPage)
{
    QTemporaryDir folder;
    GridContent content{.headers = {"Nr.", "Kunde"}, .alignments = {Qt::AlignRight, Qt::AlignLeft}};
    for (int i = 1; i <= 90; ++i)
        content.rows.push_back({QString::number(i), QString("Kunde %1").arg(i)});
    const QString path = folder.filePath("Export.pdf");
    grid::SavePdf(content, "Aufträge", path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_EQ(pdf.count("/Type /Page\n"), 3);

    // Read back by a reader of its own: every page has the title, its number and the column headers.
    QStringList pages;
    for (int page = 1; page <= 3; ++page) {
        pages << PdfText(path, page);
        EXPECT_TRUE(pages.back().contains(QString("Seite %1 von 3").arg(page))) << pages.back().toStdString();
        EXPECT_TRUE(pages.back().contains("Aufträge")) << page;
        EXPECT_TRUE(QRegularExpression(R"(Nr\.\s+Kunde\n)").match(pages.back()).hasMatch()) << page;
    }
    EXPECT_TRUE(pages.front().contains("Kunde 1\n"));
    EXPECT_FALSE(pages.front().contains("Kunde 90"));
    EXPECT_TRUE(pages.back().contains("Kunde 90\n"));

    if (const QString keep = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath("grid-export.pdf"));
        QFile::copy(path, QDir(keep).filePath("grid-export.pdf"));
        QProcess::execute("pdftoppm", {"-png", "-r", "60", path, QDir(keep).filePath("grid-export-page")});
    }
}

TEST(DataGrid, APdfHoldsInItsTextWhatItsPageShows)
{
    // Punctuation beside capitals and digits is where the font draws alternate forms.
    const QStringList cells = {"=SUMME(A1:A3)",  "12:30–14:45 Uhr", "+49 (421) 555-0199",
                               "Büro@Straße.de", "Größe: XL + Maß", "Ärger – Öl (ÄÖÜ äöü ß)"};
    GridContent content{.headers = {"Wert (A–Z)", "Nr."}};
    for (int i = 0; i < cells.size(); ++i)
        content.rows.push_back({cells[i], QString::number(i + 1) + ":"});
    QTemporaryDir folder;
    const QString path = folder.filePath("Export.pdf");
    grid::SavePdf(content, "Übersicht: Grüße – Maße", path);

    const QString text = PdfText(path, 1);
    for (const QString& shown : QStringList{"Übersicht: Grüße – Maße", "Wert (A–Z)", "Seite 1 von 1"} + cells)
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " is not in\n" << text.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(\b6:\n)").match(text).hasMatch()) << text.toStdString();
}

} // namespace
} // namespace korvane
