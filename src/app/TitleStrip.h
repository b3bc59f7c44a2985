#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace korvane {

/// The blue line at the top of the window: who works where, what is going on, and the chat symbol.
class TitleStrip : public QWidget
{
    Q_OBJECT

public:
    TitleStrip();

    /// Checked while the menu is open.
    QAbstractButton* TogglePaneButton() const { return m_toggle; }
    void SetCanGoBack(bool canGoBack);
    void SetStatus(const QString& text);
    /// Empty texts take these parts away.
    void SetUser(const QString& name, const QString& serverAddress);
    void SetCompany(const QString& name);
    void ShowLoginButton(bool shown);
    void ShowChatSymbol();
    void SetNewChats(bool waiting);

signals:
    void BackClicked();
    void NameDoubleClicked();
    void CompanyClicked();
    void ChatClicked();
    void LoginClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QAbstractButton* m_toggle;
    QAbstractButton* m_back;
    QLabel* m_name;
    QLabel* m_status;
    QAbstractButton* m_company;
    QLabel* m_userName;
    QLabel* m_serverAddress;
    QWidget* m_user;
    QAbstractButton* m_login;
    QAbstractButton* m_chat;
};

} // namespace korvane
