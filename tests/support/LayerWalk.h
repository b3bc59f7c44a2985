#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace korvane {

/// Walks what a page opens, and looks at the texts of the page and of every layer open over it (dialogs, side
/// panels, sheets, wizards) with `TextFaults`. Whatever a walked button or menu entry opens is looked at, so that a new
/// dialog behind one needs no list of its own. Each step closes what it opened, and leaves the page as it found it.
class LayerWalk
{
public:
    explicit LayerWalk(QWidget* page) : m_page(page) {}

    /// Looks at the page and every open layer, once the server is quiet; each fault is kept once, with the step.
    void Look(const QString& step);
    /// Runs what may open layers, looks, and closes the layers and menus that it opened.
    void Open(const QString& step, const std::function<void()>& open);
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
    QWidget* m_page;
};

} // namespace korvane
