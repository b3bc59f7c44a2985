#include "LargeDemoProcess.h"
#include "app/AppFrame.h"
#include "app/AppShell.h"
#include "app/NavMenuListView.h"
#include "core/LocalSettings.h"
#include "core/Task.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "support/Await.h"
#include "ui/Page.h"
#include "ui/ProgressDialog.h"
#include "ui/Spinner.h"
#include "ui/StateOverlay.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <benchmark/benchmark.h>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

// Every menu page over the large demo company, opened by a click on its menu entry. Only the client runs in this
// process: the server and the demo generator are the programs of the same build, so the peak memory is the client's.
// The data lies in $KORVANE_LARGE_DATA, by default /tmp/korvane-large, and is made on the first run, which takes a
// while; later runs reuse it. Filter with --benchmark_filter=Page to run these alone.
namespace korvane {
namespace {

bool IsQuiet()
{
    return ServerAccess::PendingRequests() == 0 && RunningInBackground() == 0;
}

/// A busy list or panel, a spinner, a progress dialog or the wait cursor.
bool ShowsProgress()
{
    if (const QCursor* cursor = QApplication::overrideCursor(); cursor && cursor->shape() == Qt::WaitCursor)
        return true;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const StateOverlay* overlay : window->findChildren<StateOverlay*>()) {
            if (overlay->IsBusy() && overlay->isVisible())
                return true;
        }
        for (const QWidget* spinner : window->findChildren<Spinner*>()) {
            if (spinner->isVisible())
                return true;
        }
        for (const QWidget* dialog : window->findChildren<ProgressDialog*>()) {
            if (dialog->isVisible())
                return true;
        }
    }
    return false;
}

/// The server program on the large data, and the client's window signed in as "admin".
class LargeSession
{
public:
    LargeSession()
    {
        const QString directory = qEnvironmentVariable("KORVANE_LARGE_DATA", QDir::temp().filePath("korvane-large"));
        const bool isNew = !QFileInfo::exists(QDir(directory).filePath("korvane.db"));
        QDir().mkpath(directory);
        StartServer(directory);
        if (isNew)
            MakeDemoData();

        LocalSettings::Set("RemoteServer", url);
        theme::Apply();
        shell = std::make_unique<AppShell>(RegisterFeatures());
        shell->resize(1920, 1080);
        shell->show();
        shell->Login();
        if (!Eventually([this] { return FindVisible<QLineEdit>("user") && FindVisible<QPushButton>("btnOk"); }))
            throw std::runtime_error("The login dialog did not open.");
        FindVisible<QLineEdit>("user")->setText("admin");
        auto* ok = FindVisible<QPushButton>("btnOk");
        ClickAndSettle(ok, ok->rect().center(), std::chrono::seconds(600));
        if (!shell->IsSignedIn())
            throw std::runtime_error("The login did not end.");
        menu = shell->findChild<NavMenuListView*>();
    }

    /// Clicks the menu entry. Both times from the click, in milliseconds; the second is -1 without progress.
    std::pair<double, double> Open(const QString& pageName)
    {
        QListWidgetItem* entry = nullptr;
        for (int row = 0; row < menu->count() && !entry; ++row) {
            if (menu->item(row)->data(Qt::UserRole).toString() == pageName)
                entry = menu->item(row);
        }
        if (!entry)
            throw std::runtime_error("The menu has no entry for " + pageName.toStdString());
        menu->scrollToItem(entry);
        QCoreApplication::processEvents();
        const auto times = ClickAndSettle(menu->viewport(), menu->visualItemRect(entry).center());
        if (shell->Frame()->CurrentPage()->objectName() != pageName)
            throw std::runtime_error(pageName.toStdString() + " did not open.");
        return times;
    }

    std::pair<double, double> OpenHome()
    {
        auto* home = shell->findChild<QPushButton*>("btnHome");
        return ClickAndSettle(home, home->rect().center());
    }

