/*
 * Drives the login from a timer that looks at the shell's widgets every 100 ms and acts on what it
 * finds. Each tick looks first for an open error, then for a completed sign-in, then at the time
 * limit, and only after that tries to fill in the dialog. Whichever end comes first stops the
 * timer and sets the exit code.
 */
#include "app/UnattendedStart.h"

#include "app/AppShell.h"
#include "core/Log.h"
#include "ui/Message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace korvane {
namespace {

constexpr int PollMilliseconds = 100;
constexpr qint64 PatienceMilliseconds = 60'000;

void Quit(int code, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // exit() takes effect only in a running event loop, which is given when the call comes from a
    // timer tick.
    QCoreApplication::exit(code);
}

/// The message's text and details on one line, for the terminal.
QString Said(const Message& message)
{
    QString said = message.Info();
    if (!message.More().isEmpty())
        said += " (" + message.More() + ")";
    return said.simplified();
}

QLineEdit* VisibleInput(AppShell& shell, const char* name)
{
    auto* input = shell.findChild<QLineEdit*>(name);
    return input && input->isVisible() ? input : nullptr;
}

} // namespace

void StartUnattended(AppShell& shell, const QString& userName)
{
    struct State
    {
        QTimer timer;
        QElapsedTimer clock;
        bool submitted = false;
    };
    // The copy in the lambda below keeps the timer and the clock alive after this function has
    // returned.
    auto state = std::make_shared<State>();
    state->clock.start();
    const auto stop = [state](int code, const QString& message) {
        state->timer.stop();
        Quit(code, message);
    };
    QObject::connect(&state->timer, &QTimer::timeout, &shell, [&shell, state, stop, userName] {
        for (const Layer* layer : Layer::OpenLayers()) {
            if (const auto* lost = dynamic_cast<const DatabaseErrorMessage*>(layer))
                return stop(1, "The server cannot be reached: " + Said(*lost));
            if (const auto* dialog = dynamic_cast<const Dialog*>(layer); dialog && dialog->Title() == "Fehler") {
                const auto* message = dynamic_cast<const Message*>(dialog);
                return stop(1, "The program shows an error" + (message ? ": " + Said(*message) : QString(".")));
            }
        }
        if (shell.IsSignedIn()) {
            Log::LogInfo("Unattended start: signed in as " + userName);
            return stop(0, "Signed in as " + userName + ".");
        }
        if (state->clock.elapsed() > PatienceMilliseconds)
            return stop(1, "The login did not end.");
        QLineEdit* user = VisibleInput(shell, "user");
        QLineEdit* password = VisibleInput(shell, "pwd");
        auto* ok = shell.findChild<QAbstractButton*>("btnOk");
        // A tick that finds the dialog incomplete or its button disabled leaves the work to the
        // next one. Once submitted, the form is not filled in again, so a refused password is
        // tried a single time.
        if (state->submitted || !user || !password || !ok || !ok->isEnabled())
            return;
        user->setText(userName);
        password->setText(qEnvironmentVariable("KORVANE_PASSWORD"));
        state->submitted = true;
        ok->click();
    });
    state->timer.start(PollMilliseconds);
}

} // namespace korvane
