#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace korvane {

class AppShell;

/// korvane-server in a process of its own, so that what it holds does not count as the client's, over the large demo
/// company: a copy of the directory that $KORVANE_LARGE_DATA names (tools/large-demo keeps one), or else one that
/// korvane-demo --large fills first. Both programs lie beside this one.
class LargeDemoProcess
{
public:
    LargeDemoProcess();
    ~LargeDemoProcess();
    Q_DISABLE_COPY_MOVE(LargeDemoProcess)

    /// "http://127.0.0.1:<port>/"
    QString Url() const { return m_url; }
    /// The server's resident memory, in MB.
    double ResidentMegabytes() const;
    /// The processor time that the server has taken so far, all its threads, in seconds.
    double ProcessorSeconds() const;

private:
    void Start();

    QTemporaryDir m_directory;
    QProcess m_server;
    QString m_url;
};

/// A program of this build, beside this one.
QString Program(const QString& name);

/// The resident memory of this process now and at its peak (VmRSS, VmHWM), in MB.
double ResidentMegabytes(qint64 pid = 0);
double PeakMegabytes();
/// Makes the peak the memory of now, so that a benchmark's peak is its own; what earlier ones left still counts.
void ResetPeak();

/// The client's window at 1366 × 768 on that server, signed in as "admin".
std::unique_ptr<AppShell> SignedInShell(const QString& server);

/// Runs the event loop until no request is open and nothing runs on the pool for a while.
void Settle();

} // namespace korvane
