#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace korvane {

/// Places the chat pane at the window's right edge, below the title strip. Where the page keeps the room that the
/// pages are laid out for, the pane stands beside it and the page gives up its width; in a narrower window it lies over
/// the page's right part, with a shadow, so that the page keeps its whole width and its texts stay whole. There Tab
/// passes over what lies under it, and Escape closes it and gives the focus back to the page.
class ChatDock : public QObject
{
    Q_OBJECT

public:
    /// `room` is the empty widget in the window's row that holds the pane's width while it stands beside the page;
    /// `menu` and `frame` are the menu pane and the frame of the pages beside it.
    ChatDock(QWidget* chat, QWidget* room, QWidget* menu, QWidget* frame);

    static constexpr int Width = 360;

    /// True while the pane is shown and lies over the page.
    bool IsOver() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FitsBeside() const;
    void Arrange();
    void CloseOverPage();
    /// True for a widget of the page that the pane hides, while it lies over the page.
    bool LiesUnder(const QWidget* widget) const;
    void StepPast(QWidget* covered, Qt::FocusReason reason);

    QWidget* m_chat;
    // The window deletes its frame before its other children.
    QPointer<QWidget> m_room;
    QPointer<QWidget> m_menu;
    QPointer<QWidget> m_frame;
    QWidget* m_shadow;
    // Where the focus was on the page before it went into the pane.
    QPointer<QWidget> m_pageFocus;
};

} // namespace korvane
