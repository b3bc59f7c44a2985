/*
 * Checks the dashboard logic that needs no window: column layouts kept as XML, the sort text and
 * chart data made from them, and the named colours. Read turns layout text into a list of
 * DashboardProperty, Write turns such a list back into text, and Merge fits a stored layout to the
 * columns a view has now. ChartDataOf joins an item, a layout and record rows. Input that cannot
 * be read ends in an Error in Read, ChartDataOf and ColorFromText, whereas MergeLayout takes it as
 * nothing stored.
 */
#include "core/Error.h"
#include "features/dashboards/DashboardData.h"
#include "features/dashboards/DashboardProperty.h"
#include "features/dashboards/LayoutMerge.h"
#include "features/dashboards/SystemColorHelper.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "support/Testing.h"

namespace korvane {
namespace {

// Builds one column element whose header is the name followed by " Titel". The last argument
// replaces the two trailing attributes, so an empty one leaves them out and brings the defaults
// into play.
QString Column(const QString& name, const QString& seriesType, const QString& visible = "True",
               const QString& extra = R"( OrderDirection="unsortiert" CustomColorName="")")
{
    // The arg overload with several strings fills the places in one pass, so a percent sign inside
    // a value is not taken for a place.
    return QString(
               R"(<column ColumnName="%1" ColumnHeader="%1 Titel" Visible="%2" Alignment="left" IsDocument="False" )"
               R"(SeriesType="%3"%4/>)")
        .arg(name, visible, seriesType, extra);
}

TEST(DashboardLayout, NumbersTheColumnsWithASeriesTypeAndReadsFlagsAndDefaults)
{
    // Only columns with a series type are numbered, in document order: A is Value1, B has none, C
    // is Value2, D is Value3 although it sits inside a group, and the blank type of E counts as
    // none.
    const auto columns = DashboardLayout::Read(
        "<root>" + Column("A", "Category") + Column("B", "", "true") + Column("C", "ColumnSeries", "TRUE") + "<group>" +
        Column("D", "LineSeries", "yes", "") + "</group>" + Column("E", " ", "1") + "</root>");
    ASSERT_EQ(columns.size(), 5);
    const QStringList numbers = {"Value1", "", "Value2", "Value3", ""};
    // A flag is true only for the word true in whatever case; "yes" for D and "1" for E read as
    // false.
    const std::vector<bool> visible = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(columns[i].TempColumnName, numbers[i]) << i;
        EXPECT_EQ(columns[i].Visible, visible[i]) << i;
    }
    // D was written without these two attributes, so the values here are the defaults.
    EXPECT_EQ(columns[3].OrderDirection, "unsortiert");
    EXPECT_EQ(columns[3].CustomColorName, "");
    EXPECT_TRUE(DashboardLayout::Read("<root/>").empty());
    EXPECT_TRUE(DashboardLayout::Read("").empty());

