/*
 * Builds the buttons of the interface and guards commands against input that was refused. The text
 * buttons all come from MakeButton and differ in their kind, which is stored as a property for the
 * style, and in the colour of their icon. FinishTyped is the check that OnCommand makes before it
 * runs its action.
 */
#include "ui/Buttons.h"

#include "ui/CommandRefusal.h"
#include "ui/Icons.h"
#include "ui/TypedInput.h"
#include "ui/style/Painters.h"

namespace korvane::ui {
namespace {

using style::ButtonKind;

QPushButton* MakeButton(const QString& name, QString text, const QIcon& icon, ButtonKind kind)
{
    // A single & would mark a shortcut letter and vanish: "Laden & Prüfen" is passed as "Laden &&
    // Prüfen" and shows one &.
    auto* button = new QPushButton(icon, text.replace('&', "&&"));
    button->setObjectName(name);
    button->setFont(theme::Font(theme::FontSize, QFont::Medium));
    button->setProperty(style::ButtonKindProperty, int(kind));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

bool FinishTyped(QWidget* scope, QAbstractButton* command)
{
    // Null means that no input refused, so the result is true and nothing is said.
    QWidget* refused = TypedInput::FirstRefusing(scope);
    if (refused)
        SayRefused(command, refused);
    return !refused;
}

QPushButton* Button(const QString& name, const QString& text, const QString& icon)
{
    return MakeButton(name, text, Icon(icon), ButtonKind::Secondary);
}

QPushButton* PrimaryButton(const QString& name, const QString& text, const QString& icon)
{
    return MakeButton(name, text, Icon(icon, theme::OnAccent), ButtonKind::Primary);
}

QPushButton* DangerButton(const QString& name, const QString& text, const QString& icon)
{
    return MakeButton(name, text, Icon(icon, theme::Danger), ButtonKind::Danger);
}

QPushButton* QuietButton(const QString& name, const QString& text, const QString& icon)
{
    return MakeButton(name, text, Icon(icon, theme::Accent), ButtonKind::Quiet);
}

QToolButton* IconButton(const QString& name, const QString& icon, const QString& toolTip, const QColor& color)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(Icon(icon, color));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    // A click takes the focus, so that the input being typed in hands over its text before the action runs.
    button->setFocusPolicy(Qt::StrongFocus);
    // Matters once a menu is set: it then opens on the press, without delay.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

} // namespace korvane::ui
