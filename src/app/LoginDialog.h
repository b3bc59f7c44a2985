#pragma once

#include "ui/Dialog.h"

class QLineEdit;

namespace korvane {

/// Collects login name, password and server address, and keeps the five servers used last. It cannot be cancelled,
/// and stays open until the login road closes it.
class LoginDialog : public Dialog
{
    Q_OBJECT

public:
    LoginDialog(const QString& loginName, const QString& remoteServer);

    QString LoginName() const;
    QString Pwd() const;
    QString RemoteServer() const;

    void ShowBadCredentials();
    /// Tells that the server is without its database, and offers the server settings.
    void OfferServerSetting();

signals:
    void Submitted();
    void ServerSettingRequested();

private:
    void OnOk() override;
    void OnEnter() override;
    void OnCancel() override { ShowBadCredentials(); }

    void paintEvent(QPaintEvent* event) override;

    void ShowAddress(bool shown);
    void ShowRecentServers();
    void RememberServer(const QString& address);

    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_address;
    QWidget* m_addressRow;
    QWidget* m_recent;
    QPushButton* m_more;
    QPushButton* m_serverSetting;
    Notice* m_badCredentials;
    QStringList m_serverList;
};

} // namespace korvane
