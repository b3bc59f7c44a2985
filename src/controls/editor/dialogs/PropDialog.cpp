/*
 * Shows name and value lines in a property grid, turning each value into text before it is added,
 * and closes through a single button.
 */
#include "controls/editor/dialogs/PropDialog.h"

#include "controls/editor/PropertyGrid.h"
#include "ui/Labels.h"

namespace korvane {

PropDialog::PropDialog(const QString& title) : Dialog(title), m_lines(ui::Named("listviewContent", new PropertyGrid))
{
    SetBody(ui::Grow(m_lines));
    SetPreferredSize(520, 560);
    SetDefaultButton(AddCancelButton("Schließen", "btnClose"));
}

void PropDialog::AddContent(const QString& name, const AnyValue& value)
{
    m_lines->AddContent(name, Pretty(value));
}

QString PropDialog::Pretty(const AnyValue& value)
{
    const QVariant& shown = value.value;
    // An unset LocalTime still arrives as a value of its own type, so it gets a test beside
    // IsAbsent.
    const bool isUnsetTime = shown.metaType() == QMetaType::fromType<LocalTime>() && !shown.value<LocalTime>().IsSet();
    return IsAbsent(shown) || isUnsetTime ? "NULL" : PropertyGrid::Pretty(value);
}

} // namespace korvane
