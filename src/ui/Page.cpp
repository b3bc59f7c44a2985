/*
 * Stacks a header above replaceable content and paints the canvas behind both; the navigation
 * hooks do nothing unless a subclass overrides them.
 */
#include "ui/Page.h"

#include <QPainter>

namespace korvane {

Page::Page(const QString& title) : m_header(new PageHeader(title)), m_content(ui::Column{ui::Stretch()}.ToLayout())
{
    ui::Column{m_header, ui::Grow(m_content)}.Spacing(0).AttachTo(this);
}

void Page::SetContent(const ui::Item& content, int padding)
{
    ui::ClearLayout(m_content);
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->addWidget(content.ToWidget());
}

void Page::OnNavigatedTo(int) {}

Task<> Page::OnLeaving()
{
    // This makes the function a coroutine, so callers get a Task even from pages without anything
    // to save.
    co_return;
}

void Page::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), theme::Canvas);
}

} // namespace korvane
