#pragma once

#include <QString>

namespace korvane {

class AppShell;
class Dialog;

/// The automatic planner's page in the window, driven as a dispatcher drives it: the filter with the first region
/// ticked over a month from today, "Planung starten" up to the result, and "Speichern" up to what the page says of it.
/// Each step throws when the window does not get there.
class PlannerPageInWindow
{
public:
    /// Opens the page from the menu, and its filter with that choice.
    explicit PlannerPageInWindow(AppShell& shell);

    /// The number of orders that the filter says it chooses, once its count has come.
    int ShownCount() const;
    /// The number of orders in the result that the page shows.
    int ResultCount() const;
    /// Starts the planning from the filter and waits until the page shows the result and takes commands again.
    void Start();
    /// "Speichern", up to the question to which day the result is to be saved.
    void OpenSave();
    /// Answers it as it stands, the filter's last day judged by an order's first day, and waits until the page says
    /// that the save has ended. The page's words.
    QString ConfirmSave();

private:
    AppShell& m_shell;
    Dialog* m_saveDialog = nullptr;
};

} // namespace korvane
