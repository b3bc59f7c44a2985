#pragma once

#include "app/AppShell.h"
#include "support/DemoTest.h"
#include "support/Driving.h"
#include "ui/Page.h"

namespace korvane {

/// The client's real window at 1366 × 768, just started: nobody is signed in, and the login dialog offers the server.
/// An error message that is still open at its end fails the test.
class ClientWindow
{
public:
    explicit ClientWindow(const TestServer& server, ShellExtensions extensions = RegisterFeatures());
    ~ClientWindow();

    /// Notes in the database that this client has checked its tables, which spares logins the full check.
    static void MarkTablesChecked();

    /// Fills in the login dialog and presses its button.
    void Submit(const QString& userName, const QString& password = {});
    /// Waits for the end of the login and for the home page's requests.
    void WaitUntilSignedIn();
    void SignIn(const QString& userName = "admin", const QString& password = {});

    /// Goes to a page as a drill-down would, and waits for its requests.
    Page* Open(const QString& pageName, int recordId = 0);
    QString CurrentPageName() const;
    QStringList MenuLabels() const;

    std::unique_ptr<AppShell> shell;
};

/// The real window over the demo company, with "admin" signed in.
class WindowTest : public DemoTest
{
public:
    WindowTest()
    {
        ClientWindow::MarkTablesChecked();
        client.SignIn();
    }

    /// Finds the customer of that name on its page and shows it in the editor, whose inputs are then left as by a user.
    void OpenCustomer(const QString& name)
    {
        client.Open("CustomerPage");
        QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
        Type("autoSuggestBox", name + "\n");
        ClickRow("listView", name);
        Settle();
    }

    ClientWindow client{server};
};

} // namespace korvane
