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
    void ShowOver(QWidget* host) { Open(host); }

protected:
    QRect CardGeometry(const QRect& host) const override;

private:
    QLabel* m_title;
    QBoxLayout* m_titleRow;
    QBoxLayout* m_content;
    int m_maximumWidth = 1400;
};

} // namespace korvane
