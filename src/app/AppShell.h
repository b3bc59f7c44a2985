#pragma once

#include "app/NavMenu.h"
#include "app/Registration.h"
#include "app/ShellPrompts.h"
#include "core/Handler.h"

#include <QTimer>
#include <QWidget>

namespace korvane {

class AppFrame;
class LoginRoad;
class NavPane;
class TitleStrip;

/// The one window: title strip, menu, the frame with the pages, and the chat pane.
class AppShell : public QWidget, public Navigator
{
    Q_OBJECT

public:
    explicit AppShell(ShellExtensions extensions);
    ~AppShell() override;

    /// Asks who is there. Call it once the window is shown.
    void Login();
    /// True once the login has come to its end.
    bool IsSignedIn() const { return m_signedIn; }
    AppFrame* Frame() const { return m_frame; }

    void Navigate(const QString& pageName, int recordId = 0) override;
    bool MayOpen(const QString& pageName) const override;
    bool CanGoBack() const override;
    void GoBack() override;
    Task<> ShowChat(std::optional<ChatTopic> topic = {}) override;
    Task<> RebuildChat() override;
    void HideChat() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class LoginRoad;

    void ConnectControls();
    void SetMenu(NavMenu menu);
    Handler StartWork();
    Handler LoadHomeOrLandingPage();
    Handler SwitchCompany();
    Handler ChangePassword();
    void ToggleChat();
    Handler CheckForNewChats();
    Handler SaveAndClose();
    void CloseAtOnce();

    ShellExtensions m_extensions;
    ShellPrompts m_prompts;
    TitleStrip* m_strip;
    NavPane* m_pane;
    AppFrame* m_frame;
    ChatPane* m_chat;
    LoginRoad* m_loginRoad;
    NavMenu m_menu;
    QTimer m_chatTimer;
    LatestLoad m_chatCheck;
    LatestLoad m_homeLoad;
    /// Only a hash is stored, so the minimum is checked against what was typed in this run.
    int m_passwordLength = 0;
    bool m_signedIn = false;
    bool m_closing = false;
};

} // namespace korvane