    // Not every attribute has a default: this column stops after its header and is refused, unlike
    // D above. XML that breaks off is refused as well.
    EXPECT_THROW(DashboardLayout::Read(R"(<root><column ColumnName="A" ColumnHeader="A"/></root>)"), Error);
    EXPECT_THROW(DashboardLayout::Read("<root><column"), Error);
}

// Covers the way back to text and the merge, in which the view decides which columns exist and in
// what order, and the layout supplies what was set for them.
TEST(DashboardLayout, WritesAllEightAttributesAndMergesWithTheViewsColumns)
{
    DashboardProperty status{.ColumnName = "Status",
                             .ColumnHeader = "Zustand",
                             .Visible = true,
                             .Alignment = "right",
                             .SeriesType = "Category",
                             .OrderDirection = "absteigend",
                             .CustomColorName = "Red"};
    DashboardProperty gone{.ColumnName = "Alt", .ColumnHeader = "Alt"};
    const QString layout = DashboardLayout::Write({gone, status});
    EXPECT_EQ(layout.count("<column "), 2);
    // Order of attributes and the spelling "True" are part of the expected text, so a change in
    // either breaks this check.
    EXPECT_TRUE(
        layout.contains(R"(<column ColumnName="Status" ColumnHeader="Zustand" Visible="True" Alignment="right" )"
                        R"(IsDocument="False" SeriesType="Category" OrderDirection="absteigend" )"
                        R"(CustomColorName="Red"/>)"));

    // The view has lost "Alt" and gained "Neu"; a refused column read gives one empty name, which is no column.
    const auto merged = DashboardLayout::Merge({"Neu", "Status", ""}, layout);
    ASSERT_EQ(merged.size(), 2);
    // "Neu" comes first because the view lists it first. The layout knows nothing of it, so it
    // gets the defaults: visible, left, unsorted.
    EXPECT_EQ(merged[0].ColumnName, "Neu");
    EXPECT_TRUE(merged[0].Visible);
    EXPECT_EQ(merged[0].Alignment, "left");
    EXPECT_EQ(merged[0].OrderDirection, "unsortiert");
    // Found by its column name, "Status" keeps its stored header, sorting and colour, although it
    // stood second in the layout behind a column that is dropped.
    EXPECT_EQ(merged[1].ColumnHeader, "Zustand");
    EXPECT_EQ(merged[1].OrderDirection, "absteigend");
    EXPECT_EQ(merged[1].CustomColorName, "Red");

    // Text that is no XML throws nothing here: both names come back, the first one marked as not
    // stored.
    const auto generic = MergeLayout({"Status", "X"}, "kein XML", "column", "ColumnName");
    ASSERT_EQ(generic.size(), 2);
    EXPECT_FALSE(generic[0].stored);
}

TEST(DashboardData, SortsByTheSortedColumnsInLayoutOrder)
{
    // Only "absteigend" and "aufsteigend" sort, so "ASC" leaves its column out. Each part ends in
    // a space and the parts are joined by a comma and a space, which gives the blank before the
    // comma.
    EXPECT_EQ(DashboardData::SortText({{.ColumnName = "Datum", .OrderDirection = "absteigend"},
                                       {.ColumnName = "Egal", .OrderDirection = "ASC"},
                                       {.ColumnName = "Name", .OrderDirection = "aufsteigend"}}),
              "Datum DESC , Name ASC ");
    EXPECT_EQ(DashboardData::SortText({{.ColumnName = "Datum"}}), "");
}

// Keeps the parsed document alive for the nodes handed out by Rows, which are mere handles into
// it; the fixture must therefore outlive their use.
struct ChartFixture
{
    // pugixml parses its own copy of the text, so the temporary byte array may end with this
    // statement.
    explicit ChartFixture(const QString& rowsXml) { document.load_string(rowsXml.toUtf8().constData()); }

    std::vector<pugi::xml_node> Rows() const
    {
        std::vector<pugi::xml_node> rows;
        // Takes only RECORD elements directly below root; without any the result is empty.
        for (pugi::xml_node row : document.child("root").children("RECORD"))
            rows.push_back(row);
        return rows;
    }

