#include "controls/editor/CustomFields.h"

#include "controls/editor/Fields.h"
#include "ui/Labels.h"

#include <QGridLayout>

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
        if (field.IsLabel())
            form->Add(ui::Wide(ui::Label(CaptionOf(field), theme::StrongFont())));
        else
            form->Add(
                TextField({field.FieldName, CaptionOf(field), ColumnType::Text}).Named("Custom." + field.FieldName));
    }
    return form;
}

QWidget* TypedCell(const CustomField& field)
{
    static const QHash<QString, ColumnType> types{{"VARCHAR", ColumnType::Text},
                                                  {"SYSTEM.INT32", ColumnType::Integer},
                                                  {"SYSTEM.DATETIME", ColumnType::DateTime}};
    const FieldColumn column(field.FieldName, CaptionOf(field), types.value(field.FieldType, ColumnType::Other));
    switch (column.type) {
    case ColumnType::Text:
        return TextField(column).ToWidget();
    case ColumnType::Integer:
        return NumberField(column).ToWidget();
    case ColumnType::DateTime:
        return DateTimeField(column).ToWidget();
    default:
        return ui::Label(column.caption, theme::StrongFont());
    }
}

QWidget* TypedGrid(std::vector<CustomField> fields)
{
    // In reading order, which is also the tab order.
    std::ranges::stable_sort(fields, {},
                             [](const CustomField& field) { return std::pair(field.FieldRow, field.FieldColumn); });
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    constexpr int LastPlace = 200;
    for (const CustomField& field : fields) {
        const int column = std::clamp(field.FieldColumn, 0, LastPlace);
        int row = std::clamp(field.FieldRow, 0, LastPlace);
        // New definitions all start at the top left, and must not cover each other.
        while (grid->itemAtPosition(row, column))
            ++row;
        grid->addWidget(TypedCell(field), row, column);
        grid->setColumnStretch(column, 1);
    }
    return new FormPanel{Section(Heading), ui::Wide(cells)};
}

} // namespace

void CustomFields::Initialize(const std::vector<CustomField>& fields)
{
    if (fields.empty())
        hide();
    else if (!layout())
        ui::Column{m_arrangement == Arrangement::TextRows ? TextRows(fields) : TypedGrid(fields)}
            .Margins(0, 12, 0, 0)
            .AttachTo(this);
}

} // namespace korvane
