#pragma once

#include "ui/Layer.h"
#include "ui/Layout.h"

class QLabel;

namespace korvane {

/// A large sheet over one widget, usually a page: an editor or a map that is opened without leaving the page.
class Overlay : public Layer
{
    Q_OBJECT

public:
    explicit Overlay(const QString& title = {});

    void SetTitle(const QString& title);
    /// The content fills the sheet and does its own scrolling.
    void SetContent(const ui::Item& content, int padding = 0);
    /// Puts a button into the title row, in front of the close button.
    void AddAction(QWidget* action);
    /// Over a host too small for the content, the sheet lies over the nearest widget around it that has the room, at
    /// most over the whole window, so that the content is never squeezed below the least size that it needs.
    void ShowOver(QWidget* host);

protected:
    QRect CardGeometry(const QRect& host) const override;

private:
    /// The room that a host of this size leaves the card.
    static QSize Room(QSize host);

    QLabel* m_title;
    QBoxLayout* m_titleRow;
    QBoxLayout* m_content;
    int m_maximumWidth = 1400;
};

} // namespace korvane