    pugi::xml_document document;
};

TEST(DashboardData, FeedsEachSeriesFromItsNumberedColumn)
{
    KorvaneDashboardItems item;
    item.ItemName = "Aufträge";
    item.ColorPalette = "metro";
    const auto layout = DashboardLayout::Read("<root>" + Column("A", "Category") + Column("B", "ColumnSeries") +
                                              Column("C", "LineSeries") + Column("D", "") + "</root>");
    // The first record has an empty C, which has to count as 0, and a D that is no number but has
    // no series type. The second record has no D at all.
    const ChartFixture rows("<root><RECORD><A>offen</A><B>12.5</B><C></C><D>x</D></RECORD>"
                            "<RECORD><A>geplant</A><B>3</B><C>-1.25</C></RECORD></root>");
    const chart::ChartData data = DashboardData::ChartDataOf(item, layout, rows.Rows());
    // The category column gives the labels, and the other typed columns become series in layout
    // order: B with 12.5 and 3, C with 0 and -1.25.
    EXPECT_EQ(data.categories, QStringList({"offen", "geplant"}));
    EXPECT_EQ(data.categoryHeader, "A Titel");
    ASSERT_EQ(data.series.size(), 2);
    EXPECT_EQ(data.series[0].kind, chart::SeriesKind::Column);
    EXPECT_EQ(data.series[0].label, "B Titel");
    EXPECT_EQ(data.series[0].values, std::vector<double>({12.5, 3}));
    EXPECT_EQ(data.series[1].kind, chart::SeriesKind::Line);
    EXPECT_EQ(data.series[1].values, std::vector<double>({0, -1.25}));
    // The item has no axis caption of its own, so the header of the column series stands in;
    // without limits the range stays unset.
    EXPECT_EQ(data.valueAxis.header, "B Titel");
    EXPECT_EQ(data.valueAxis.range, std::nullopt);
    // The stored name "metro" gives an empty palette name, whereas "Elite" in the next test is
    // passed on.
    EXPECT_EQ(data.palette, "");

    // A value that is present but no number fails the whole chart and does not become 0 as an
    // empty one does.
    const ChartFixture bad("<root><RECORD><A>offen</A><B>12,5 Stück</B></RECORD></root>");
    EXPECT_THROW(DashboardData::ChartDataOf(item, layout, bad.Rows()), Error);
}

TEST(DashboardData, GivesTheValueAxisItsOwnCaptionRangeAndStep)
{
    KorvaneDashboardItems item;
    item.ColorPalette = "Elite";
    const auto bars = DashboardLayout::Read("<root>" + Column("A", "Category") + Column("B", "BarSeries") + "</root>");
    // A bar series lends the axis no caption, unlike the column series in the test before.
    EXPECT_EQ(DashboardData::ChartDataOf(item, bars, {}).valueAxis.header, "");
    EXPECT_EQ(DashboardData::ChartDataOf(item, bars, {}).palette, "Elite");

    item.SecondaryAxisHeader = "Stunden";
    // A minimum of 0 is a set value: together with 100 it makes the range 0 to 100, divided in
    // steps of 20.
    item.SecondaryAxisMinimum = 0;
    item.SecondaryAxisMaximum = 100;
    item.SecondaryAxisIntervall = 20;
    const chart::ValueAxis axis = DashboardData::ChartDataOf(item, bars, {}).valueAxis;
    EXPECT_EQ(axis.header, "Stunden");
    EXPECT_EQ(axis.range, std::pair(0.0, 100.0));
    EXPECT_EQ(axis.interval, 20);

    // The first colour is readable and the second is not. A single bad colour name must raise the
    // error, even with no rows to draw.
    const auto coloured =
        DashboardLayout::Read("<root>" + Column("B", "Pie", "True", R"( CustomColorName="#80102030")") +
                              Column("C", "Area", "True", R"( CustomColorName="Blau")") + "</root>");
    EXPECT_THROW(DashboardData::ChartDataOf(item, coloured, {}), Error);
}

TEST(SystemColors, ListsTheNamedColoursInTheirOrder)
{
    const std::vector<ColorItem> colours = SystemColorHelper::GetSystemColorList();
    ASSERT_EQ(colours.size(), 138);
    // The order is fixed but not alphabetical, as the last entry shows; index 44 below relies on
    // it too.
    EXPECT_EQ(colours.front().Name, "AliceBlue");
    EXPECT_EQ(colours.back().Name, "ForestGreen");
    EXPECT_EQ(colours[44].Name, "Transparent");
    // The text form puts alpha first: transparent is white with alpha 00.
    EXPECT_EQ(colours[44].Representation(), "#00FFFFFF");
    EXPECT_EQ(SystemColorHelper::ColorNames().value("White").name(QColor::HexArgb).toUpper(), "#FFFFFFFF");
    EXPECT_EQ(SystemColorHelper::ColorNames().value("SteelBlue"), QColor(70, 130, 180));
    for (const ColorItem& item : colours)
        EXPECT_TRUE(item.Color.isValid()) << item.Name.toStdString();
    EXPECT_FALSE(SystemColorHelper::ColorNames().contains("LawnGreen"));

    // The text has alpha in front and QColor takes it last, so 80 moves from the first place to
    // the fourth argument.
    EXPECT_EQ(SystemColorHelper::ColorFromText("#80102030"), QColor(0x10, 0x20, 0x30, 0x80));
    // Case does not matter when a colour is read from text.
    EXPECT_EQ(SystemColorHelper::ColorFromText("steelblue"), QColor(70, 130, 180));
    EXPECT_EQ(SystemColorHelper::ColorFromText("LawnGreen"), QColor(124, 252, 0)); // a colour, though not offered
    EXPECT_THROW(SystemColorHelper::ColorFromText("Blau"), Error);
    EXPECT_THROW(SystemColorHelper::ColorFromText("#12"), Error);
}

} // namespace
} // namespace korvane
