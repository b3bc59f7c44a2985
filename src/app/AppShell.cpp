/*
 * Builds the main window and joins title strip, menu pane, page frame and an optional chat pane
 * through signals. StartWork opens the signed-in phase: it starts the chat polling and loads the
 * home page. Requests by page name go through Navigate, which checks the role's menu, while home,
 * landing page and company switch restart the frame with nothing to go back to. With a user signed
 * in, closing is put off until the page has saved and the sign-out has ended.
 */
#include "app/AppShell.h"

#include "app/AppFrame.h"
#include "app/ChatDock.h"
#include "app/CompanyChoice.h"
#include "app/FocusMovement.h"
#include "app/LoginRoad.h"
#include "app/NavMenuListView.h"
#include "app/NavPane.h"
#include "app/SignIn.h"
#include "app/SignOut.h"
#include "app/TitleStrip.h"
#include "core/LocalSettings.h"
#include "features/settings/UserSetting.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/ProtokollDialog.h"

#include <QCloseEvent>
#include <QShortcut>

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// Despite its name it is true while the menu is open.
constexpr char PaneOpenKey[] = "appshell_menulistcollapsed";
constexpr char LandingPageName[] = "LandingPage";
constexpr char DashboardPageName[] = "CompanyDashboard";
constexpr auto ChatCheckInterval = 60s;

} // namespace

AppShell::AppShell(ShellExtensions extensions)
    : m_extensions(std::move(extensions)),
      m_prompts([this] { CloseAtOnce(); }),
      m_strip(new TitleStrip),
      m_pane(new NavPane),
      m_frame(new AppFrame),
      m_chat(m_extensions.makeChatPane ? m_extensions.makeChatPane() : nullptr),
      m_loginRoad(new LoginRoad(this))
{
    using namespace ui;
    setObjectName("Root");
    setWindowTitle("Korvane");
    setMinimumSize(1024, 600);
    auto* chatRoom = new QWidget;
    chatRoom->setObjectName("chatRoom");
    ui::Column{m_strip, Grow(Row{m_pane, Grow(m_frame), chatRoom}.Spacing(0))}.Spacing(0).AttachTo(this);
    if (m_chat) {
        m_chat->Widget()->setParent(this);
        new ChatDock(m_chat->Widget(), chatRoom, m_pane, m_frame);
    } else {
        chatRoom->hide();
    }

    ConnectControls();
    // A button signals toggled only when its state changes, so a stored false may call no handler;
    // the pane is therefore closed here. A stored true reaches it through the handler that
    // ConnectControls has just set up.
    m_pane->SetOpen(false);
    m_strip->TogglePaneButton()->setChecked(LocalSettings::Get(PaneOpenKey, true).toBool());
    m_frame->Restart(LandingPageName);
}

AppShell::~AppShell()
{
    // Pages may still use the navigator as they go.
    delete m_frame;
}

void AppShell::ConnectControls()
{
    connect(m_strip->TogglePaneButton(), &QAbstractButton::toggled, this, [this](bool open) {
        m_pane->SetOpen(open);
        LocalSettings::Set(PaneOpenKey, open);
    });
    connect(m_strip, &TitleStrip::BackClicked, this, &AppShell::GoBack);
    connect(new QShortcut(Qt::ALT | Qt::Key_Left, this), &QShortcut::activated, this, &AppShell::GoBack);
    connect(m_strip, &TitleStrip::CompanyClicked, this, &AppShell::SwitchCompany);
    connect(m_strip, &TitleStrip::ChatClicked, this, &AppShell::ToggleChat);
    connect(m_strip, &TitleStrip::LoginClicked, this, &AppShell::Login);
    connect(m_strip, &TitleStrip::NameDoubleClicked, this, [] { (new ProtokollDialog({}))->ShowWindow(); });
    connect(m_pane, &NavPane::HomeClicked, this, &AppShell::LoadHomeOrLandingPage);
    connect(m_pane, &NavPane::SettingClicked, this, &AppShell::ChangePassword);
    connect(m_pane->List(), &NavMenuListView::ItemInvoked, this, [this](const QString& pageName) {
        // The trail starts with the page shown, so choosing its own menu item adds no second
        // visit.
        if (pageName != m_frame->Trail().first())
            Navigate(pageName);
    });
    connect(m_frame, &AppFrame::Navigated, this, [this] {
        // Any navigation ends a pending home load, so a late dashboard check does not replace the
        // page opened meanwhile.
        m_homeLoad.Cancel();
        m_pane->List()->SelectFirstOf(m_frame->Trail());
        m_strip->SetCanGoBack(CanGoBack());
    });
    connect(&m_chatTimer, &QTimer::timeout, this, &AppShell::CheckForNewChats);
}

void AppShell::Login()
{
    m_loginRoad->Start();
}

void AppShell::SetMenu(NavMenu menu)
{
    m_menu = std::move(menu);
    m_pane->List()->SetMenu(m_menu);
}

Handler AppShell::StartWork()
{
    // Set only on the way out, once the home page load has ended, so SwitchCompany does nothing
    // before that.
    const OnExit signedIn(this, [this] { m_signedIn = true; });
    m_pane->SetSignedIn(true);
    if (m_chat) {
        m_strip->ShowChatSymbol();
        m_chatTimer.start(ScaledDelay(ChatCheckInterval));
        // The timer first fires after a full interval, so one check is made at once.
        CheckForNewChats();
    }
    co_await LoadHomeOrLandingPage();
}

