#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace korvane {

/// Ends the program on SIGTERM, SIGINT and SIGHUP (a log-out, a shutdown, `kill`, Ctrl+C) the way closing its window
/// does, so that the last saves arrive and the user's locks are freed. A signal handler may do next to nothing safely:
/// it only writes the signal's number into a socket, whose other end the event loop reads. A signal that was ignored
/// when the program started stays ignored. One at a time; the handlers that were there before come back when it goes.
class StopSignals : public QObject
{
public:
    /// `stop` runs for the first signal, and again for each further SIGINT, so that Ctrl+C pressed twice ends the
    /// program at once.
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals() override;

    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

    /// The first signal that has arrived, or 0.
    int Received() const { return m_received; }
    /// Ends the process by that signal, once the program has wound down, so that whoever started it learns why it
    /// ended: a shell that runs it from a script stops the script on Ctrl+C, as it does for any other program.
    [[noreturn]] static void EndBy(int number);

private:
    void Read();

    std::function<void()> m_stop;
    int m_received = 0;
    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[std::size(Signals)] = {};
};

} // namespace korvane
