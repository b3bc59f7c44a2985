/*
 * Takes the user through a login as a chain of coroutines: authenticate, choose a company, prepare
 * tables, settings and menu, check the password length, then start the shell's work. Each step
 * relies on what earlier ones left in Generell, Globals and the shell, so their order matters.
 * Fail clears that shared state and brings the dialog back, opening a new one if the old one is
 * closed. m_serverRefused decides whether the dialog complains about the credentials or offers the
 * server settings.
 */
#include "app/LoginRoad.h"

#include "app/AppShell.h"
#include "app/CompanyChoice.h"
#include "app/LoginDialog.h"
#include "app/SignIn.h"
#include "app/TitleStrip.h"
#include "core/Lang.h"
#include "core/LocalSettings.h"
#include "core/Log.h"
#include "protocol/Answers.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/ServerAccess.h"
#include "store/files/FileService.h"
#include "store/files/UpdateChecker.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/ProgressDialog.h"

#include <QGuiApplication>

namespace korvane {
namespace {

constexpr char UserNameKey[] = "UserName";
constexpr char RemoteServerKey[] = "RemoteServer";
constexpr char DefaultServer[] = "http://localhost:8080/";

/// A check that fails counts as no update.
Task<QString> NewVersion()
{
    try {
        co_return co_await UpdateChecker::CheckForNewVersion();
    } catch (const std::exception& error) {
        Log::LogError(error, "CheckVersion");
        co_return QString();
    }
}

} // namespace

// The modifiers are queried from the system, because keyboardModifiers() only knows the state from
// events already received.
LoginRoad::LoginRoad(AppShell* shell)
    : QObject(shell),
      m_shell(shell),
      m_loginName(LocalSettings::Get(UserNameKey).toString()),
      m_remoteServer(LocalSettings::Get(RemoteServerKey, DefaultServer).toString()),
      m_checkTables(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier))
{}

// Also used by Fail after the dialog was closed. The fields then show what was typed last, as
// Authenticate keeps both values in the members.
void LoginRoad::Start()
{
    m_shell->m_strip->ShowLoginButton(false);
    m_dialog = new LoginDialog(m_loginName, m_remoteServer);
    connect(m_dialog, &LoginDialog::Submitted, this, &LoginRoad::Attempt);
    connect(m_dialog, &LoginDialog::ServerSettingRequested, this, &LoginRoad::OpenServerSetting);
    if (m_serverRefused)
        m_dialog->OfferServerSetting();
    m_dialog->ShowWindow();
}

// A refused login returns through Fail alone; an exception goes through Fail and is then rethrown
// to the caller's error handling. The last two steps stand outside the try, so an error there no
// longer resets the login.
Handler LoginRoad::Attempt()
{
    try {
        if (!co_await Authenticate())
            co_return Fail();
        CloseDialog();
        // False means that the user cancelled the choice, and the shell closes instead of asking
        // for the login again.
        if (!co_await SelectCompany())
            co_return m_shell->CloseAtOnce();
        co_await Prepare();
    } catch (const std::exception&) {
        Fail();
        throw;
    }
    co_await EnforcePasswordLength();
    co_await m_shell->StartWork();
}

Guarded<bool> LoginRoad::Authenticate()
{
    m_dialog->SetBusy(true);
    const WaitCursor waiting;
    // All fields are copied before the first co_await, so the later steps do not depend on the
    // dialog.
    const QString password = m_dialog->Pwd();
    m_loginName = m_dialog->LoginName();
    m_remoteServer = m_dialog->RemoteServer();
    // Must be set before the first request. The address is stored even if the login fails, whereas
    // the user name is stored only in Prepare.
    ServerAccess::RemoteServerUri = m_remoteServer;
    LocalSettings::Set(RemoteServerKey, m_remoteServer);

    m_serverRefused = (co_await FileService::GetServerInfo()).toStdString() == answers::Refused;
    // The shell gets the server setting menu here, and the flag makes Fail offer the settings in
    // the dialog.
    if (m_serverRefused) {
        co_await ui::TellError("Verbindug zu Datenbank fehlgeschlagen!");
        m_shell->SetMenu(ServerSettingMenu());
        co_return false;
    }
    const signin::CheckUserResult result = co_await signin::CheckUser(m_loginName, password);
    if (result == signin::CheckUserResult::NoDatabase)
        co_await ui::TellError("Verbindung zu Datenbank fehlgeschlagen!");
    m_shell->m_passwordLength = int(password.size());
    co_return result == signin::CheckUserResult::Accepted;
}

