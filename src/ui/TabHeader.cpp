/*
 * Builds and paints a tab's head that stands in for the tab bar's own title. AddTab puts the
 * widget into the bar as a left-side button and ties its selection to the tab widget's
 * currentChanged. The setters store the state and ask for a repaint, which draws from that state
 * and the mouse position.
 */
#include "ui/TabHeader.h"

#include "ui/Icons.h"
#include "ui/Painting.h"

#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace korvane {
namespace {

constexpr int TextIndent = theme::IconSize + 6;

} // namespace

TabHeader::TabHeader(const QString& icon, const QString& label) : m_icon(icon)
{
    setAttribute(Qt::WA_Hover);
    setFont(theme::Font(theme::FontSize, QFont::Medium));
    SetLabel(label);
}

int TabHeader::AddTab(QTabWidget* tabs, QWidget* page, const QString& icon, const QString& label)
{
    // The tab's own text stays empty, as the head draws the label; a title here would show beside
    // it.
    const int index = tabs->addTab(page, {});
    auto* header = new TabHeader(icon, label);
    tabs->tabBar()->setTabButton(index, QTabBar::LeftSide, header);
    tabs->tabBar()->setAccessibleTabName(index, label);
    // Compares pages rather than indexes, so it still holds when tabs are moved or removed.
    const auto follow = [=] { header->SetSelected(tabs->currentWidget() == page); };
    connect(tabs, &QTabWidget::currentChanged, header, follow);
    // The first page added becomes current inside addTab, before the connection exists, so the
    // state is read once by hand.
    follow();
    return index;
}

void TabHeader::SetLabel(const QString& label)
{
    m_label = label;
    setAccessibleName(label);
    resize(sizeHint());
    update();
}

void TabHeader::SetSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize TabHeader::sizeHint() const
{
    return {(m_icon.isEmpty() ? 0 : TextIndent) + fontMetrics().horizontalAdvance(m_label) + 2, 40};
}

void TabHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = m_selected ? theme::TabHeaderText : theme::TextSecondary;
    ui::PaintIcon(painter, QRect(0, 0, theme::IconSize, height()), m_icon, color);
    ui::PaintText(painter, rect().adjusted(m_icon.isEmpty() ? 0 : TextIndent, 0, 0, 0), m_label, font(), color);
    if (m_selected || underMouse())
        ui::PaintBox(painter, QRect(0, height() - 3, width(), 3),
                     underMouse() ? theme::TabHeaderHover : theme::TabHeaderMarker, Qt::transparent, 1.5);
}

} // namespace korvane
