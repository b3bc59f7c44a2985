/*
 * Chooses the columns of a table that are worth showing and writes them out as XAML text with
 * bindings. DisplayProperties makes the choice and ContentOf takes the id out of it; ForList,
 * ForTable and ShownProperties all start from that result and so agree on the columns and their
 * order. ForTable passes its names and captions on to ForColumns, which lays out row and header
 * with the same widths.
 */
#include "controls/list/DefaultTemplates.h"

#include "ui/Theme.h"

namespace korvane {
namespace {

/// What stands in one place of a row.
struct Cell
{
    QString property;
    QString caption;
};

/// The cells fill two columns line by line.
struct RowContent
{
    std::vector<Cell> cells;
    // Read by ForTable, which puts the number column first when the table has an Id.
    bool showsId = true;
};

// The fixed width of a leading Id column; the other columns share the remaining space as star
// widths.
constexpr int IdWidth = 40;

/// The display properties; the number has a place of its own.
RowContent ContentOf(const TableInfo& table)
{
    RowContent content{.showsId = table.Has("Id")};
    for (const Column* column : DisplayProperties(table)) {
        if (column->name.compare(u"Id", Qt::CaseInsensitive) != 0)
            content.cells.push_back({column->name, column->Caption()});
    }
    return content;
}

// This and the next two helpers return attributes with a leading blank, so they can be strung
// together directly after a tag name.
QString Muted()
{
    return QString(R"( FontSize="12" Foreground="%1")").arg(theme::TextSecondary.name());
}

QString Strong()
{
    return R"( FontWeight="Medium")";
}

// Row 0 and span 1 are what XAML assumes, so they are left out: At(1) gives only the column and
// the alignment.
QString At(int column, int row = 0, int span = 1)
{
    QString place = QString(R"( Grid.Column="%1")").arg(column);
    if (row > 0)
        place += QString(R"( Grid.Row="%1")").arg(row);
    if (span > 1)
        place += QString(R"( Grid.ColumnSpan="%1")").arg(span);
    return place + R"( VerticalAlignment="Center")";
}

QString Bound(const QString& property, const QString& attributes)
{
    // Both values go into a single arg call, so a percent sign with a digit inside the first is
    // not taken for a placeholder.
    return QString("  <TextBlock%1 Text=\"{Binding %2}\" />\n").arg(attributes, property);
}

QString Heading(const QString& caption, int column)
{
    // Captions are free text; escaping keeps a quote, an ampersand or an angle bracket from
    // breaking the attribute.
    return QString("  <TextBlock%1 Text=\"%2\" />\n").arg(At(column) + Strong() + Muted(), caption.toHtmlEscaped());
}

QString Grid(const QStringList& widths, int rows, const QString& children)
{
    QString text = "<Grid Margin=\"12,7\" ColumnSpacing=\"8\" RowSpacing=\"2\">\n  <Grid.ColumnDefinitions>\n";
    for (const QString& width : widths)
        text += QString("    <ColumnDefinition Width=\"%1\" />\n").arg(width);
    text += "  </Grid.ColumnDefinitions>\n";
    // A grid without row definitions has one row anyway, so they are written from two rows on.
    if (rows > 1) {
        text += "  <Grid.RowDefinitions>\n" + QString("    <RowDefinition Height=\"Auto\" />\n").repeated(rows) +
                "  </Grid.RowDefinitions>\n";
    }
    return text + children + "</Grid>";
}

} // namespace

// The result points to the table's columns instead of copying them, so it must not be used after
// they are gone.
std::vector<const Column*> DisplayProperties(const TableInfo& table)
{
    static const QStringList audit{"Created", "Modified", "CreatedBy", "ModifiedBy"};
    // Only the marks count here, not whether a marked column passes the tests below. A table whose
    // single default field is a secret therefore yields an empty list, not all captioned columns.
    const bool hasDefaults = std::ranges::any_of(table.Properties(), &Column::defaultField);
    std::vector<const Column*> columns;
    for (const Column& column : table.Properties()) {
        if ((column.defaultField || !hasDefaults) && !column.header.isEmpty() && !column.secret &&
            !audit.contains(column.name))
            columns.push_back(&column);
    }
    return columns;
}

DefaultTemplates DefaultTemplates::ForList(const TableInfo& table)
{
    // Stored character for character as every installation has it: the number, then a line for each display
    // property, and an empty header.
    QString item = "<StackPanel>\r\n"
                   "<TextBlock Margin=\"20,4\" FontSize=\"12\" FontWeight=\"SemiBold\" Foreground=\"Black\" >\r\n"
                   "<Run Text=\"Nummer: \" />\r\n"
                   "<Run Text =\"{Binding Id}\" />\r\n"
                   "</TextBlock >\r\n";
    for (const Cell& cell : ContentOf(table).cells) {
        item += QString(R"(<TextBlock Margin="20,0,20,2" FontSize="12" Foreground="Black" Opacity="1" )"
                        R"(Text="{Binding %1}" />)")
                    .arg(cell.property) +
                "\r\n";
    }
    return {item + "</StackPanel>", "<StackPanel></StackPanel>"};
}

DefaultTemplates DefaultTemplates::ForTable(const TableInfo& table)
{
    const RowContent content = ContentOf(table);
    // Both lists grow in step, since ForColumns pairs property and caption by index.
    QStringList properties, captions;
    if (content.showsId) {
        properties << "Id";
        captions << "Nr.";
    }
    for (const Cell& cell : content.cells) {
        properties << cell.property;
        captions << cell.caption;
    }
    return ForColumns(properties, captions);
}

DefaultTemplates DefaultTemplates::ForColumns(const QStringList& properties, const QStringList& captions)
{
    QStringList widths;
    QString item, header;
    for (int column = 0; column < properties.size(); ++column) {
        // Only an Id in first place, spelled exactly so, is narrow and muted. For Id and Name the
        // widths are 40 and a star.
        const bool isId = column == 0 && properties[column] == u"Id";
        widths << (isId ? QString::number(IdWidth) : "*");
        item += Bound(properties[column], At(column) + (isId ? Muted() : QString()));
        // value returns an empty string past the end, so too few captions leave blank headings.
        header += Heading(captions.value(column), column);
    }
    return {Grid(widths, 1, item), Grid(widths, 1, header)};
}

QString DefaultTemplates::SmallItem()
{
    // A tall row whose number reads upwards: the narrow strip shows a label for each record, not a column of digits.
    // Stored character for character as every installation has it, blanks included.
    return R"(<StackPanel  Width="300" Height = "150"><StackPanel  Margin="20,100" RenderTransformOrigin = "0,1" >)"
           R"(<StackPanel.RenderTransform ><CompositeTransform Rotation = "-90"  /></StackPanel.RenderTransform>)"
           R"(<TextBlock ><Run Text="Nummer: "  /><Run Text="{Binding Id}"  /></TextBlock></StackPanel ></StackPanel >)";
}

// Leaves out the id, although the default rows can show it as their number.
QStringList DefaultTemplates::ShownProperties(const TableInfo& table)
{
    QStringList names;
    for (const Cell& cell : ContentOf(table).cells)
        names << cell.property;
    return names;
}

} // namespace korvane
