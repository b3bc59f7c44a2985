/*
 * Turns the definitions of user-defined fields into a form section, either with one row per field
 * or as a grid of typed inputs placed by each definition's row and column. Initialize() chooses
 * the arrangement and attaches the result. In the grid, positions are limited to a range, taken in
 * reading order and moved down where a cell is occupied, so the stored values need be neither in
 * range nor distinct.
 */
#include "controls/editor/CustomFields.h"

#include "controls/editor/Fields.h"
#include "ui/Labels.h"

#include <QGridLayout>

#include <optional>

namespace korvane {

namespace {

constexpr char Heading[] = "Weitere Felder";

QString CaptionOf(const CustomField& field)
{
    return field.FieldHeader.isEmpty() ? field.FieldName : field.FieldHeader;
}

QWidget* TextRows(const std::vector<CustomField>& fields)
{
    auto* form = new FormPanel{Section(Heading)};
    for (const CustomField& field : fields) {
        // A label spans the form and has no input; any other field gets a text input here,
        // whatever its FieldType says.
        if (field.IsLabel())
            form->Add(ui::Wide(ui::Label(CaptionOf(field), theme::StrongFont())));
        else
            form->Add(
                TextField({field.FieldName, CaptionOf(field), ColumnType::Text}).Named("Custom." + field.FieldName));
    }
    return form;
}

/// The input of the field's type, or none where the type has none.
std::optional<Field> TypedInput(const CustomField& field)
{
    // The type names are compared exactly, including case. For any other type TypedGrid() shows
    // the caption alone.
    const FieldColumn column(field.FieldName, CaptionOf(field), ColumnType::Other);
    if (field.FieldType == u"VARCHAR")
        return TextField(column);
    if (field.FieldType == u"SYSTEM.INT32")
        return WholeNumberField(column);
    if (field.FieldType == u"SYSTEM.DATETIME")
        return DateTimeField(column);
    return std::nullopt;
}

/// Each logical column is a caption column and an input column twice as wide; each row is 40 pixels high.
QWidget* TypedGrid(std::vector<CustomField> fields)
{
    // Limits rows and columns alike: -3 becomes 0 and 5000 becomes 200, so that one stray value
    // cannot blow up the grid.
    constexpr int LastPlace = 200;
    constexpr int RowHeight = 40;
    int lastRow = 0;
    int lastColumn = 0;
    for (const CustomField& field : fields) {
        lastRow = std::max(lastRow, std::clamp(field.FieldRow, 0, LastPlace));
        lastColumn = std::max(lastColumn, std::clamp(field.FieldColumn, 0, LastPlace));
    }
    // If no field lies below row 0, their number sets the height, as they may have to be stacked:
    // three such fields give 4 rows, at least 160 pixels. A last row of 2 gives 3 rows.
    int rows = (lastRow == 0 ? int(fields.size()) : lastRow) + 1;

    // In reading order, which is also the tab order.
    std::ranges::stable_sort(fields, {},
                             [](const CustomField& field) { return std::pair(field.FieldRow, field.FieldColumn); });
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    for (int column = 0; column <= lastColumn; ++column) {
        grid->setColumnStretch(2 * column, 1);
        grid->setColumnStretch(2 * column + 1, 2);
    }
    for (const CustomField& field : fields) {
        const int column = 2 * std::clamp(field.FieldColumn, 0, LastPlace);
        // Three fields at row 0, column 0 end up in rows 0, 1 and 2. Testing the caption's cell is
        // enough, because each field fills it, with or without an input.
        int row = std::clamp(field.FieldRow, 0, LastPlace);
        // New definitions all start at the top left, and must not cover each other.
        while (grid->itemAtPosition(row, column))
            ++row;
        // Moving down can go past the rows counted so far, and those added also need their minimum
        // height.
        rows = std::max(rows, row + 1);
        if (const std::optional<Field> input = TypedInput(field)) {
            const FormRow cell = *input;
            grid->addWidget(cell.caption, row, column, Qt::AlignVCenter);
            // An input of fixed width stands at the left of its cell; the others get no horizontal
            // alignment, so that they fill it.
            const bool isFixed = cell.input->minimumWidth() == cell.input->maximumWidth();
            grid->addWidget(cell.input, row, column + 1, isFixed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignVCenter);
        } else {
            grid->addWidget(FieldCaption(CaptionOf(field), field.FieldName), row, column, Qt::AlignVCenter);
        }
    }
    for (int row = 0; row < rows; ++row)
        grid->setRowMinimumHeight(row, RowHeight);
    return new FormPanel{Section(Heading), ui::Wide(cells)};
}

} // namespace

void CustomFields::Initialize(const std::vector<CustomField>& fields)
{
    // An existing layout is the sign that the inputs are built, so a later call with fields
    // changes nothing.
    if (fields.empty())
        hide();
    else if (!layout())
        ui::Column{m_arrangement == Arrangement::TextRows ? TextRows(fields) : TypedGrid(fields)}
            .Margins(0, 12, 0, 0)
            .AttachTo(this);
}

} // namespace korvane
