#include "app/StopSignals.h"

#include "core/Log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane {
namespace {

volatile std::sig_atomic_t writeEnd = -1;

extern "C" void OnStopSignal(int number)
{
    // Only what is safe in a signal handler: write(2), and errno kept for the code that was interrupted.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

QString NameOf(int number)
{
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return QString::number(number);
    }
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop) : m_stop(std::move(stop))
{
    if (writeEnd != -1)
        throw std::logic_error("Only one StopSignals at a time.");
    // Non-blocking, so that a handler never waits for a full socket: one byte that is already there is enough.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_sockets) != 0)
        throw std::runtime_error(std::string("No socket for the stop signals: ") + std::strerror(errno));
    writeEnd = m_sockets[1];
    m_notifier = new QSocketNotifier(m_sockets[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::Read);

    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t k = 0; k < std::size(Signals); ++k) {
        // A signal that the starter has told the program to ignore, as nohup does with SIGHUP, stays ignored.
        ::sigaction(Signals[k], nullptr, &m_previous[k]);
        if (m_previous[k].sa_handler != SIG_IGN)
            ::sigaction(Signals[k], &action, nullptr);
    }
}

StopSignals::~StopSignals()
{
    for (size_t k = 0; k < std::size(Signals); ++k)
        ::sigaction(Signals[k], &m_previous[k], nullptr);
    writeEnd = -1;
    delete m_notifier;
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

void StopSignals::Read()
{
    unsigned char numbers[16];
    for (ssize_t count; (count = ::read(m_sockets[0], numbers, sizeof numbers)) > 0;)
        for (ssize_t k = 0; k < count; ++k) {
            Log::LogInfo("Ending on " + NameOf(numbers[k]));
            const bool first = m_received == 0;
            if (first)
                m_received = numbers[k];
            // A closed terminal sends SIGHUP twice, from the kernel and from the shell, and a log-out may follow
            // SIGTERM with SIGHUP: only Ctrl+C pressed again asks to end at once.
            if (first || numbers[k] == SIGINT)
                m_stop();
        }
}

void StopSignals::EndBy(int number)
{
    std::signal(number, SIG_DFL);
    std::raise(number);
    std::_Exit(128 + number);
}

} // namespace korvane
