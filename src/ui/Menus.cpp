/*
 * Builds QMenu trees from plain entry lists and opens them. Menu filters the visible entries and
 * has AddEntry turn each into a separator or an action, recursing into children. ShowMenu adds the
 * popup and the menu's own deletion, and the button variants end there.
 */
#include "ui/Menus.h"

#include "ui/Icons.h"

#include <QAbstractButton>

namespace korvane::ui {
namespace {

void AddEntry(QMenu* menu, QWidget* owner, const MenuEntry& entry)
{
    if (entry.text.isEmpty()) {
        menu->addSeparator();
        return;
    }
    // A single ampersand would mark a shortcut letter, so "A & B" goes in as "A && B" and shows as
    // written.
    QAction* action = menu->addAction(Icon(entry.icon), QString(entry.text).replace('&', "&&"));
    action->setObjectName(entry.name);
    action->setEnabled(entry.enabled);
    action->setCheckable(entry.checked);
    action->setChecked(entry.checked);
    // Calling an empty std::function would throw, so such an entry stays unconnected.
    if (entry.action)
        QObject::connect(action, &QAction::triggered, owner, entry.action);
    if (entry.children.empty())
        return;
    auto* subMenu = new QMenu(menu);
    for (const MenuEntry& child : entry.children) {
        if (child.visible)
            AddEntry(subMenu, owner, child);
    }
    action->setMenu(subMenu);
}

} // namespace

QMenu* Menu(QWidget* owner, const MenuEntries& entries)
{
    auto* menu = new QMenu(owner);
    menu->setFont(theme::Font());
    for (const MenuEntry& entry : entries) {
        if (entry.visible)
            AddEntry(menu, owner, entry);
    }
    return menu;
}

QMenu* ShowMenu(QWidget* owner, const QPoint& globalPosition, const MenuEntries& entries)
{
    QMenu* menu = Menu(owner, entries);
    // Deletion waits for the event loop, so the chosen action can still run after the menu has
    // hidden.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // An empty menu is not popped up and would not hide, so it is deleted here.
    if (menu->isEmpty())
        menu->deleteLater();
    else
        menu->popup(globalPosition);
    return menu;
}

QMenu* ShowMenuBelow(QWidget* anchor, const MenuEntries& entries)
{
    return ShowMenu(anchor, anchor->mapToGlobal(QPoint(0, anchor->height() + 2)), entries);
}

void AttachMenu(QAbstractButton* button, std::function<MenuEntries()> entries)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, entries = std::move(entries)] { ShowMenuBelow(button, entries()); });
}

} // namespace korvane::ui
