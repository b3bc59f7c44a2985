/*
 * Binds one dashboard item to a form and shows the columns of its view in a grid. SetItem binds
 * the record, merges the view's present columns with the stored layout into m_properties, and
 * fills the grid from that list. Form edits arrive in OnEdited and cell edits in OnCellEdited;
 * both end in UpdateRecord, which saves the item and reports success through ItemSaved. The
 * handlers are coroutines, so m_item may have changed by the time one of them resumes.
 */
#include "features/dashboards/DashboardViewDetail.h"

#include "controls/editor/FieldBinding.h"
#include "controls/editor/Fields.h"
#include "controls/editor/RecordSaver.h"
#include "controls/inputs/SelectBoxString.h"
#include "features/dashboards/SystemColorHelper.h"
#include "features/dashboards/ViewChooser.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "ui/Labels.h"
#include "ui/grid/DataGrid.h"

namespace korvane {
namespace {

using I = KorvaneDashboardItems;

const QStringList SeriesTypes = {"",           "Category", "ColumnSeries",   "BarSeries",
                                 "LineSeries", "Spline",   "Area",           "SplineArea",
                                 "Pie",        "Doughnut", "StackingColumn", "StackingBarSeries"};

// The order in which the editor offers them.
const QStringList PaletteChoices = {"Metro",          "AutumnBrights", "FloraHues",    "Pineapple",
                                    "TomatoSpectrum", "RedChrome",     "PurpleChrome", "BlueChrome",
                                    "GreenChrome",    "Elite",         "LightCandy",   "SandyBeach"};

// Takes the names from the list that SystemColorHelper::ColorFromText searches, so each colour
// picked from it can be read back later.
QStringList ColourNames()
{
    QStringList names = {""};
    for (const ColorItem& item : SystemColorHelper::GetSystemColorList())
        names << item.Name;
    return names;
}

// The grid holds text only, so flags travel as "True" and "False". PropertyOf is the inverse: a
// member missing from either function is lost at the next cell edit, because OnCellEdited rebuilds
// the whole list from the rows.
GridRow RowOf(const DashboardProperty& property)
{
    return {{{"ColumnName", property.ColumnName},
             {"ColumnHeader", property.ColumnHeader},
             {"Visible", property.Visible ? "True" : "False"},
             {"TempColumnName", property.TempColumnName},
             {"Alignment", property.Alignment},
             {"IsDocument", property.IsDocument ? "True" : "False"},
             {"SeriesType", property.SeriesType},
             {"CustomColorName", property.CustomColorName},
             {"OrderDirection", property.OrderDirection}}};
}

// A flag is true only for exactly "True"; "true" or a missing text reads as false. Designated
// initialisers must follow the declaration order of DashboardProperty, so reordering its fields
// means reordering these too.
DashboardProperty PropertyOf(const GridRow& row)
{
    return {.ColumnName = row.Value("ColumnName"),
            .ColumnHeader = row.Value("ColumnHeader"),
            .Visible = row.Value("Visible") == "True",
            .Alignment = row.Value("Alignment"),
            .IsDocument = row.Value("IsDocument") == "True",
            .SeriesType = row.Value("SeriesType"),
            .TempColumnName = row.Value("TempColumnName"),
            .OrderDirection = row.Value("OrderDirection"),
            .CustomColorName = row.Value("CustomColorName")};
}

} // namespace

// The form is built first, because the Keep calls supply the select boxes that LoadViews fills and
// the loop below looks for the bindings inside m_form. The editor stays disabled until SetItem
// brings an item.
DashboardViewDetail::DashboardViewDetail() : m_grid(new DataGrid("viewDataGrid"))
{
    setObjectName("dashboardViewDetail");
    m_grid->SetFilterVisible(false);
    m_form = new QWidget;
    ui::Column{Form{ui::Section("Element"),
                    ChoiceField(&I::DashboardType, {{"list", "Liste"}, {"chart", "Grafik"}})
                        .Caption("Art")
                        .Named("selectDashboardType"),
                    Field(&I::ItemName).Caption("Titel"),
                    TextChoiceField(&I::ViewName).Caption("Sicht").Named("selectViewName").Keep(m_viewName),
                    TextChoiceField(&I::ViewFieldName)
                        .Caption("Feld der Sicht")
                        .Named("selectViewFieldName")
                        .Keep(m_viewFieldName),
                    TextChoiceField(&I::TableFieldName)
                        .Caption("Feld des Datensatzes")
                        .Named("selectTableFieldName")
                        .Keep(m_tableFieldName),
                    ui::Section("Platz"),
                    NumberField(&I::GridRow).Caption("Zeile"),
                    NumberField(&I::GridColumn).Caption("Spalte"),
                    NumberField(&I::GridRowSpan).Caption("Zeilen"),
                    NumberField(&I::GridColumnSpan).Caption("Spalten"),
                    ui::Section("Grafik"),
                    TextChoiceField(&I::ColorPalette, PaletteChoices).Caption("Palette").Named("selectColorPalette"),
                    Field(&I::SecondaryAxisHeader).Caption("Wertachse"),
                    NumberField(&I::SecondaryAxisMinimum).Caption("Minimum"),
                    NumberField(&I::SecondaryAxisMaximum).Caption("Maximum"),
                    NumberField(&I::SecondaryAxisIntervall).Caption("Intervall"),
                    ui::Section("Liste"),
                    Switch(&I::AllowExcelExport).Caption("Excel-Export"),
                    Switch(&I::AllowPdfExport).Caption("PDF-Export")}}
        .AttachTo(m_form);
    ui::Column{ui::Tabs("detailTabs", {{"Element", ui::Scrolled(m_form, 0)}, {"Spalten", m_grid}})}.AttachTo(this);
    for (FieldBinding* binding : FieldBinding::Below(m_form)) {
        // The name is captured by value, since the handler outlives this loop. OnEdited needs it
        // to tell a changed type or view from an ordinary field.
        const QString column = binding->Columns().value(0);
        connect(binding, &FieldBinding::Edited, this, [this, column] { OnEdited(column); });
        // Leaving an input unchanged picks no view, and so keeps the columns.
        connect(binding, &FieldBinding::LeftUnsaved, this, &DashboardViewDetail::UpdateRecord);
    }
    connect(m_grid, &DataGrid::CellEdited, this, &DashboardViewDetail::OnCellEdited);
    // The columns are the item's layout: where its save was refused, committing a cell unchanged sends it again.
    m_grid->Table()->SetUnsaved([this](const GridRow&) { return m_item && RecordSaver::IsUnsaved(*m_item); });
    CreateDataGridColumns();
    setEnabled(false);
    LoadViews();
}

// The constructor does not wait for this, so the box of views gets its choices only once the names
// have arrived.
Guarded<> DashboardViewDetail::LoadViews()
{
    ViewChooser::Offer(m_viewName, co_await ViewChooser::ViewNames());
}

Guarded<> DashboardViewDetail::SetDashboardTableName(QString tableName)
{
    ViewChooser::Offer(m_tableFieldName, co_await ViewChooser::ColumnNames(tableName));
}

Guarded<> DashboardViewDetail::SetItem(KorvaneDashboardItemsPtr item)
{
    co_await m_binding.Begin();
    // Runs for a null item as well, which releases the inputs from the previous record.
    FieldBinding::BindAll(m_form, item);
    m_item = item;
    if (!item) {
        m_properties.clear();
        ShowColumns();
        setEnabled(false);
        co_return;
    }
    // A new comparison copy would pass edits off as stored that are not.
    if (!RecordSaver::IsSaving(*item) && !RecordSaver::IsUnsaved(*item))
        item->ShallowCopy();
    // Must follow the assignment of m_item, whose type decides which columns are hidden.
    CreateDataGridColumns();
    // An item without a view has no columns; the previous item's list must not be written into it.
    m_properties.clear();
    ShowColumns();
    // Empties the choices first, so that the previous view's fields are not on offer while the new
    // ones load, or at all for an item without a view.
    ViewChooser::Offer(m_viewFieldName, {});
    if (!item->ViewName.isEmpty()) {
        ViewChooser::Offer(m_viewFieldName, co_await ViewChooser::ColumnNames(item->ViewName));
        co_await ReadViewDefinition(item->LayoutDefinition);
    }
    // Comes after the merge, so an editor that was disabled for a null item opens with its column
    // list complete.
    setEnabled(true);
}

// Replaces m_properties with the view's current columns, using the settings found in the layout.
// The item's LayoutDefinition is not touched here; only OnCellEdited writes it.
Guarded<> DashboardViewDetail::ReadViewDefinition(QString layout)
{
    if (!m_item)
        co_return;
    const QStringList columns = co_await ViewChooser::ColumnNames(m_item->ViewName);
    m_properties = DashboardLayout::Merge(columns, layout);
    ShowColumns();
}

// Reacts to one changed form field. Each change is saved; a new type also changes which grid
// columns are hidden, and a new view reloads the field choices and the column list.
Guarded<> DashboardViewDetail::OnEdited(QString column)
{
    if (!m_item)
        co_return;
    // Keeps the edited item for the comparison after the save. If the user picks a view for item A
    // and selects item B while A is being saved, the reload is skipped and B's columns stay in
    // place.
    const KorvaneDashboardItemsPtr item = m_item;
    if (column == "DashboardType")
        CreateDataGridColumns();
    co_await UpdateRecord();
    if (column == "ViewName" && item == m_item) {
        ViewChooser::Offer(m_viewFieldName, co_await ViewChooser::ColumnNames(item->ViewName));
        co_await ReadViewDefinition({}); // a picked view starts with the starting values
    }
}

// Rebuilds the list from all grid rows, not just the edited one, and writes it into the item as
// its new layout. The grid already shows these values, so ShowColumns is not needed.
Guarded<> DashboardViewDetail::OnCellEdited()
{
    if (!m_item)
        co_return;
    m_properties.clear();
    for (const GridRow& row : m_grid->Rows())
        m_properties.push_back(PropertyOf(row));
    m_item->LayoutDefinition = DashboardLayout::Write(m_properties);
    co_await UpdateRecord();
}

// The common end of every edit, also used to retry when an input is left with its value unsaved.
// ItemSaved is emitted only if the save reports success; without an item nothing happens.
Guarded<> DashboardViewDetail::UpdateRecord()
{
    if (m_item && co_await RecordSaver::Save(m_item))
        emit ItemSaved();
}

// The flag after the alignment hides a column, the next one makes it editable. A "chart" hides
// Alignment and IsDocument, a "list" hides SeriesType and CustomColorName; with no item the type
// matches neither and all four show. Hidden columns stay defined because RowOf fills their members
// and PropertyOf reads them back, so a chart keeps its alignments through an edit.
void DashboardViewDetail::CreateDataGridColumns()
{
    const QString type = m_item ? m_item->DashboardType : QString();
    using K = GridColumn::Kind;
    m_grid->SetColumns({
        {K::Text, "ColumnName", "Name"},
        {K::Text, "ColumnHeader", "Titel", Qt::AlignLeft, false, true},
        {K::Check, "Visible", "Sichtbar", Qt::AlignLeft, false, true},
        {K::Text, "TempColumnName", "TempColumnName", Qt::AlignLeft, true},
        {K::Text, "Alignment", "Ausrichtung", Qt::AlignLeft, type == "chart", true, {"left", "center", "right"}},
        {K::Check, "IsDocument", "Dokument", Qt::AlignLeft, type == "chart", true},
        {K::Text, "SeriesType", "Charttyp", Qt::AlignLeft, type == "list", true, SeriesTypes},
        {K::Text, "CustomColorName", "Farbe", Qt::AlignLeft, type == "list", true, ColourNames()},
        {K::Text,
         "OrderDirection",
         "Sortierung",
         Qt::AlignLeft,
         false,
         true,
         {"unsortiert", "aufsteigend", "absteigend"}},
    });
}

// Replaces all rows with the contents of m_properties. Call it after each change to the list that
// did not come from the grid itself, or the next cell edit would write the old rows back.
void DashboardViewDetail::ShowColumns()
{
    std::vector<GridRow> rows;
    for (const DashboardProperty& property : m_properties)
        rows.push_back(RowOf(property));
    m_grid->SetRows(std::move(rows));
}

} // namespace korvane
