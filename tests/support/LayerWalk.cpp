#include "support/LayerWalk.h"

#include "support/Await.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/TextFaults.h"
#include "ui/Layer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>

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

} // namespace

void LayerWalk::Look(const QString& step)
{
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

void LayerWalk::Open(const QString& step, const std::function<void()>& open)
{
    steps << step;
    const QList<Layer*> before = Layer::OpenLayers();
    try {
        open();
        Look(step);
    } catch (const std::exception& error) {
        faults << step + ": " + error.what();
    }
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

void LayerWalk::EachButton(QWidget* root, const QString& step, const QStringList& skipped)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->isCheckable() && !skipped.contains(button->objectName()) &&
            (!button->toolTip().isEmpty() || !button->text().isEmpty()) && !button->window()->inherits("QMenu"))
            buttons << button;
    }
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
        Open(step + " / " + name, [&] { Click(button.data()); });
    }
}

void LayerWalk::EachMenuEntry(const std::function<void()>& openMenu, const QString& step, const QStringList& skipped)
{
    QStringList entries;
    try {
        openMenu();
    } catch (const std::exception& error) {
        faults << step + ": " + error.what();
        return;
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
    CloseMenus();
    for (const QString& entry : entries) {
        Open(step + " / " + entry, [&] {
            openMenu();
            ChooseMenu(entry);
        });
    }
}

} // namespace korvane
