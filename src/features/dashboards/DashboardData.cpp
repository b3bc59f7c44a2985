/*
 * Fetches the view rows behind a dashboard item and turns them into chart data. GetData takes the
 * filter value from the record and the sort order from the item's layout, and returns the rows
 * together with the document that owns them. ChartDataOf first sorts the cells of each row into
 * numbered slots, then makes one series from each layout column with a known chart kind. The
 * number in TempColumnName links the two steps, so the layout must come from
 * DashboardLayout::Read, which assigns it.
 */
#include "features/dashboards/DashboardData.h"

#include "core/Error.h"
#include "store/Table.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/wire/WireText.h"

namespace korvane::DashboardData {
namespace {

using chart::SeriesKind;

constexpr int ChartValues = 10;

// The match is exact, case included. "Category", an empty text and any unknown type give none, and
// ChartDataOf then makes no series for the column.
std::optional<SeriesKind> KindOf(const QString& seriesType)
{
    static const QHash<QString, SeriesKind> kinds = {
        {"Area", SeriesKind::Area},
        {"LineSeries", SeriesKind::Line},
        {"ColumnSeries", SeriesKind::Column},
        {"SplineArea", SeriesKind::SplineArea},
        {"Doughnut", SeriesKind::Doughnut},
        {"Spline", SeriesKind::Spline},
        {"StackingColumn", SeriesKind::StackingColumn},
        {"StackingBarSeries", SeriesKind::StackingBar},
        {"BarSeries", SeriesKind::Bar},
        {"Pie", SeriesKind::Pie},
    };
    const auto found = kinds.constFind(seriesType);
    return found == kinds.cend() ? std::nullopt : std::optional(*found);
}

// Blank text is 0, and the rest is trimmed before it is read. The UTF-8 bytes need a named
// variable because the string view only points into them.
double ReadValue(const QString& text, const DashboardProperty& column)
{
    if (text.trimmed().isEmpty())
        return 0;
    const QByteArray utf8 = text.trimmed().toUtf8();
    if (const std::optional<double> value = wire::ReadDouble(std::string_view(utf8.constData(), utf8.size())))
        return *value;
    throw Error(QString("„%1“ in der Spalte „%2“ ist keine Zahl.").arg(text, column.ColumnName));
}

// "Value3" gives 3. A column without a number has an empty name here and gives 0, which the range
// checks of the callers turn away.
int ValueNumber(const DashboardProperty& column)
{
    return column.TempColumnName.mid(QString("Value").size()).toInt();
}

} // namespace

// Columns with any other direction are left out, so a layout without sorted columns gives an empty
// text.
QString SortText(const std::vector<DashboardProperty>& layout)
{
    QString text;
    for (const DashboardProperty& column : layout) {
        QString term;
        if (column.OrderDirection == "aufsteigend")
            term = column.ColumnName + " ASC ";
        else if (column.OrderDirection == "absteigend")
            term = column.ColumnName + " DESC ";
        else
            continue;
        text += (text.isEmpty() ? "" : ", ") + term;
    }
    return text;
}

// The pointer leads into the given vector and is valid only while that vector lives and is not
// changed.
const DashboardProperty* GetDashboardProperty(const std::vector<DashboardProperty>& layout, const QString& name)
{
    const auto found = std::ranges::find(layout, name, &DashboardProperty::ColumnName);
    return found == layout.end() ? nullptr : &*found;
}

Task<ItemRows> GetData(KorvaneDashboardItemsPtr item, TablePtr dataObject)
{
    // Read before the record is looked at, so a broken layout is reported before the server is
    // asked for anything.
    const std::vector<DashboardProperty> layout = DashboardLayout::Read(item->LayoutDefinition);
    if (!dataObject)
        throw Error("Das Dashboard hat keinen Datensatz.");
    const QVariant value = dataObject->GetField(item->TableFieldName);
    if (!value.isValid())
        throw Error(QString("Der Datensatz hat kein Feld „%1“.").arg(item->TableFieldName));
    auto answer = co_await Table::SelectTableAsXml(item->ViewName, item->ViewFieldName, value, SortText(layout));
    if (!answer)
        throw Error(QString("Die Sicht „%1“ konnte nicht gelesen werden.").arg(item->ViewName));
    co_return ItemRows{std::move(answer)};
}

chart::ChartData ChartDataOf(const KorvaneDashboardItems& item, const std::vector<DashboardProperty>& layout,
                             const std::vector<pugi::xml_node>& rows)
{
    chart::ChartData data{.title = item.ItemName};
    if (chart::PaletteNames().contains(item.ColorPalette))
        data.palette = item.ColorPalette;

    // One row per record: its category and up to ten values, by the numbers the layout gives its columns.
    std::vector<std::array<double, ChartValues + 1>> values(rows.size());
    // Sized in advance so that categories and rows keep the same index. A row without a category
    // cell keeps an empty label.
    data.categories.resize(qsizetype(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        values[row].fill(0);
        for (pugi::xml_node cell : rows[row].children()) {
            const DashboardProperty* column = GetDashboardProperty(layout, QString::fromUtf8(cell.name()));
            // Cells the layout does not know, or whose column has no series type, play no part in
            // the chart and may hold any text.
            if (!column || column->SeriesType.trimmed().isEmpty())
                continue;
            const QString text = QString::fromUtf8(cell.text().get());
            // "Category" uses up a number as well: with Category, Spline and Pie in that order,
            // the Spline values go to slot 2 and the Pie values to slot 3. Slot 0 stays unused.
            if (column->SeriesType == "Category")
                data.categories[qsizetype(row)] = text;
            else if (const int number = ValueNumber(*column); number >= 1 && number <= ChartValues)
                values[row][number] = ReadValue(text, *column);
        }
    }

    for (const DashboardProperty& column : layout) {
        // With several category columns the last one gives the header.
        if (column.SeriesType == "Category")
            data.categoryHeader = column.ColumnHeader;
    }
    data.valueAxis.header = item.SecondaryAxisHeader.trimmed().isEmpty() ? QString() : item.SecondaryAxisHeader;
    // Equal limits, such as 0 and 0, set no range, and neither do reversed ones.
    if (item.SecondaryAxisMaximum > item.SecondaryAxisMinimum)
        data.valueAxis.range = std::pair(item.SecondaryAxisMinimum, item.SecondaryAxisMaximum);
    if (item.SecondaryAxisIntervall > 0)
        data.valueAxis.interval = item.SecondaryAxisIntervall;

    for (const DashboardProperty& column : layout) {
        const std::optional<SeriesKind> kind = KindOf(column.SeriesType);
        if (!kind)
            continue;
        chart::Series series{.kind = *kind, .label = column.ColumnHeader};
        const int number = ValueNumber(column);
        // Each series gets one value per row, so it stays as long as the categories. A column
        // numbered above ChartValues still makes a series, filled with 0.
        for (const auto& row : values)
            series.values.push_back(number >= 1 && number <= ChartValues ? row[number] : 0);
        if (const std::optional<QColor> colour = column.CustomColorModel())
            series.color = *colour;
        // Without a caption of its own the value axis takes that of the first series, bars across excepted.
        if (*kind != SeriesKind::Bar && data.valueAxis.header.isEmpty())
            data.valueAxis.header = column.ColumnHeader;
        data.series.push_back(std::move(series));
    }
    return data;
}

} // namespace korvane::DashboardData
