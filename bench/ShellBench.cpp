#include "app/AppShell.h"
#include "core/LocalSettings.h"
#include "server/ApplicationServer.h"
#include "server/Backend.h"
#include "store/Generell.h"
#include "support/Await.h"
#include "ui/Theme.h"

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

/// From the click on "Anmelden" to the home page, with the check of all tables.
void ShellLoginWithTableCheck(benchmark::State& state)
{
    const QTemporaryDir directory;
    server::ApplicationServer server({.dataDirectory = directory.path().toStdString(), .port = 0});
    LocalSettings::Set("RemoteServer", QString("http://127.0.0.1:%1/").arg(server.Port()));
    for (auto _ : state) {
        state.PauseTiming();
        server.Data().Transact([&] { return server.Data().database.Execute("DELETE FROM KorvaneSystem"); });
        const auto shell = StartShell();
        state.ResumeTiming();
        shell->findChild<QPushButton*>("btnOk")->click();
        if (!Eventually([&] { return shell->IsSignedIn(); }))
            state.SkipWithError("the login did not end");
        Generell::Reset();
    }
}
BENCHMARK(ShellLoginWithTableCheck)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
