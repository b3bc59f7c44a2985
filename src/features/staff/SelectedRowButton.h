#pragma once

#include "ui/Buttons.h"
#include "ui/ValueTableBase.h"

#include <QToolButton>

namespace korvane {

/// An icon button for the selected row of a list, enabled only while a row is selected.
template <class Receiver, class Action>
QToolButton* SelectedRowButton(ValueTableBase* list, const QString& name, const QString& icon, const QString& toolTip,
                               Receiver* receiver, Action action)
{
    auto* button = ui::IconButton(name, icon, toolTip);
    button->setEnabled(false);
    QObject::connect(list, &ValueTableBase::CurrentChanged, button,
                     [list, button] { button->setEnabled(list->CurrentRow() >= 0); });
    return ui::OnClick(button, receiver, action);
}

} // namespace korvane
