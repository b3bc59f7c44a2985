#pragma once

#include "core/Handler.h"

namespace korvane {

class AppShell;
class LoginDialog;

/// Leads from the login dialog to the home page. Whatever fails before the menu exists leads back to the dialog.
class LoginRoad : public QObject
{
    Q_OBJECT

public:
    explicit LoginRoad(AppShell* shell);

    /// Opens the dialog.
    void Start();

private:
    Handler Attempt();
    Guarded<bool> Authenticate();
    Guarded<bool> SelectCompany();
    Handler Prepare();
    Handler CheckVersion();
    Handler EnforcePasswordLength();
    void Fail();
    void OpenServerSetting();
    void CloseDialog();

    AppShell* m_shell;
    QPointer<LoginDialog> m_dialog;
    QString m_loginName;
    QString m_remoteServer;
    /// Shift was held at the start, which asks for the full table check.
    bool m_checkTables;
    bool m_serverRefused = false;
};

} // namespace korvane
