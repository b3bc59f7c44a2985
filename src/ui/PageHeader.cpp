/*
 * Lays out the title, subtitle and added controls through one BarLayout, and paints the strip
 * behind them. Title, subtitle and content go to the leading group in the order they are added,
 * actions to the trailing group.
 */
#include "ui/PageHeader.h"

#include "ui/BarLayout.h"
#include "ui/ElidedLabel.h"
#include "ui/Labels.h"

#include <QPainter>

namespace korvane {

PageHeader::PageHeader(const QString& title)
    : m_title(ui::Named("pageTitle", ui::Title(title))),
      m_subtitle(ui::Named("pageSubtitle", new ElidedLabel)),
      m_layout(new BarLayout(this))
{
    using namespace ui;
    SetTextColor(m_subtitle, theme::TextSecondary);
    m_subtitle->setContentsMargins(4, 3, 0, 0);
    // One line of controls is as high as the header; a second line keeps the same margins.
    const int margin = (theme::HeaderHeight - theme::ControlHeight) / 2;
    m_layout->setContentsMargins(theme::Padding, margin, theme::Padding, margin);
    m_layout->SetLineSpacing(theme::Gap);
    m_layout->AddLeading(m_title);
    m_layout->AddLeading(m_subtitle);
    // Minimum makes the height hint a lower bound, so the page's layout cannot squeeze a second
    // line of controls; the minimum height below keeps a sparse header at full size.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setMinimumHeight(theme::HeaderHeight);
}

QString PageHeader::Title() const
{
    return m_title->text();
}

void PageHeader::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void PageHeader::SetSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
}

void PageHeader::AddContent(const ui::Item& content)
{
    m_layout->AddLeading(content.ToWidget());
}

void PageHeader::AddAction(const ui::Item& action)
{
    m_layout->AddTrailing(action.ToWidget());
}

void PageHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::Surface);
    // The line covers the lowest pixel row, so it must follow the fill.
    painter.fillRect(0, height() - 1, width(), 1, theme::Hairline);
}

} // namespace korvane
