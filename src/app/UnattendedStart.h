#pragma once

#include <QString>

namespace korvane {

class AppShell;

/// Signs in without a hand on the keyboard, as a check that the program starts: fills in the login dialog with the
/// user and the password of the environment variable KORVANE_PASSWORD, which no process list shows, and ends the
/// program once the home page is shown. The exit code is 0 then, and 1 when the login fails or an error is shown.
void StartUnattended(AppShell& shell, const QString& userName);

} // namespace korvane