    QString url;
    std::unique_ptr<AppShell> shell;
    NavMenuListView* menu = nullptr;

private:
    /// Runs the event loop until the window shows progress and until it has its data: no request open and nothing on
    /// the pool for a while, and then one frame painted. Both times from the click.
    std::pair<double, double> ClickAndSettle(QWidget* target, QPoint at,
                                             std::chrono::seconds limit = std::chrono::seconds(120))
    {
        const QPoint global = target->mapToGlobal(at);
        QElapsedTimer clock;
        clock.start();
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);

        double progress = -1;
        qint64 quietSince = -1;
        constexpr qint64 StillFor = 150;
        const bool settled = Eventually(
            [&] {
                if (progress < 0 && ShowsProgress())
                    progress = double(clock.nsecsElapsed()) / 1e6;
                if (!IsQuiet() || ShowsProgress())
                    quietSince = -1;
                else if (quietSince < 0)
                    quietSince = clock.elapsed();
                return quietSince >= 0 && clock.elapsed() - quietSince >= StillFor;
            },
            limit);
        if (!settled)
            throw std::runtime_error("The window did not finish loading.");
        QElapsedTimer painting;
        painting.start();
        shell->grab();
        return {double(quietSince) + double(painting.nsecsElapsed()) / 1e6, progress};
    }

    template <class Widget>
    Widget* FindVisible(const char* name) const
    {
        auto* widget = shell->findChild<Widget*>(name);
        return widget && widget->isVisible() ? widget : nullptr;
    }

    void StartServer(const QString& directory)
    {
        // Left to the end of the program, which it does not outlive however that ends.
        m_server = new QProcess;
        m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server->start(Program("korvane-server"), {"--data", directory, "--port", "0"});
        static const QRegularExpression listening(R"(Listening on (\S+))");
        if (!Eventually([&] {
                url = listening.match(QString::fromUtf8(m_server->peek(1024))).captured(1);
                return !url.isEmpty() || m_server->state() == QProcess::NotRunning;
            }) ||
            url.isEmpty())
            throw std::runtime_error("korvane-server did not start.");
    }

    void MakeDemoData() const
    {
        std::cerr << "Making the large demo data once, which takes minutes …" << std::endl;
        QProcess demo;
        demo.setProcessChannelMode(QProcess::ForwardedChannels);
        demo.start(Program("korvane-demo"), {"--server", url, "--large"});
        if (!demo.waitForFinished(-1) || demo.exitCode() != 0)
            throw std::runtime_error("korvane-demo failed.");
    }

    QProcess* m_server = nullptr;
};

LargeSession& Session()
{
    // Left to the end of the program, which takes the window down with the application.
    static auto* session = new LargeSession;
    return *session;
}

/// The home page, from the button below the menu, or a menu page.
void OpenPage(benchmark::State& state, const QString& pageName)
{
    for (auto _ : state) {
        try {
            LargeSession& session = Session();
            // The window is shown only while a page of it is measured: a later benchmark's window is then the only
            // one, where its dialogs open.
            session.shell->show();
            const auto hide = qScopeGuard([&] { session.shell->hide(); });
            const auto [shown, progress] = pageName.isEmpty() ? session.OpenHome() : session.Open(pageName);
            state.SetIterationTime(shown / 1000);
            state.counters["progress_ms"] = progress;
            state.counters["peak_MB"] = PeakMegabytes();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// The peak memory after the walk through all pages.
void PageWalkPeakMemory(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["peak_MB"] = PeakMegabytes();
}

const bool registered = [] {
    std::vector<QString> pageNames;
    for (const NavMenuItem& item : ModuleMenu())
        pageNames.push_back(item.DestPage);
    pageNames.emplace_back(); // back home at the end
    for (const QString& pageName : pageNames) {
        const QString name = pageName.isEmpty() ? "Home" : pageName;
        benchmark::RegisterBenchmark(("PageOpen/" + name).toStdString().c_str(),
                                     [pageName](benchmark::State& state) { OpenPage(state, pageName); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PageWalkPeakMemory", PageWalkPeakMemory)->Iterations(1);
    return true;
}();

} // namespace
} // namespace korvane
