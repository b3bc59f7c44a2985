/*
 * Starts the client's main window against a test server and drives it through login and
 * navigation. The constructor clears the client's static state, points the settings at the server
 * and opens the login, which Submit fills in and WaitUntilSignedIn waits out. Open relies on a
 * finished login.
 */
#include "support/WindowTest.h"

#include "app/AppFrame.h"
#include "app/NavMenuListView.h"
#include "core/LocalSettings.h"
#include "core/Version.h"
#include "store/Globals.h"
#include "store/tables/system/KorvaneSystem.h"

namespace korvane {

ClientWindow::ClientWindow(const TestServer& server, ShellExtensions extensions)
{
    Generell::Reset();
    Globals::Reset();
    Table::ClearCaches();
    // An address that a test has set before is kept, so a test can start the client with another
    // server.
    if (!LocalSettings::Contains("RemoteServer"))
        LocalSettings::Set("RemoteServer", server.Url());

    shell = std::make_unique<AppShell>(std::move(extensions));
    shell->resize(1366, 768);
    shell->show();
    shell->activateWindow();
    shell->Login();
    EXPECT_TRUE(Eventually([this] { return shell->isActiveWindow(); }));
}

ClientWindow::~ClientWindow()
{
    if (const Dialog* dialog = TopDialog(); dialog && dialog->Title() == "Fehler")
        ADD_FAILURE() << "Left open: " << VisibleText(dialog).toStdString();
}

void ClientWindow::MarkTablesChecked()
{
    // Stores one more than the installed major version: with 5 installed, the database says 6.
    StoreTest::Add<KorvaneSystem>({{&KorvaneSystem::DataBaseMajor, InstalledVersion().majorVersion() + 1}});
}

void ClientWindow::Submit(const QString& userName, const QString& password)
{
    Type("user", userName);
    Type("pwd", password);
    Click("btnOk");
}

void ClientWindow::WaitUntilSignedIn()
{
    // Throws instead of noting a failure, since the steps that follow need a signed-in window. The
    // visible text tells why the login stuck.
    if (!Eventually([this] { return shell->IsSignedIn(); }))
        throw std::runtime_error("The login did not end. The window says:\n" + VisibleText(shell.get()).toStdString());
    StoreTest::Settle();
}

void ClientWindow::SignIn(const QString& userName, const QString& password)
{
    Submit(userName, password);
    WaitUntilSignedIn();
}

Page* ClientWindow::Open(const QString& pageName, int recordId)
{
    shell->Navigate(pageName, recordId);
    StoreTest::Settle();
    SettleWidgets();
    // A mismatch is noted but does not end the test, so the page returned is the current one,
    // whichever that is.
    EXPECT_EQ(CurrentPageName(), pageName);
    return shell->Frame()->CurrentPage();
}

QString ClientWindow::CurrentPageName() const
{
    return shell->Frame()->CurrentPage()->objectName();
}

QStringList ClientWindow::MenuLabels() const
{
    return shell->findChild<NavMenuListView*>()->Labels();
}

} // namespace korvane
