#include "ui/PropertyFlyout.h"

#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/Labels.h"

namespace korvane {

PropertyFlyout::PropertyFlyout(QWidget* owner, const QString& title)
    : Layer(Mode::Docked),
      m_owner(owner),
      m_title(ui::Named("panelTitle", new ElidedLabel(title))),
      m_content(ui::Column{}.ToLayout())
{
    using namespace ui;
    m_title->setFont(theme::Font(16, QFont::DemiBold));
    QToolButton* back = OnClick(IconButton("btnBack", "arrow_back", "Zurück"), this, &PropertyFlyout::OnEscape);
    Column{Row{back, Grow(m_title)}.Margins(10, 11), Divider(), Grow(m_content)}.Spacing(0).AttachTo(Card());
    if (owner)
        CloseWith(owner);
}

void PropertyFlyout::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void PropertyFlyout::SetContent(const ui::Item& content, int padding)
{
    ui::ClearLayout(m_content);
    m_content->addWidget(ui::Scrolled(content, padding));
}

void PropertyFlyout::SetWidth(int width)
{
    m_width = width;
    Card()->layout()->invalidate();
}

void PropertyFlyout::ShowWindow()
{
    QWidget* host = m_owner && m_owner->window()->isVisible() ? m_owner->window() : MainWindow();
    // One side panel at a time: a new one takes the place of the one open at the window's edge.
    for (Layer* layer : OpenLayers()) {
        if (auto* open = qobject_cast<PropertyFlyout*>(layer); open && open != this && open->parentWidget() == host)
            open->OnEscape();
    }
    Open(host);
}

QRect PropertyFlyout::CardGeometry(const QRect& host) const
{
    // As wide as set, or as its content needs where that is more, so that nothing in it is squeezed.
    const int width = std::max(m_width, Card()->minimumSizeHint().width());
    return host.adjusted(std::max(0, host.width() - width), theme::TitleStripHeight, 0, 0);
}

void PropertyFlyout::OnEscape()
{
    emit ClosePopUp();
    Close();
}

} // namespace korvane
