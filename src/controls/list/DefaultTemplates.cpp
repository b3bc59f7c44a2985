#include "controls/list/DefaultTemplates.h"

#include "ui/Theme.h"

namespace korvane {
namespace {

/// What stands in one place of a row: the names of one or more properties, separated by blanks.
struct Cell
{
    QString properties;
    QString caption = {};
};

/// The cells fill two columns line by line.
struct RowContent
{
    std::vector<Cell> cells;
    bool showsId = true;
};

constexpr int MostCells = 4;
constexpr int IdWidth = 40;

const QHash<QString, RowContent>& ChosenContents()
{
    static const QHash<QString, RowContent> contents{
        {"KorvaneOrders",
         {{{"OrderNumberOrId", "Auftrag"},
           {"OrderStateName", "Status"},
           {"CustomerName", "Kunde"},
           {"CustomerCity", "Ort"},
           {"ShortDescription"},
           {"TimeNeededText", "Dauer"}},
          false}},
        {"KorvaneEmployee", {{{"FirstName LastName", "Name"}, {"ShortName"}, {"Address1"}, {"City"}}}},
        {"KorvaneCustomer", {{{"Name Name2"}, {}, {"Address1"}, {"City"}}}},
        {"KorvanePerson", {{{"FirstName LastName", "Name"}, {"City"}, {"Address1"}, {"Phone"}}}},
        {"KorvaneUser", {{{"UserName"}, {"Active"}, {"FirstName LastName", "Name"}}}},
        {"KorvaneServiceRegion", {{{"Name"}, {}, {"Description"}}}},
        {"KorvaneOrderState", {{{"Name"}}}},
        {"KorvaneOpportunity", {{{"Name"}, {"Planned", "Plandatum"}, {"Description"}}}},
        // A visit and a step of an order's history are told by when and by whom.
        {"KorvaneOrderItem", {{{"StartDateTime", "Beginn"}, {"EndDateTime", "Ende"}, {"EmployeeName", "Mitarbeiter"}}}},
        {"KorvaneOrdersHistory", {{{"Created", "Zeitpunkt"}, {"StateHeader", "Ereignis"}, {"Note", "Notiz"}}}},
        {"KorvaneTableAdditionalFields",
         {{{"ColumnName", "Spalte"}, {"ColumnType", "Typ"}, {"ColumnHeader", "Beschriftung"}}}},
    };
    return contents;
}

/// Texts and dates tell records apart; bare numbers are mostly the ids of other rows.
RowContent DerivedContent(const TableInfo& table)
{
    RowContent content;
    for (const Column* column : DisplayProperties(table)) {
        const bool telling = column->type == ColumnType::Text || column->type == ColumnType::DateTime;
        const bool technical = column->name.startsWith("Source") || column->name.contains("Color");
        if (telling && !technical && std::ssize(content.cells) < MostCells)
            content.cells.push_back({column->name});
    }
    if (const auto name = std::ranges::find(content.cells, QString("Name"), &Cell::properties);
        name != content.cells.end())
        std::rotate(content.cells.begin(), name, name + 1);
    else if (table.Has("Name"))
        content.cells.insert(content.cells.begin(), {"Name"});
    // A description needs the whole width, below the name.
    if (content.cells.size() > 1 && content.cells[1].properties.contains("Description"))
        content.cells = {content.cells[0], content.cells.size() > 2 ? content.cells[2] : Cell(), content.cells[1]};
    return content;
}

RowContent ContentOf(const TableInfo& table)
{
    RowContent content =
        ChosenContents().contains(table.Name()) ? ChosenContents()[table.Name()] : DerivedContent(table);
    for (Cell& cell : content.cells) {
        if (const Column* column = table.Find(cell.properties.section(u' ', 0, 0)); column && cell.caption.isEmpty())
            cell.caption = column->Caption();
    }
    return content;
}

QString Muted()
{
    return QString(R"( FontSize="12" Foreground="%1")").arg(theme::TextSecondary.name());
}

QString Strong()
{
    return R"( FontWeight="Medium")";
}

QString At(int column, int row = 0, int span = 1)
{
    QString place = QString(R"( Grid.Column="%1")").arg(column);
    if (row > 0)
        place += QString(R"( Grid.Row="%1")").arg(row);
    if (span > 1)
        place += QString(R"( Grid.ColumnSpan="%1")").arg(span);
    return place + R"( VerticalAlignment="Center")";
}

/// Several properties in one place stand a blank apart. Each but the last brings its blank along and is left out,
/// blank and all, while it is empty: a row without a first name still begins below its heading.
QString Bound(const QString& properties, const QString& attributes)
{
    const QStringList names = properties.split(u' ');
    if (names.size() == 1)
        return QString("  <TextBlock%1 Text=\"{Binding %2}\" />\n").arg(attributes, properties);
    QString blocks;
    for (const QString& name : names.first(names.size() - 1))
        blocks +=
            QString(R"(<TextBlock Visibility="{Binding %1}"><Run Text="{Binding %1}" /><Run Text=" " /></TextBlock>)")
                .arg(name);
    blocks += QString(R"(<TextBlock Text="{Binding %1}" />)").arg(names.last());
    return QString("  <StackPanel%1 Orientation=\"Horizontal\">%2</StackPanel>\n").arg(attributes, blocks);
}

QString Heading(const QString& caption, int column)
{
    return QString("  <TextBlock%1 Text=\"%2\" />\n").arg(At(column) + Strong() + Muted(), caption.toHtmlEscaped());
}

QString Grid(const QStringList& widths, int rows, const QString& children)
{
    QString text = "<Grid Margin=\"12,7\" ColumnSpacing=\"8\" RowSpacing=\"2\">\n  <Grid.ColumnDefinitions>\n";
    for (const QString& width : widths)
        text += QString("    <ColumnDefinition Width=\"%1\" />\n").arg(width);
    text += "  </Grid.ColumnDefinitions>\n";
    if (rows > 1) {
        text += "  <Grid.RowDefinitions>\n" + QString("    <RowDefinition Height=\"Auto\" />\n").repeated(rows) +
                "  </Grid.RowDefinitions>\n";
    }
    return text + children + "</Grid>";
}

} // namespace

std::vector<const Column*> DisplayProperties(const TableInfo& table)
{
    static const QStringList audit{"Created", "Modified", "CreatedBy", "ModifiedBy"};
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
    const RowContent content = ContentOf(table);
    const int count = int(content.cells.size());
    const int first = content.showsId ? 1 : 0;
    QStringList widths{"3*", "2*"};
    QString item, header;
    if (content.showsId) {
        widths.prepend(QString::number(IdWidth));
        item = Bound("Id", At(0) + Muted());
        header = Heading("Nr.", 0);
    }
    for (int i = 0; i < count; ++i) {
        const Cell& cell = content.cells[i];
        if (cell.properties.isEmpty())
            continue;
        const int column = first + i % 2;
        const bool alone = i % 2 == 0 && (i + 1 == count || content.cells[i + 1].properties.isEmpty());
        item += Bound(cell.properties, At(column, i / 2, alone ? 2 : 1) + (i == 0 ? Strong() : Muted()));
        if (i < 2)
            header += Heading(cell.caption, column);
    }
    return {Grid(widths, (count + 1) / 2, item), Grid(widths, 1, header)};
}

DefaultTemplates DefaultTemplates::ForTable(const TableInfo& table)
{
    const RowContent content = ContentOf(table);
    QStringList properties, captions;
    if (content.showsId) {
        properties << "Id";
        captions << "Nr.";
    }
    for (const Cell& cell : content.cells) {
        if (!cell.properties.isEmpty()) {
            properties << cell.properties;
            captions << cell.caption;
        }
    }
    return ForColumns(properties, captions);
}

DefaultTemplates DefaultTemplates::ForColumns(const QStringList& properties, const QStringList& captions)
{
    QStringList widths;
    QString item, header;
    for (int column = 0; column < properties.size(); ++column) {
        const bool isId = column == 0 && properties[column] == u"Id";
        widths << (isId ? QString::number(IdWidth) : "*");
        item += Bound(properties[column], At(column) + (isId ? Muted() : QString()));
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

QStringList DefaultTemplates::ShownProperties(const TableInfo& table)
{
    QStringList names;
    for (const Cell& cell : ContentOf(table).cells)
        names << cell.properties.split(u' ', Qt::SkipEmptyParts);
    return names;
}

} // namespace korvane
