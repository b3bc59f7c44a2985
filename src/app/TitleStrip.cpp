/*
 * Builds the strip's row of controls once, and from then on lets its owner change them through
 * small setters, while clicks leave it as signals. It keeps no state of its own beyond what the
 * widgets show, so the setters can be called repeatedly and in any order. The back, company, user,
 * login and chat parts start hidden, and each appears through its own setter.
 */
#include "app/TitleStrip.h"

#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/style/Painters.h"

#include <QMouseEvent>

namespace korvane {
namespace {

QAbstractButton* OnAccent(QAbstractButton* button, const QString& icon)
{
    button->setProperty(style::ButtonKindProperty, int(style::ButtonKind::OnAccent));
    button->setIcon(ui::Icon(icon, theme::OnAccent));
    return button;
}

QLabel* StripLabel(const QString& name, const QFont& font, const QColor& color)
{
    auto* label = ui::Named(name, new ElidedLabel);
    label->setFont(font);
    ui::SetTextColor(label, color);
    return label;
}

} // namespace

TitleStrip::TitleStrip()
    : m_toggle(OnAccent(ui::IconButton("TogglePaneButton", {}, "Menü ein- oder ausklappen"), "menu")),
      m_back(OnAccent(ui::IconButton("btnGoBack", {}, "Zurück (Alt+Links)"), "arrow_back")),
      m_name(ui::Named("textBlockName", ui::Label("korvane", theme::Font(17, QFont::DemiBold), theme::OnAccent))),
      m_status(StripLabel("textBlockStatus", theme::Font(), theme::OnAccentMuted)),
      m_company(OnAccent(ui::Button("textBlockCompany", {}), "business")),
      m_userName(StripLabel("textBlockUserName", theme::Font(12, QFont::DemiBold), theme::OnAccent)),
      m_serverAddress(StripLabel("textBlockServerAddress", theme::Font(11), theme::OnAccentMuted)),
      m_login(ui::Button("btnLogin", "Anmelden", "login")),
      m_chat(ui::Button("ChatSymbol", {}))
{
    using namespace ui;
    m_toggle->setCheckable(true);
    m_company->setToolTip("Unternehmen wechseln");
    // Built here as one widget around both labels, so that SetUser() can show or hide icon, name
    // and address together. The stretches above and below keep the two lines centred in the
    // strip's height.
    m_user = Row{IconLabel("account_circle", theme::OnAccent, 26),
                 Column{Stretch(), m_userName, m_serverAddress, Stretch()}.Spacing(0)}
                 .Margins(theme::Gap, 0)
                 .ToWidget();
    Row{m_toggle, m_name, Space(4), m_back, Space(), m_status, Stretch(), m_company, m_user, m_login, m_chat}
        .Margins(11, 0, 12, 0)
        .AttachTo(this);
    SetBackground(this, theme::Accent);
    setFixedHeight(theme::TitleStripHeight);

    OnClick(m_back, this, &TitleStrip::BackClicked);
    OnClick(m_company, this, &TitleStrip::CompanyClicked);
    OnClick(m_chat, this, &TitleStrip::ChatClicked);
    OnClick(m_login, this, &TitleStrip::LoginClicked);
    // An explicit hide() outlasts the showing of the parent, so these stay away until their
    // setters show them. The list's type is spelled out because the pointers differ in type.
    for (QWidget* later : std::initializer_list<QWidget*>{m_back, m_company, m_user, m_login, m_chat})
        later->hide();
    SetNewChats(false);
}

void TitleStrip::SetCanGoBack(bool canGoBack)
{
    m_back->setVisible(canGoBack);
}

void TitleStrip::SetStatus(const QString& text)
{
    m_status->setText(text);
}

void TitleStrip::SetUser(const QString& name, const QString& serverAddress)
{
    m_userName->setText(name);
    m_serverAddress->setText(serverAddress);
    // The address alone decides: a name without an address hides the whole block, and an address
    // without a name shows it.
    m_user->setVisible(!serverAddress.isEmpty());
}

void TitleStrip::SetCompany(const QString& name)
{
    // A button reads a single & as the mark of a shortcut key, so "Bau & Holz" is set as "Bau &&
    // Holz" and shows one &. replace() works in place, hence the copy.
    m_company->setText(QString(name).replace('&', "&&"));
    m_company->setVisible(!name.isEmpty());
}

void TitleStrip::ShowLoginButton(bool shown)
{
    m_login->setVisible(shown);
}

void TitleStrip::ShowChatSymbol()
{
    m_chat->show();
}

void TitleStrip::SetNewChats(bool waiting)
{
    // This changes the look and not the visibility, which is up to ShowChatSymbol(). The button
    // has no text, so its tooltip also serves as the accessible name.
    m_chat->setIcon(waiting ? ui::Icon("mark_chat_unread", theme::Danger)
                            : ui::Icon("chat_bubble_outline", theme::Text));
    m_chat->setToolTip(waiting ? "Chat: neue Nachrichten" : "Chat");
    m_chat->setAccessibleName(m_chat->toolTip());
}

void TitleStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The label sits directly in the strip's layout, so its geometry and the event's position
    // share the strip's coordinates. Inside a nested widget the geometry would count from that
    // widget instead.
    if (m_name->geometry().contains(event->pos()))
        emit NameDoubleClicked();
}

} // namespace korvane
