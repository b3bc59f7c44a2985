#include "app/AppShell.h"
#include "core/LocalSettings.h"
#include "demo/DemoData.h"
#include "server/ApplicationServer.h"
#include "server/Backend.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "support/Await.h"
#include "ui/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace korvane {
namespace {

std::unique_ptr<AppShell> StartShell()
{
    theme::Apply();
    auto shell = std::make_unique<AppShell>(RegisterFeatures());
    shell->resize(1920, 1080);
    shell->show();
    shell->Login();
    shell->grab();
    return shell;
}

/// From nothing to the painted login dialog. One run only, since later ones find the fonts loaded.
void ShellStart(benchmark::State& state)
{
    for (auto _ : state)
        StartShell();
}
BENCHMARK(ShellStart)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the click on "Anmelden" to the home page, with the check of all tables, as `userName`.
void LogInWithTableCheck(benchmark::State& state, server::ApplicationServer& server, const QString& userName)
{
    LocalSettings::Set("RemoteServer", QString("http://127.0.0.1:%1/").arg(server.Port()));
    for (auto _ : state) {
        state.PauseTiming();
        server.Data().Transact([&] { return server.Data().database.Execute("DELETE FROM KorvaneSystem"); });
        const auto shell = StartShell();
        auto* user = shell->findChild<QLineEdit*>("user");
        if (!user) {
            state.SkipWithError("the login dialog did not open in the window");
            break;
        }
        user->setText(userName);
        state.ResumeTiming();
        shell->findChild<QPushButton*>("btnOk")->click();
        if (!Eventually([&] { return shell->IsSignedIn(); }))
            state.SkipWithError("the login did not end");
        Generell::Reset();
    }
}

/// The set-up login of a database without users.
void ShellLoginWithTableCheck(benchmark::State& state)
{
    const QTemporaryDir directory;
    server::ApplicationServer server({.dataDirectory = directory.path().toStdString(), .port = 0});
    LogInWithTableCheck(state, server, "einrichter");
}
BENCHMARK(ShellLoginWithTableCheck)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The administrator of the demo company, whose staff, lists of values and order states are read as well.
void ShellLoginWithTableCheckOverDemoData(benchmark::State& state)
{
    const QTemporaryDir directory;
    server::ApplicationServer server({.dataDirectory = directory.path().toStdString(), .port = 0});
    ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(server.Port());
    Await(demo::Fill());
    Generell::Reset();
    LogInWithTableCheck(state, server, "admin");
}
BENCHMARK(ShellLoginWithTableCheckOverDemoData)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
