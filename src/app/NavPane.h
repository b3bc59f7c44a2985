#pragma once

#include <QWidget>

namespace korvane {

class NavMenuListView;

/// The left edge of the window: the menu, and below it the buttons for the home page and the user's password.
class NavPane : public QWidget
{
    Q_OBJECT

public:
    NavPane();

    NavMenuListView* List() const { return m_list; }
    /// Closed, it shows only the menu's icons.
    void SetOpen(bool open);
    void SetSignedIn(bool signedIn);

signals:
    void HomeClicked();
    void SettingClicked();

private:
    NavMenuListView* m_list;
    QWidget* m_buttons;
};

} // namespace korvane
