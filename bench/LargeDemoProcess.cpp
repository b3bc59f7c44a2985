/*
 * Runs korvane-server as a child process over the large demo company and drives the client's
 * window against it. The constructor copies a filled data directory or has korvane-demo fill a new
 * one, and Start learns the server's address from its output. Memory and processor time are read
 * from /proc, for the server by its process id. SignedInShell opens the window on that address,
 * and Settle is the pause to take before measuring the next step. Failures to start, fill, sign in
 * or settle are thrown as runtime_error, whereas unreadable figures come back as 0.
 */
#include "LargeDemoProcess.h"
#include "core/Task.h"

#include "app/AppShell.h"
#include "app/Registration.h"
#include "core/LocalSettings.h"
#include "store/ServerAccess.h"
#include "support/Await.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace korvane {
namespace {

/// A line of /proc/<pid>/status such as "VmRSS:  123456 kB", in MB.
double StatusMegabytes(qint64 pid, const QByteArray& key)
{
    // Pid 0 stands for this process.
    QFile status(pid == 0 ? QString("/proc/self/status") : QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a longer key with the same beginning from matching. From "VmRSS:  123456
        // kB" the number 123456 is left, which gives about 120.6 MB.
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

} // namespace

QString Program(const QString& name)
{
    const QDir here(QCoreApplication::applicationDirPath());
    // The first executable found wins, so a program in the same directory goes before one in
    // ../src.
    for (const QString& relative : {name, "../" + name, "../src/" + name}) {
        if (QFileInfo(here.filePath(relative)).isExecutable())
            return here.filePath(relative);
    }
    throw std::runtime_error(name.toStdString() + " is not built next to korvane-bench.");
}

double ResidentMegabytes(qint64 pid)
{
    return StatusMegabytes(pid, "VmRSS");
}

double PeakMegabytes()
{
    return StatusMegabytes(0, "VmHWM");
}

void ResetPeak()
{
    // If the file cannot be opened nothing changes, and PeakMegabytes still reports the earlier
    // peak.
    QFile references("/proc/self/clear_refs");
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

LargeDemoProcess::LargeDemoProcess()
{
    const QString kept = qEnvironmentVariable("KORVANE_LARGE_DATA");
    const bool filled = !kept.isEmpty() && QFile::exists(kept + "/korvane.db");
    // Works on a copy, so the kept directory stays as it was. The copy must be complete before the
    // server starts on it.
    if (filled)
        std::filesystem::copy(kept.toStdString(), m_directory.path().toStdString(),
                              std::filesystem::copy_options::recursive);
    Start();
    if (filled)
        return;
    QProcess demo;
    // The demo program fills the company through the running server, so it needs the address that
    // Start has found. If this throws, the destructor below does not run, but QProcess kills the
    // server in its own.
    demo.start(Program("korvane-demo"), {"--server", m_url, "--large"});
    if (!demo.waitForFinished(15 * 60 * 1000) || demo.exitCode() != 0)
        throw std::runtime_error("korvane-demo could not fill the large demo company: " +
                                 demo.readAllStandardError().toStdString());
}

LargeDemoProcess::~LargeDemoProcess()
{
    // Asks the server to end and forces it after ten seconds. This happens before the members are
    // destroyed, so the data directory is removed last.
    m_server.terminate();
    if (!m_server.waitForFinished(10'000))
        m_server.kill();
}

void LargeDemoProcess::Start()
{
    // Error output joins the normal output, so the exception below can quote why the server did
    // not start.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(Program("korvane-server"), {"--data", m_directory.path(), "--port", "0", "--listen", "127.0.0.1"});
    static const QRegularExpression listening("Listening on (http:\\S+)");
    QByteArray said;
    for (const QDeadlineTimer deadline(30'000); m_url.isEmpty() && !deadline.hasExpired();) {
        // A wait without output may only mean a slow start; the loop gives up early only if the
        // process no longer runs.
        if (!m_server.waitForReadyRead(1000) && m_server.state() != QProcess::Running)
            break;
        // The output is collected, since the awaited line may come after others. Without a match
        // the capture is empty and the loop goes on.
        said += m_server.readAll();
        m_url = listening.match(QString::fromUtf8(said)).captured(1);
    }
    if (m_url.isEmpty())
        throw std::runtime_error("korvane-server did not start: " + said.toStdString());
}

double LargeDemoProcess::ResidentMegabytes() const
{
    // The qualification is needed: the member of the same name hides the free function.
    return korvane::ResidentMegabytes(m_server.processId());
}

double LargeDemoProcess::ProcessorSeconds() const
{
    QFile stat(QString("/proc/%1/stat").arg(m_server.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The name in parentheses may hold blanks; user and system time are the 12th and 13th fields after it.
    const QByteArray line = stat.readAll();
    // Searches for the last parenthesis, because the name may contain one itself.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // The fields count clock ticks: at 100 ticks a second, 250 user and 50 system ticks make 3
    // seconds.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

std::unique_ptr<AppShell> SignedInShell(const QString& server)
{
    // Must be stored before the shell signs in, so that it goes to this server.
    LocalSettings::Set("RemoteServer", server);
    theme::Apply();
    auto shell = std::make_unique<AppShell>(RegisterFeatures());
    shell->resize(1366, 768);
    shell->show();
    shell->Login();
    if (!Eventually([&] { return shell->findChild<QLineEdit*>("user") != nullptr; }))
        throw std::runtime_error("the login dialog did not open in the window");
    shell->findChild<QLineEdit*>("user")->setText("admin");
    shell->findChild<QPushButton*>("btnOk")->click();
    if (!Eventually([&] { return shell->IsSignedIn(); }, std::chrono::seconds(120)))
        throw std::runtime_error("the login did not end");
    return shell;
}

void Settle()
{
    constexpr qint64 StillFor = 200;
    QElapsedTimer still;
    const bool settled = Eventually(
        [&] {
            // A finished request may set off the next one, so a single idle moment is not enough:
            // any new work stops the clock and the 200 ms begin again. Each call therefore takes
            // at least that long.
            if (ServerAccess::PendingRequests() != 0 || RunningInBackground() != 0)
                still.invalidate();
            else if (!still.isValid())
                still.start();
            return still.isValid() && still.elapsed() >= StillFor;
        },
        std::chrono::seconds(300));
    if (!settled)
        throw std::runtime_error("the window did not finish loading");
}

} // namespace korvane
