/*
 * Lays out the menu list, which takes the spare height, above a bar with two buttons. SetOpen
 * hides or shows that bar and SetSignedIn enables it, independently of each other; the list is not
 * affected by the sign-in.
 */
#include "app/NavPane.h"

#include "app/NavMenuListView.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {
namespace {

constexpr int OpenWidth = 236;
constexpr int ClosedWidth = 53;

} // namespace

NavPane::NavPane() : m_list(new NavMenuListView)
{
    using namespace ui;
    QPushButton* home = OnClick(QuietButton("btnHome", "Startseite", "home"), this, &NavPane::HomeClicked);
    QToolButton* setting =
        OnClick(IconButton("btnSetting", "manage_accounts", "Kennwort ändern"), this, &NavPane::SettingClicked);
    m_buttons = Column{Divider(), Row{home, Stretch(), setting}.Margins(6, 6, theme::Gap, 6)}.Spacing(0).ToWidget();
    Row{Column{Grow(m_list), m_buttons}.Spacing(0), Divider(Qt::Vertical)}.Spacing(0).AttachTo(this);
    SetBackground(this, theme::Surface);
    SetSignedIn(false);
}

void NavPane::SetOpen(bool open)
{
    // The width alone switches the list's form: 236 lies above the delegate's limit of 120, 53
    // below it.
    setFixedWidth(open ? OpenWidth : ClosedWidth);
    m_list->setVerticalScrollBarPolicy(open ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_buttons->setVisible(open);
}

void NavPane::SetSignedIn(bool signedIn)
{
    m_buttons->setEnabled(signedIn);
}

} // namespace korvane
