/*
 * Turns a column, or a ready-made binding, into one captioned form input. The fluent setters
 * either act on the input at once or store a caption, a flag or an extra widget, which take effect
 * when the field is converted to a FormRow or a widget. Both conversions go through MakeCaption
 * and MakeLine. A Field holds plain pointers, so its copies share one input and one binding.
 */
#include "controls/editor/Field.h"

#include "controls/editor/CustomizeHelper.h"
#include "controls/editor/Fields.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "ui/ElidedLabel.h"
#include "ui/Labels.h"
#include "ui/ToggleSwitch.h"

namespace korvane {

namespace {

// The relation is tested before the type: an Integer column that refers to another table needs a
// select box, not a number input.
Field FieldByType(const korvane::Column& column)
{
    if (!column.relationTable.isEmpty())
        return RecordBox(column, column.relationTable);
    switch (column.type) {
    case ColumnType::Integer:
    case ColumnType::Double:
        return NumberField(column);
    case ColumnType::Boolean:
        return Switch(column);
    case ColumnType::DateTime:
        return DateTimeField(column);
    default:
        return TextField(column);
    }
}

} // namespace

Field::Field(const korvane::Column& column) : Field(FieldByType(column)) {}

// The caption is taken as it is, whereas Caption() looks it up in Lang. An object name that the
// input already has is kept.
Field::Field(FieldBinding* binding, const QString& caption) : m_binding(binding), m_caption(caption)
{
    if (Input()->objectName().isEmpty())
        Named(binding->Columns().value(0));
}

Field& Field::Caption(const QString& caption)
{
    m_caption = Lang::GetString(caption);
    return *this;
}

Field& Field::Named(const QString& objectName)
{
    Input()->setObjectName(objectName);
    return *this;
}

Field& Field::ToolTip(const QString& text)
{
    Input()->setToolTip(text);
    return *this;
}

Field& Field::Wide()
{
    m_wide = true;
    return *this;
}

Field& Field::Width(int pixels)
{
    Input()->setFixedWidth(pixels);
    return *this;
}

Field& Field::With(QWidget* widget)
{
    m_extras << widget;
    return *this;
}

Field& Field::Unit(const QString& unit)
{
    return With(ui::Caption(unit));
}

// Only ever locks: ReadOnly(false) does not undo an earlier lock.
Field& Field::ReadOnly(bool readOnly)
{
    if (readOnly)
        m_binding->Lock();
    return *this;
}

// Only notes the wish. MakeLine does the hiding, once the extras are companions of the input.
Field& Field::VisibleToAdministrators()
{
    m_hidden = !Generell::UserIsAdministrator;
    return *this;
}

Field& Field::EditableByAdministrators()
{
    return ReadOnly(!Generell::UserIsAdministrator);
}

// Qt runs slots in the order of connecting, so this must be connected before the slot that saves.
Field& Field::OnEdit(std::function<void()> action)
{
    QObject::connect(m_binding, &FieldBinding::Edited, m_binding, std::move(action));
    return *this;
}

// Gives null where no label is needed: a switch carries its caption itself, and an empty caption
// has none.
QLabel* Field::MakeCaption() const
{
    Input()->setAccessibleName(m_caption);
    const QString tag = m_binding->Columns().value(0);
    if (auto* toggle = qobject_cast<ToggleSwitch*>(Input())) {
        toggle->setText(m_caption);
        CustomizeHelper::SetTag(toggle, tag);
        return nullptr;
    }
    return m_caption.isEmpty() ? nullptr : FieldCaption(m_caption, tag);
}

QWidget* Field::MakeLine() const
{
    QWidget* line = Input();
    if (!m_extras.isEmpty()) {
        ui::Row row{ui::Grow(Input())};
        for (QWidget* extra : m_extras)
            row.Add(extra);
        line = row.Add(ui::Stretch(0)).ToWidget();
        m_binding->AddCompanion(line);
    }
    // Has to follow AddCompanion, as Hide reaches just the companions known by then.
    if (m_hidden)
        m_binding->Hide();
    return line;
}

Field::operator FormRow() const
{
    FormRow row(MakeCaption(), MakeLine());
    row.wide = m_wide;
    return row;
}

QWidget* Field::ToWidget() const
{
    QLabel* caption = MakeCaption();
    QWidget* cell = ui::Column{caption ? ui::Item(caption) : ui::Stretch(), MakeLine()}.Spacing(4).ToWidget();
    // Lets a later Hide, such as one from FieldRights, take the caption along.
    m_binding->AddCompanion(cell);
    if (m_hidden)
        cell->hide();
    return cell;
}

QLabel* FieldCaption(const QString& caption, const QString& tag)
{
    auto* label = ui::Named("caption" + tag, new ElidedLabel(caption));
    label->setFont(theme::Font(12, QFont::Medium));
    ui::SetTextColor(label, theme::TextSecondary);
    CustomizeHelper::SetTag(label, tag);
    return label;
}

FormRow Beside(std::initializer_list<Field> fields)
{
    ui::Row row{};
    for (const Field& field : fields) {
        // Width(80) sets minimum and maximum to 80, so that field keeps its size and the others
        // share the remaining room.
        const bool isFixed = field.Input()->minimumWidth() == field.Input()->maximumWidth();
        row.Add(ui::Grow(field.ToWidget(), isFixed ? 0 : 1));
    }
    return row.Add(ui::Stretch(0)).ToWidget();
}

} // namespace korvane
