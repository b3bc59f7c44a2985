#pragma once

#include "ui/Theme.h"

#include <QPushButton>
#include <QToolButton>

/// Makers of buttons. The first argument is the object name; icons are named as in Icons.h.
namespace korvane::ui {

QPushButton* Button(const QString& name, const QString& text, const QString& icon = {});
/// The one action that a screen is about.
QPushButton* PrimaryButton(const QString& name, const QString& text, const QString& icon = {});
QPushButton* DangerButton(const QString& name, const QString& text, const QString& icon = {});
/// Without a frame, in the accent colour: a link or a side action.
QPushButton* QuietButton(const QString& name, const QString& text, const QString& icon = {});
/// The tooltip is also the accessible name. Made checkable, it shows its state.
QToolButton* IconButton(const QString& name, const QString& icon, const QString& toolTip,
                        const QColor& color = theme::TextSecondary);

/// Connects a click and hands the button on: `OnClick(Button("btnSave", "Speichern"), this, &View::Save)`.
/// The action is a member function of the receiver, which may be a handler, or anything callable.
template <typename ButtonType, typename Receiver, typename Action>
ButtonType* OnClick(ButtonType* button, Receiver* receiver, Action action)
{
    QObject::connect(button, &QAbstractButton::clicked, receiver, [=]() mutable {
        if constexpr (std::is_member_function_pointer_v<Action>)
            (receiver->*action)();
        else
            action();
    });
    return button;
}

/// Takes what is typed in the dates and times below the widget (`TypedInput::FinishAll`): false when one was refused,
/// which then has the focus, and the command says in a line that stays on the screen that it has not run, naming the
/// input and its reason (`SayRefused`).
bool FinishTyped(QWidget* scope, QAbstractButton* command);

/// The same for a command that uses what was typed below the receiver: it runs only once every date and time there
/// has been taken, so that it never runs over a value other than the one shown.
template <typename ButtonType, typename Receiver, typename Action>
ButtonType* OnCommand(ButtonType* button, Receiver* receiver, Action action)
{
    return OnClick(button, receiver, [=]() mutable {
        if (!FinishTyped(receiver, button))
            return;
        if constexpr (std::is_member_function_pointer_v<Action>)
            (receiver->*action)();
        else
            action();
    });
}

} // namespace korvane::ui
