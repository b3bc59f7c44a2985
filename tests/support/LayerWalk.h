#pragma once

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace korvane {

class Layer;

/// Walks what a page opens, and looks at the texts of the page and of every layer open over it (dialogs, side
/// panels, sheets, wizards) with `TextFaults`. Whatever a walked button or menu entry opens is looked at, so that a new
/// dialog behind one needs no list of its own: a menu that a step opens has each of its entries chosen in turn, and a
/// dialog or panel that a step opens has the buttons of its body clicked in turn, one level down and once for each
/// set of buttons, since the pickers of every field share theirs. Each step closes what it opened, and leaves the page
/// as it found it; a step that leaves the page ends the walk with a fault.
class LayerWalk
{
public:
    explicit LayerWalk(QWidget* page) : m_page(page) {}

    /// Looks at the page and every open layer, once the server is quiet; each fault is kept once, with the step.
    void Look(const QString& step);
    /// Runs what may open layers, looks, walks what it opened, and closes the layers and menus that it opened.
    void Open(const QString& step, const std::function<void()>& open, const QStringList& skipped = {});
    /// Clicks each visible and enabled button with a tooltip or text below the root, one after the other, but not
    /// the toggles nor those named in `skipped`; each click is a step.
    void EachButton(QWidget* root, const QString& step, const QStringList& skipped = {});
    /// Opens the menu once for each of its enabled entries and chooses that entry; each entry is a step.
    void EachMenuEntry(const std::function<void()>& openMenu, const QString& step, const QStringList& skipped = {});

    /// The faults with the steps that showed them, one to a line.
    QStringList faults;
    /// The steps walked, so that a test can tell that the walk reached what it should.
    QStringList steps;

private:
    /// A step at a depth of 0 walks one level down into the layers it opens; a menu is no level of its own, but the
    /// steps of its entries open no further menus.
    void OpenAt(int depth, bool entry, const QString& step, const std::function<void()>& open,
                const QStringList& skipped);
    void WalkMenu(int depth, const std::function<void()>& openMenu, const QString& step, const QStringList& skipped);
    void WalkLayer(int depth, const std::function<void()>& open, const QString& step, const QStringList& buttons,
                   const QStringList& skipped);
    /// The buttons of the layer's body that a step of its own may click, by their paths in the layer.
    QStringList BodyButtons(const Layer* layer, const QStringList& skipped);
    bool Left();

    QPointer<QWidget> m_page;
    bool m_left = false;
    /// The sets of body buttons walked already.
    QSet<QString> m_walkedBodies;
};

} // namespace korvane