Guarded<bool> LoginRoad::SelectCompany()
{
    m_shell->SetMenu({});
    // This role works without a company, so CompanyId is left as it is.
    if (Generell::RoleId == signin::SetUpId)
        co_return true;
    const auto companies = co_await signin::CompaniesOfRole(Generell::RoleId);
    // No list at all means no restriction to certain companies. An empty list is different: the
    // role's companies are gone, and the error ends the attempt.
    if (!companies) {
        m_shell->m_strip->SetCompany("all Companies");
        co_return true;
    }
    if (companies->empty())
        throw Error("Die Unternehmen Ihrer Rolle gibt es nicht mehr. Bitte wenden Sie sich an die Administration.");

    // A single company is taken without asking, so null can only come from a cancelled choice.
    const KorvaneCompanyPtr company =
        companies->size() == 1 ? companies->front() : co_await GetCompanyFromList(*companies);
    if (company) {
        Generell::CompanyId = company->Id;
        m_shell->m_strip->SetCompany(company->Name);
    }
    co_return company != nullptr;
}

Handler LoginRoad::Prepare()
{
    LocalSettings::Set(UserNameKey, m_loginName);
    m_shell->m_strip->SetUser(m_loginName, m_remoteServer);
    const WaitCursor waiting;
    // The callback holds a guarded pointer, since the strip may be destroyed while the check is
    // still running.
    co_await signin::CheckAllTables(m_checkTables, [strip = QPointer(m_shell->m_strip)](const QString& status) {
        if (strip)
            strip->SetStatus(status);
    });
    co_await CheckVersion();
    // Pages read the settings, so there are some before the menu leads anywhere.
    Globals::korvaneSettings = co_await Table::Get<KorvaneSettings>(1);
    m_shell->SetMenu(co_await MenuOfRole(Generell::RoleId));
}

// Returns without effect when there is no new version or the user declines it, and the login goes
// on.
Handler LoginRoad::CheckVersion()
{
    const QString package = co_await NewVersion();
    if (package.isEmpty())
        co_return;
    auto* question = new Message(Lang::GetString("new_version_message"), Lang::GetString("new_version_title"));
    question->SetYesNo(true);
    question->SetButtonTexts(Lang::GetString("txt_yes"), Lang::GetString("txt_no"));
    if (!co_await question->ShowAsync())
        co_return;
    // Lives to the end of the function and so spans the whole download.
    const Progress progress(Lang::GetString("new_version_title"), "Die neue Version wird heruntergeladen …");
    co_await UpdateChecker::DownloadAndInstallNewVersion(package);
}

// Needs the settings that Prepare loaded. With a minimum of 8, a password of 6 characters brings
// the message and the password change, while one of 8 passes.
Handler LoginRoad::EnforcePasswordLength()
{
    const int minimum = Globals::korvaneSettings->MinPasswordLength;
    if (m_shell->m_passwordLength >= minimum)
        co_return;
    co_await ui::Tell(Lang::GetString("login_wrong_password_length").replace("{0}", QString::number(minimum)), "Info");
    co_await m_shell->ChangePassword();
}

// Clears role, company and settings first, so that nothing of the failed attempt carries over into
// the next.
void LoginRoad::Fail()
{
    Generell::Reset();
    Globals::Reset();
    m_shell->m_strip->SetUser({}, {});
    m_shell->m_strip->SetCompany({});
    if (!m_dialog)
        Start();
    m_dialog->SetBusy(false);
    if (m_serverRefused)
        m_dialog->OfferServerSetting();
    else
        m_dialog->ShowBadCredentials();
}

// Leaves the login for the settings page. The title strip's login button appears meanwhile; Start
// hides it again.
void LoginRoad::OpenServerSetting()
{
    CloseDialog();
    m_shell->m_strip->ShowLoginButton(true);
    m_shell->Navigate("ServerSetting");
}

// Needs an open dialog. The member is cleared before Close runs, so Fail can tell from it that a
// new dialog is due.
void LoginRoad::CloseDialog()
{
    std::exchange(m_dialog, nullptr)->Close();
}

} // namespace korvane
