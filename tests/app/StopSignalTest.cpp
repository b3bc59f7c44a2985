#include "app/StopSignals.h"
#include "features/planner/PlannerFilter.h"
#include "planning/operations/SimulationLocks.h"
#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/DemoTest.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// The real program, signed in as "admin" on the demo data, with the candidates of an automatic planner's run held
/// for that user, as the planner page holds them while its result is open.
class StopSignalTest : public DemoTest
{
public:
    /// Starts the client and returns once it is signed in, its home page held back by the server so that the
    /// unattended start does not end it first.
    void StartClient()
    {
        server.Hold(Nth(1, Command("QUERY", "KorvaneDashboardMain")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QString path = m_folders.filePath(folder);
            QDir().mkpath(path);
            environment.insert(folder, path);
        }
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("KORVANE_PASSWORD", "");
        // Coroutines that still wait when the program ends are never freed, which a sanitized build counts as leaks.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Whatever this test was started with, the client is started as a desktop starts it.
        client.setChildProcessModifier([] {
            for (const int signal : StopSignals::Signals)
                std::signal(signal, SIG_DFL);
        });
        client.start(QCoreApplication::applicationDirPath() + "/korvane",
                     {"--server", server.Url(), "--sign-in", "admin"});
        ASSERT_TRUE(client.waitForStarted());
        ASSERT_TRUE(Eventually([&] { return server.HeldCount() > 0; }, 60s));
    }

    int HeldBy(int userId)
    {
        return server.Value(QString("SELECT count(*) FROM KorvaneOrders WHERE Locked4SimulationBy = %1").arg(userId))
            .toInt();
    }

    /// How often the client has written into its log that it ends on a signal.
    int Endings() const
    {
        QFile log(m_folders.filePath("XDG_DATA_HOME/korvane/korvaneManager.log"));
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Ending on")) : 0;
    }

    QProcess client;

private:
    QTemporaryDir m_folders;
};

TEST_F(StopSignalTest, AStopSignalEndsTheClientAsClosingItsWindowDoesAndFreesTheUsersOrders)
{
    const FilterDef candidates = OrderFilterOf({.companyId = Generell::CompanyId});
    const int colleague = Generell::UserId + 1000;
    const auto colleagues = Await(Table::SelectFirst<KorvaneOrders>(candidates));
    ASSERT_TRUE(colleagues);
    Await(colleagues->SaveValues({{&KorvaneOrders::Locked4SimulationBy, colleague}}));

    for (const int signal : StopSignals::Signals) {
        SCOPED_TRACE(signal);
        StartClient();
        ASSERT_GT(Await(planning::LockCandidates(candidates)).size(), 0U);
        const int before = Endings();
        ::kill(client.processId(), signal);
        // A closed terminal sends SIGHUP twice, and a log-out may send more than one signal; only Ctrl+C pressed again
        // cuts the road short. The second comes once the client is on its way.
        if (signal != SIGINT) {
            ASSERT_TRUE(Eventually([&] { return Endings() > before; }));
            ::kill(client.processId(), signal);
        }
        // The wait for the held request and the release both have their time bound.
        ASSERT_TRUE(client.waitForFinished(30'000));
        // It ends by the signal after all, so that a shell or a session sees why it ended.
        EXPECT_EQ(client.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(client.exitCode(), signal);
        EXPECT_EQ(HeldBy(Generell::UserId), 0);
        EXPECT_EQ(HeldBy(colleague), 1);
        server.Behave();
    }
}

TEST(StopSignals, OnlyCtrlCPressedAgainStopsASecondTime)
{
    int stops = 0;
    {
        const StopSignals stopping([&stops] { ++stops; });
        // All arrive before the event loop reads any: a hangup repeated, then Ctrl+C.
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        std::raise(SIGHUP);
        std::raise(SIGINT);
        ASSERT_TRUE(Eventually([&] { return stops >= 2; }));
        EXPECT_EQ(stops, 2);
        EXPECT_EQ(stopping.Received(), SIGTERM);
    }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

TEST(StopSignals, ASignalThatWasIgnoredAtTheStartStaysIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    int stops = 0;
    {
        const StopSignals stopping([&stops] { ++stops; });
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        ASSERT_TRUE(Eventually([&] { return stops > 0; }));
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(stopping.Received(), SIGTERM);
    }
    struct sigaction after = {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace korvane
