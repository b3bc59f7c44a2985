#pragma once

#include "ui/Layout.h"

class QLabel;

namespace korvane {

class BarLayout;

/// The white strip at the top of a page: its title at the left, its actions at the right, or below the title where the
/// page is too narrow for both in one line.
class PageHeader : public QWidget
{
    Q_OBJECT

public:
    explicit PageHeader(const QString& title = {});

    QString Title() const;
    void SetTitle(const QString& title);
    /// Grey text behind the title, such as a count or a period.
    void SetSubtitle(const QString& subtitle);
    /// Appends to the left part, behind the title.
    void AddContent(const ui::Item& content);
    /// Appends to the right part.
    void AddAction(const ui::Item& action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    BarLayout* m_layout;
};

} // namespace korvane
