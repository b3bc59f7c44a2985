/*
 * Writes the shown content of a grid to an xlsx workbook or a paged PDF. For the workbook, the
 * stored texts of a column are parsed once into CellValues, and IsTyped decides for the column as
 * a whole whether they go in as numbers and dates or as text. The PDF prints the display texts
 * instead, with column widths measured in the font and the rows split over as many pages as they
 * need. Headers, alignments, rows and values are matched by position alone.
 */
#include "core/Error.h"
#include "ui/Theme.h"
#include "ui/grid/CellValue.h"
#include "ui/grid/DataGrid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <xlsxwriter.h>

namespace korvane::grid {
namespace {

// Turns a library error into an exception. SaveXlsx calls it only once the workbook is closed, as
// a throw before that would leave the workbook's memory behind.
void Check(lxw_error error, const QString& path)
{
    if (error != LXW_NO_ERROR)
        ThrowWithCause(QString("Die Datei %1 kann nicht geschrieben werden.").arg(path), lxw_strerror(error));
}

// Column widths in proportion to what the columns hold, as far as the page allows.
std::vector<double> Widths(const GridContent& content, const QFontMetricsF& metrics, double pageWidth)
{
    std::vector<double> widths;
    for (int column = 0; column < content.headers.size(); ++column) {
        double width = metrics.horizontalAdvance(content.headers[column]);
        for (const QStringList& row : content.rows)
            width = std::max(width, metrics.horizontalAdvance(row.value(column)));
        // A long text may claim at most half the page, so that it does not squeeze the other
        // columns to nothing; the line height on top is room for the cell padding.
        widths.push_back(std::min(width, pageWidth / 2) + metrics.height());
    }
    double total = 0;
    for (const double width : widths)
        total += width;
    // Shrinks all columns by one factor: two of 600 on a page of 1000 become 500 each. A table
    // that fits keeps its widths.
    if (total > pageWidth) {
        for (double& width : widths)
            width *= pageWidth / total;
    }
    return widths;
}

/// The theme's type without the font's contextual forms. The PDF writer maps only the glyphs of the character map
/// back to characters, so the raised colon, dash and brackets beside capitals and digits would be missing from the
/// file's text (search, copy) although the page shows them.
QFont PdfFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = theme::Font(pixelSize, weight);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QString StoredText(const GridContent& content, int row, int column)
{
    // A row without stored values falls back to its shown texts, and a cell beyond the end of its
    // row reads as empty.
    const std::vector<QStringList>& cells = row < int(content.values.size()) ? content.values : content.rows;
    return cells[row].value(column);
}

std::vector<CellValue> ColumnValues(const GridContent& content, int column)
{
    std::vector<CellValue> values;
    values.reserve(content.rows.size());
    for (int row = 0; row < int(content.rows.size()); ++row)
        values.push_back(CellValue::Read(StoredText(content, row, column)));
    return values;
}

/// A column holds numbers, or dates, only if every value that it has is one: a single text among them, such as a
/// postcode with a leading zero among those without, makes the whole column text, as it stands on the screen.
bool IsTyped(const std::vector<CellValue>& values)
{
    // Days and times form one group, since both become date cells: "2026-12-31" beside
    // "2026-12-31T17:00" is typed, "2026-12-31" beside "12" is not.
    const auto group = [](CellValue::Kind kind) { return kind == CellValue::Kind::Time ? CellValue::Kind::Day : kind; };
    std::optional<CellValue::Kind> common;
    for (const CellValue& value : values) {
        if (value.kind == CellValue::Kind::Empty)
            continue;
        if (value.kind == CellValue::Kind::Text || (common && *common != group(value.kind)))
            return false;
        common = group(value.kind);
    }
    // A column of nothing but empty cells has no common kind and counts as text.
    return common.has_value();
}

/// Wide enough for the header and the texts that the screen shows, in characters, so that no date turns into "###".
double ColumnWidth(const GridContent& content, int column)
{
    constexpr qsizetype Widest = 60;
    qsizetype width = content.headers[column].size();
    for (const QStringList& row : content.rows)
        width = std::max(width, std::min(row.value(column).size(), Widest));
    // The cap covers the header too, so the result is at most 62; a column of "31.12.2026 17:00"
    // under a short header gets 16 + 2 = 18.
    return double(std::min(width, Widest) + 2);
}

} // namespace

void SaveXlsx(const GridContent& content, const QString& path)
{
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook)
        throw Error(QString("Die Datei %1 kann nicht angelegt werden.").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* day = workbook_add_format(workbook);
    format_set_num_format(day, "dd.mm.yyyy");
    lxw_format* time = workbook_add_format(workbook);
    format_set_num_format(time, "dd.mm.yyyy hh:mm");

    lxw_error error = LXW_NO_ERROR;
    // Holds on to the first error and lets the writing go on, so that the workbook is closed
    // before Check throws.
    const auto keep = [&](lxw_error written) {
        if (error == LXW_NO_ERROR)
            error = written;
    };
    const int columns = int(content.headers.size());
    std::vector<std::vector<CellValue>> values;
    std::vector<bool> typed;
    for (int column = 0; column < columns; ++column) {
        keep(worksheet_write_string(sheet, 0, column, content.headers[column].toUtf8().constData(), bold));
        worksheet_set_column(sheet, column, column, ColumnWidth(content, column), nullptr);
        values.push_back(ColumnValues(content, column));
        typed.push_back(IsTyped(values.back()));
    }
    // Row by row: the sheet finds the row it wrote last at once, any other by a search.
    for (int row = 0; row < int(content.rows.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            // Row 0 holds the headers, so content row n goes to sheet row n + 1. An empty value in
            // a typed column writes no cell at all.
            const CellValue& value = values[column][row];
            if (typed[column] && value.kind == CellValue::Kind::Number) {
                keep(worksheet_write_number(sheet, row + 1, column, value.number, nullptr));
            } else if (typed[column] && value.kind != CellValue::Kind::Empty) {
                lxw_datetime when{value.time.Year(), value.time.Month(),  value.time.Day(),
                                  value.time.Hour(), value.time.Minute(), double(value.time.Second())};
                // Each cell takes its own format, so a column that mixes days and times shows a
                // clock time only where one is stored.
                keep(worksheet_write_datetime(sheet, row + 1, column, &when,
                                              value.kind == CellValue::Kind::Day ? day : time));
            } else if (!typed[column]) {
                // write_string stores text as text: "=1+1" stays those four characters.
                keep(worksheet_write_string(sheet, row + 1, column,
                                            StoredText(content, row, column).toUtf8().constData(), nullptr));
            }
        }
    }
    // Closing writes the file and frees the workbook, even after an error. Of two errors, the
    // earlier is the one reported.
    const lxw_error closed = workbook_close(workbook);
    Check(error, path);
    Check(closed, path);
}

void SavePdf(const GridContent& content, const QString& title, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    // The fonts below are sized in pixels, so the resolution sets their printed size: 11 pixels at
    // 96 per inch are 11/96 inch.
    writer.setResolution(96);
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(QString("Die Datei %1 kann nicht geschrieben werden.").arg(path));

    // The painter's origin lies at the corner inside the margins, so the page rectangle is moved
    // to start at 0, 0.
    const QRectF page = writer.pageLayout()
                            .paintRectPixels(writer.resolution())
                            .translated(-writer.pageLayout().paintRectPixels(writer.resolution()).topLeft());
    const QFont body = PdfFont(11), strong = PdfFont(11, QFont::DemiBold), heading = PdfFont(16, QFont::DemiBold),
                small = PdfFont(10);
    const QFontMetricsF metrics(body, &writer);
    const double rowHeight = metrics.height() * 1.6;
    const std::vector<double> widths = Widths(content, QFontMetricsF(strong, &writer), page.width());
    const double titleHeight = QFontMetricsF(heading, &writer).height();
    // Leaves half a row between the title and the header row, which takes the place just above
    // firstRow.
    const double firstRow = titleHeight + 1.5 * rowHeight;
    const std::size_t perPage = std::max(1, int((page.height() - firstRow) / rowHeight));
    // Rounds up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages. Without rows there is still
    // one page with the title and the headers.
    const int pages = std::max(1, int((content.rows.size() + perPage - 1) / perPage));

    const auto drawRow = [&](double y, const QStringList& cells, bool isHeader) {
        double x = 0;
        painter.setFont(isHeader ? strong : body);
        for (int column = 0; column < int(widths.size()); ++column) {
            const QRectF cell(x + 4, y, widths[column] - 8, rowHeight);
            const Qt::Alignment alignment =
                column < int(content.alignments.size()) ? content.alignments[column] : Qt::AlignLeft;
            painter.drawText(cell, int(alignment | Qt::AlignVCenter),
                             metrics.elidedText(cells.value(column), Qt::ElideRight, cell.width()));
            x += widths[column];
        }
        // The line changes the pen, so the text colour is put back for the row that follows.
        painter.setPen(isHeader ? theme::BorderStrong : theme::RowLine);
        painter.drawLine(QPointF(0, y + rowHeight), QPointF(page.width(), y + rowHeight));
        painter.setPen(theme::Text);
    };

    // Runs on across the pages, so each page starts with the row after the last one printed.
    std::size_t next = 0;
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            writer.newPage();
        painter.setPen(theme::Text);
        painter.setFont(heading);
        painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(small);
        painter.setPen(theme::TextSecondary);
        painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString("Seite %1 von %2").arg(number).arg(pages));
        painter.setPen(theme::Text);
        drawRow(firstRow - rowHeight, content.headers, true);
        for (std::size_t i = 0; i < perPage && next < content.rows.size(); ++i)
            drawRow(firstRow + double(i) * rowHeight, content.rows[next++], false);
    }
    if (!painter.end())
        throw Error(QString("Die Datei %1 kann nicht geschrieben werden.").arg(path));
}

} // namespace korvane::grid
