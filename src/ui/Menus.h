#pragma once

#include <QMenu>

#include <functional>
#include <vector>

class QAbstractButton;

namespace korvane {

/// One line of a menu: `{"menuDelete", "Löschen", "delete", [this] { Delete(); }}`. An empty one is a separator.
struct MenuEntry
{
    QString name = {};
    QString text = {};
    QString icon = {};
    std::function<void()> action = {};
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::vector<MenuEntry> children = {};
};
using MenuEntries = std::vector<MenuEntry>;

namespace ui {

/// The owner is the menu's parent; no action runs after its end.
QMenu* Menu(QWidget* owner, const MenuEntries& entries);
/// Opens a menu once, without waiting, at a point in global coordinates.
QMenu* ShowMenu(QWidget* owner, const QPoint& globalPosition, const MenuEntries& entries);
QMenu* ShowMenuBelow(QWidget* anchor, const MenuEntries& entries);
/// A click on the button opens a menu that is built anew each time.
void AttachMenu(QAbstractButton* button, std::function<MenuEntries()> entries);

} // namespace ui
} // namespace korvane
