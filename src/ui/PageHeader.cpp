#include "ui/PageHeader.h"

#include "ui/ElidedLabel.h"
#include "ui/Labels.h"

#include <QPainter>

namespace korvane {

PageHeader::PageHeader(const QString& title)
    : m_title(ui::Named("pageTitle", ui::Title(title))),
      m_subtitle(ui::Named("pageSubtitle", new ElidedLabel)),
      m_content(ui::Row{}.ToLayout()),
      m_actions(ui::Row{}.ToLayout())
{
    using namespace ui;
    SetTextColor(m_subtitle, theme::TextSecondary);
    m_subtitle->setContentsMargins(0, 3, 0, 0);
    Row{m_title, m_subtitle, m_content, Stretch(), m_actions}.Spacing(12).Margins(theme::Padding, 0).AttachTo(this);
    setFixedHeight(theme::HeaderHeight);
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
    m_content->addWidget(content.ToWidget(), content.stretch, Qt::AlignVCenter);
}

void PageHeader::AddAction(const ui::Item& action)
{
    m_actions->addWidget(action.ToWidget(), action.stretch, Qt::AlignVCenter);
}

void PageHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::Surface);
    painter.fillRect(0, height() - 1, width(), 1, theme::Hairline);
}

} // namespace korvane