void AppShell::Navigate(const QString& pageName, int recordId)
{
    if (!MayOpen(pageName))
        return Detach(ui::Tell("Für diesen Bereich fehlt Ihrer Rolle die Berechtigung.", "Keine Berechtigung"));
    try {
        m_frame->Navigate(pageName, recordId);
    } catch (const std::exception& error) {
        ReportError(error, "AppShell::Navigate");
    }
}

// Without administrator rights, a page other than the two home pages needs a menu item whose
// DestPage is exactly this name. An empty menu leaves just those two.
bool AppShell::MayOpen(const QString& pageName) const
{
    return Generell::UserIsAdministrator || pageName == LandingPageName || pageName == DashboardPageName ||
           std::ranges::find(m_menu, pageName, &NavMenuItem::DestPage) != m_menu.end();
}

bool AppShell::CanGoBack() const
{
    return m_frame->CanGoBack();
}

void AppShell::GoBack()
{
    m_frame->GoBack();
}

Handler AppShell::LoadHomeOrLandingPage()
{
    co_await m_homeLoad.Begin();
    const bool hasDashboard = m_extensions.hasHomeDashboard && co_await m_extensions.hasHomeDashboard();
    m_frame->Restart(hasDashboard ? DashboardPageName : LandingPageName);
}

Handler AppShell::SwitchCompany()
{
    if (!m_signedIn)
        co_return;
    HideChat();
    const auto companies = co_await signin::CompaniesOfRole(Generell::RoleId);
    if (!companies || companies->size() < 2)
        co_return;
    const auto chosen = co_await GetCompanyFromList(*companies);
    if (!chosen || chosen->Id == Generell::CompanyId)
        co_return;

    // A command that has begun runs its queries in the company it began in, and the pages save and go while their
    // own company is still the selected one.
    const WaitCursor waiting;
    co_await FinishCommands();
    // Restart also drops the kept pages, so none opened in the old company outlives the switch.
    m_frame->Restart(LandingPageName);
    m_strip->SetCompany(chosen->Name);
    co_await Table::SelectCompany(chosen->Id);
    co_await LoadHomeOrLandingPage();
}

Handler AppShell::ChangePassword()
{
    if (const auto newLength = co_await (new UserSetting(m_passwordLength))->ShowAsync())
        m_passwordLength = *newLength;
}

Task<> AppShell::ShowChat(std::optional<ChatTopic> topic)
{
    if (!m_chat)
        co_return;
    m_chat->Widget()->show();
    co_await m_chat->InitializeChat(std::move(topic));
}

Task<> AppShell::RebuildChat()
{
    if (m_chat && m_chat->Widget()->isVisible())
        co_await m_chat->Rebuild();
}

void AppShell::HideChat()
{
    if (m_chat)
        m_chat->Widget()->hide();
}

void AppShell::ToggleChat()
{
    if (m_chat->Widget()->isVisible())
        HideChat();
    else
        Detach(ShowChat());
}

Handler AppShell::CheckForNewChats()
{
    co_await m_chatCheck.Begin();
    // One match is enough, as the strip shows only whether a chat waits. Own messages are left
    // out.
    const auto waiting = co_await Table::SelectFirst<KorvaneChat>(
        Where(&KorvaneChat::Accepted, "IS NULL", "").And(&KorvaneChat::SenderEmployee, "<>", Generell::EmployeeId));
    m_strip->SetNewChats(waiting != nullptr);
}

// Returning without ignore() lets the window close. With a user signed in, the first attempt sets
// m_closing, is ignored and starts SaveAndClose; the close queued by CloseAtOnce then finds
// m_closing set and goes through.
void AppShell::closeEvent(QCloseEvent* event)
{
    // A second attempt does not wait for the server any longer.
    if (Generell::UserId == 0 || std::exchange(m_closing, true))
        return;
    event->ignore();
    SaveAndClose();
}

Handler AppShell::SaveAndClose()
{
    // Runs however the coroutine ends, so a failed save or sign-out does not keep the window open.
    const OnExit closed(this, [this] { CloseAtOnce(); });
    const WaitCursor waiting;
    m_chatTimer.stop();
    m_strip->SetStatus("Korvane wird beendet …");
    // Remembered so that a message already open before the save does not hold the window back;
    // only a new one is waited for.
    const QList<Layer*> openBefore = Layer::OpenLayers();
    co_await SignOut(m_frame->LeavePage());

    // That a last save has failed must be read before the window goes.
    auto* message = qobject_cast<Message*>(Layer::OpenLayers().value(Layer::OpenLayers().size() - 1));
    if (message && !openBefore.contains(message))
        co_await message->WhenClosed();
}

void AppShell::CloseAtOnce()
{
    // CloseAtOnce can also come from m_prompts, without closeEvent having run; with a user signed
    // in and this unset, closeEvent would hold the queued close back once more.
    m_closing = true;
    // Queued, since a close that is asked for during another one is dropped.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void AppShell::keyPressEvent(QKeyEvent* event)
{
    // Arrows on the number pad carry KeypadModifier, so that one is let through. Ctrl+Left goes on
    // to QWidget, while a plain Left first tries to move the focus.
    if (event->modifiers() & ~Qt::KeypadModifier || !MoveFocusByArrow(this, event->key()))
        QWidget::keyPressEvent(event);
}

void AppShell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton)
        GoBack();
}

} // namespace korvane
