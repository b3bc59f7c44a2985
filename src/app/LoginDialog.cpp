/*
 * Builds the login form and reports each attempt with the Submitted signal; it does not check the
 * credentials itself. OnOk completes and remembers the address before it hands over to OnEnter,
 * which emits the signal. The receiver reads the entered values through the getters and answers
 * with ShowBadCredentials or OfferServerSetting, which share one notice. The recent servers are
 * read from the local settings at construction and written back from m_serverList.
 */
#include "app/LoginDialog.h"

#include "core/LocalSettings.h"
#include "ui/Brand.h"
#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"
#include "ui/Notice.h"

#include <QPainter>

namespace korvane {
namespace {

constexpr int RememberedServers = 5;

// The slots count from 0, so the keys run from serverlist_item0 to serverlist_item4.
QString SlotKey(int slot)
{
    return "serverlist_item" + QString::number(slot);
}

QStringList StoredServers()
{
    QStringList servers;
    for (int slot = 0; slot < RememberedServers; ++slot)
        servers << LocalSettings::Get(SlotKey(slot)).toString();
    // RememberServer fills unused slots with empty text; dropping them keeps blank entries out of
    // the menu.
    servers.removeAll(QString());
    return servers;
}

} // namespace

LoginDialog::LoginDialog(const QString& loginName, const QString& remoteServer)
    : m_user(ui::LineEdit("user")),
      m_password(ui::PasswordEdit("pwd")),
      m_address(ui::LineEdit("remoteserver")),
      m_more(ui::QuietButton("btnMore", {})),
      m_serverSetting(ui::Button("btnServerSetting", "Servereinstellungen", "dns")),
      m_badCredentials(ui::Named("badCredentials", new Notice)),
      m_serverList(StoredServers())
{
    using namespace ui;
    setAccessibleName("Anmeldung");
    m_user->setText(loginName);
    m_address->setText(remoteServer);
    // What the last login left in them is replaced by typing, not added to.
    ui::SelectAllOnFocus(m_user);
    ui::SelectAllOnFocus(m_address);
    QToolButton* recent = IconButton("btnRecentServers", "history", "Zuletzt verwendete Server");
    m_recent = recent;
    m_recent->setEnabled(!m_serverList.isEmpty());
    m_addressRow = Row{Grow(m_address), OnClick(recent, this, &LoginDialog::ShowRecentServers)}.Spacing(4).ToWidget();
    m_serverSetting->hide();

    SetBody(Column{
        Row{BrandMark(48),
            Grow(Column{Stretch(), ui::Title("Anmeldung"), Hint("Willkommen bei Korvane"), Stretch()}.Spacing(2))}
            .Spacing(14),
        Space(4),
        new FormPanel{Wide("Benutzername", m_user), Wide("Kennwort", m_password), Wide("Server", m_addressRow)},
        m_badCredentials,
        OnClick(m_serverSetting, this, &LoginDialog::ServerSettingRequested),
    }
                .Spacing(theme::Padding));
    // isHidden() tells the row's own state even while the dialog is not on screen, so each click
    // flips it reliably.
    AddSideButton(OnClick(m_more, this, [this] { ShowAddress(m_addressRow->isHidden()); }));
    AddOkCancel("Anmelden");
    SetPreferredSize(420);
    ShowAddress(false);
    (loginName.isEmpty() ? m_user : m_password)->setFocus();
}

QString LoginDialog::LoginName() const
{
    return m_user->text();
}

QString LoginDialog::Pwd() const
{
    return m_password->text();
}

QString LoginDialog::RemoteServer() const
{
    return m_address->text();
}

// Cancelling ends here too. The password is selected so that typing replaces it.
void LoginDialog::ShowBadCredentials()
{
    m_badCredentials->Show("Sie sind nicht angemeldet. Bitte prüfen Sie Benutzername und Kennwort.");
    m_password->selectAll();
}

// Unfolds the address so that it can be corrected at once. The settings button stays visible from
// then on, as nothing in this class hides it again.
void LoginDialog::OfferServerSetting()
{
    ShowAddress(true);
    m_serverSetting->show();
    m_badCredentials->Show("Der Server erreicht seine Datenbank nicht. Prüfen Sie die Adresse oder öffnen Sie die "
                           "Servereinstellungen.");
}

void LoginDialog::OnOk()
{
    if (!RemoteServer().endsWith(u'/'))
        m_address->setText(RemoteServer() + u'/');
    RememberServer(RemoteServer());
    OnEnter();
}

void LoginDialog::OnEnter()
{
    // A disabled card means that no input is taken at the moment, so no further Submitted goes
    // out.
    if (!Card()->isEnabled())
        return;
    m_badCredentials->Clear();
    emit Submitted();
}

void LoginDialog::paintEvent(QPaintEvent* event)
{
    // There is nothing to see behind the dialog yet.
    QLinearGradient backdrop(rect().topLeft(), rect().bottomRight());
    backdrop.setStops({{0, theme::Accent.lighter(145)}, {1, theme::AccentDark}});
    // Painted before the base class, whose drawing must lie on top. The temporary painter ends
    // with this statement, since a widget can have only one active painter at a time.
    QPainter(this).fillRect(rect(), backdrop);
    Dialog::paintEvent(event);
}

// The button names what the next click does: "weniger" while the row is shown, "mehr" while it is
// folded.
void LoginDialog::ShowAddress(bool shown)
{
    m_addressRow->setVisible(shown);
    m_more->setText(shown ? "weniger" : "mehr");
    m_more->setIcon(ui::Icon(shown ? "expand_less" : "expand_more", theme::Accent));
}

void LoginDialog::ShowRecentServers()
{
    MenuEntries entries;
    // The address is captured by value because the action outlives the loop. Choosing an entry
    // only fills the field and does not submit.
    for (const QString& address : m_serverList)
        entries.push_back({.text = address, .icon = "dns", .action = [this, address] { m_address->setText(address); }});
    ui::ShowMenuBelow(m_address, entries);
}

// A known address keeps its place; a new one goes to the front. With five stored, the new one
// makes six, and the last is not written to a slot, though it stays in this dialog's menu.
void LoginDialog::RememberServer(const QString& address)
{
    if (!m_serverList.contains(address))
        m_serverList.prepend(address);
    m_recent->setEnabled(true);
    for (int slot = 0; slot < RememberedServers; ++slot)
        LocalSettings::Set(SlotKey(slot), m_serverList.value(slot, ""));
}

} // namespace korvane
