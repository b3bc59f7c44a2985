#include "support/LayerWalk.h"

#include "support/Await.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/TextFaults.h"
#include "ui/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>

namespace korvane {
namespace {

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    SettleWidgets();
}

/// The menu that has opened, or null; some ask the server before they open.
QMenu* OpenMenu()
{
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    return Eventually(menu, std::chrono::seconds(10)) ? menu() : nullptr;
}

QString NameOf(const QAbstractButton* button)
{
    return button->objectName().isEmpty() ? button->text() : button->objectName();
}

/// Whether a click on the button would hold the walk, or only turns a page of Qt's own: a tool button with a menu of
/// its own opens it in an event loop of its own, and the calendar's buttons turn its months.
bool Holds(const QAbstractButton* button)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(button); tool && tool->menu())
        return true;
    for (const QWidget* widget = button->parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QCalendarWidget*>(widget))
            return true;
    }
    return false;
}

/// The buttons that a step may click: visible, with a text or tooltip, no toggles, none in a menu, none skipped.
QList<QAbstractButton*> Clickable(const QWidget* root, const QStringList& skipped)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->isCheckable() && !skipped.contains(button->objectName()) &&
            (!button->toolTip().isEmpty() || !button->text().isEmpty()) && !button->window()->inherits("QMenu") &&
            !Holds(button))
            buttons << button;
    }
    return buttons;
}

/// Whether the button lies in the part of the layer that answers it: a dialog's row of buttons, below its body.
bool Answers(const QAbstractButton* button, const Layer* layer)
{
    if (!qobject_cast<const Dialog*>(layer))
        return false;
    for (const QWidget* widget = button->parentWidget(); widget && widget != layer; widget = widget->parentWidget()) {
        if (qobject_cast<const QScrollArea*>(widget))
            return false;
    }
    return true;
}

/// The walkable buttons of the layer's body, found again by their paths once the layer has been opened anew.
QAbstractButton* ButtonAt(const Layer* layer, const QString& path, const QStringList& skipped)
{
    for (QAbstractButton* button : Clickable(layer, skipped)) {
        if (PathOf(button, layer) + "/" + NameOf(button) == path)
            return button;
    }
    return nullptr;
}

/// Closes the menus, and the layers that were not open before.
void CloseAllBut(const QList<Layer*>& before)
{
    // What opens once the server has answered is closed too.
    StoreTest::Settle();
    CloseMenus();
    // The topmost first, so that a dialog over a panel goes before the panel.
    const QList<Layer*> opened = Layer::OpenLayers();
    for (Layer* layer : opened | std::views::reverse) {
        if (!before.contains(layer))
            layer->Close();
    }
    StoreTest::Settle();
    SettleWidgets();
}

} // namespace

void LayerWalk::Look(const QString& step)
{
    if (Left())
        return;
    StoreTest::Settle();
    SettleWidgets();
    const auto keep = [&](QWidget* root, const QString& where) {
        const QStringList found = TextFaults(root);
        // What is wrong is easier to see than to read.
        if (!found.isEmpty())
            SaveScreenshot(root, "walk-" + QString(where).replace(QRegularExpression("[^A-Za-z0-9äöüÄÖÜß]+"), "-"));
        for (const QString& fault : found) {
            const QString line = where + ": " + fault;
            if (!faults.contains(line))
                faults << line;
        }
    };
    keep(m_page, step);
    for (Layer* layer : Layer::OpenLayers())
        keep(layer,
             step + " / " + (layer->objectName().isEmpty() ? layer->metaObject()->className() : layer->objectName()));
}

void LayerWalk::Open(const QString& step, const std::function<void()>& open, const QStringList& skipped)
{
    OpenAt(0, false, step, open, skipped);
}

void LayerWalk::OpenAt(int depth, bool entry, const QString& step, const std::function<void()>& open,
                       const QStringList& skipped)
{
    if (Left())
        return;
    steps << step;
    const QList<Layer*> before = Layer::OpenLayers();
    bool menu = false;
    QStringList body;
    try {
        open();
        Look(step);
        // Once the server is quiet, a menu that the step opens is open.
        menu = !entry && qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<Layer*> after = Layer::OpenLayers();
        if (!menu && depth == 0 && !after.isEmpty() && !before.contains(after.last()))
            body = BodyButtons(after.last(), skipped);
    } catch (const std::exception& error) {
        faults << step + ": " + error.what();
    }
    CloseAllBut(before);
    if (Left())
        return;
    if (menu)
        WalkMenu(depth, open, step, skipped);
    if (!body.isEmpty())
        WalkLayer(depth + 1, open, step, body, skipped);
}

void LayerWalk::EachButton(QWidget* root, const QString& step, const QStringList& skipped)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : Clickable(root, skipped))
        buttons << button;
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        Open(step + " / " + NameOf(button), [&] { Click(button.data()); }, skipped);
    }
}

void LayerWalk::EachMenuEntry(const std::function<void()>& openMenu, const QString& step, const QStringList& skipped)
{
    WalkMenu(0, openMenu, step, skipped);
}

void LayerWalk::WalkMenu(int depth, const std::function<void()>& openMenu, const QString& step,
                         const QStringList& skipped)
{
    const QList<Layer*> before = Layer::OpenLayers();
    QStringList entries;
    try {
        openMenu();
    } catch (const std::exception& error) {
        faults << step + ": " + error.what();
        return CloseAllBut(before);
    }
    if (QMenu* menu = OpenMenu()) {
        for (const QAction* action : menu->actions()) {
            const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
            if (!action->isSeparator() && action->isEnabled() && !action->menu() && !skipped.contains(name))
                entries << name;
        }
    } else {
        faults << step + ": no menu opens";
    }
    CloseAllBut(before);
    for (const QString& name : entries) {
        OpenAt(
            depth, true, step + " / " + name,
            [&] {
                openMenu();
                ChooseMenu(name);
            },
            skipped);
    }
}

void LayerWalk::WalkLayer(int depth, const std::function<void()>& open, const QString& step, const QStringList& buttons,
                          const QStringList& skipped)
{
    for (const QString& path : buttons) {
        OpenAt(
            depth, false, step + " / " + path.section('/', -1),
            [&] {
                open();
                StoreTest::Settle();
                SettleWidgets();
                const QList<Layer*> layers = Layer::OpenLayers();
                QAbstractButton* button = layers.isEmpty() ? nullptr : ButtonAt(layers.last(), path, skipped);
                if (!button)
                    throw std::runtime_error("the layer opened anew has no button " + path.toStdString());
                if (button->isEnabled())
                    Click(button);
            },
            skipped);
    }
}

QStringList LayerWalk::BodyButtons(const Layer* layer, const QStringList& skipped)
{
    QStringList paths;
    QStringList names;
    for (const QAbstractButton* button : Clickable(layer, skipped)) {
        if (button->isEnabled() && !Answers(button, layer)) {
            paths << PathOf(button, layer) + "/" + NameOf(button);
            names << NameOf(button);
        }
    }
    // The pickers of every field share their buttons; one of them walked is enough.
    const QString kind = QString(layer->metaObject()->className()) + ": " + names.join(", ");
    if (paths.isEmpty() || m_walkedBodies.contains(kind))
        return {};
    m_walkedBodies << kind;
    return paths;
}

bool LayerWalk::Left()
{
    if (!m_left && (!m_page || !m_page->isVisible())) {
        m_left = true;
        faults << "the step " + steps.value(steps.size() - 1) + " has left the page, and the walk ends there";
    }
    return m_left;
}

} // namespace korvane
