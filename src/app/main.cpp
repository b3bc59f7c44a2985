#include "app/AppShell.h"
#include "app/Registration.h"
#include "app/StopSignals.h"
#include "app/UnattendedStart.h"
#include "core/LocalSettings.h"
#include "core/Version.h"
#include "ui/Brand.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

namespace korvane {
namespace {

/// The client from its start to the end of its event loop. `stoppedBy` is the signal that ended it, or 0.
int RunClient(int argc, char** argv, int& stoppedBy)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationVersion(InstalledVersion().toString());
    QCommandLineParser parser;
    parser.setApplicationDescription("The Korvane office client");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption server("server", "The server that the login offers, such as http://127.0.0.1:8080/.",
                                    "URL");
    const QCommandLineOption signIn(
        "sign-in", "Signs in as this user with the password in KORVANE_PASSWORD, and quits once the home page shows.",
        "USER");
    parser.addOptions({server, signIn});
    parser.process(application);
    if (parser.isSet(server))
        LocalSettings::Set("RemoteServer", parser.value(server));

    theme::Apply();
    QApplication::setWindowIcon(ui::BrandIcon());

    AppShell shell(RegisterFeatures());
    // Ended from outside, the program goes the way it goes when its window is closed.
    const StopSignals stopping([&shell] { shell.close(); });
    shell.resize(shell.screen()->availableSize());
    shell.showMaximized();
    shell.Login();
    if (parser.isSet(signIn))
        StartUnattended(shell, parser.value(signIn));
    const int code = QApplication::exec();
    stoppedBy = stopping.Received();
    return code;
}

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    int stoppedBy = 0;
    const int code = korvane::RunClient(argc, argv, stoppedBy);
    if (stoppedBy != 0)
        korvane::StopSignals::EndBy(stoppedBy);
    return code;
}
