/*
 * Shows one template with its bindings in a widget whose height follows from its width, measuring
 * and painting afresh from the two stored members each time.
 */
#include "ui/markup/MarkupView.h"

#include <QPainter>

namespace korvane {
namespace {

constexpr int PreferredWidth = 300;

} // namespace

MarkupView::MarkupView(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MarkupView::Show(Markup markup, Bindings bindings)
{
    m_markup = std::move(markup);
    m_bindings = std::move(bindings);
    setAccessibleName(m_markup.Texts(m_bindings).join(", "));
    // New content may need another height, so the layout has to ask for the size again; update
    // alone would only repaint.
    updateGeometry();
    update();
}

QSize MarkupView::sizeHint() const
{
    return m_markup.Measure(m_bindings, PreferredWidth);
}

int MarkupView::heightForWidth(int width) const
{
    return m_markup.Measure(m_bindings, width).height();
}

void MarkupView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_markup.Paint(painter, rect(), m_bindings);
}

} // namespace korvane
