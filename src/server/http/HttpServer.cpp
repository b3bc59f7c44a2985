#include "server/http/HttpServer.h"

#include <future>

namespace korvane::server {
namespace {

constexpr time_t stalledPeerSeconds = 60;
constexpr std::size_t largestBody = std::size_t{1} << 30;
/// Larger writes go out at once.
constexpr std::size_t collectedWrite = 32 * 1024;

void Enable(socket_t socket, int option)
{
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, option, &on, sizeof on);
}

class ThreadPerConnection : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> connection) override
    {
        std::erase_if(m_running, [](const std::future<void>& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_running.push_back(std::async(std::launch::async, std::move(connection)));
    }

    void shutdown() override { m_running.clear(); }

private:
    std::list<std::future<void>> m_running;
};

/// A blocking socket with a read buffer: the library reads headers byte by byte.
class SocketStream : public httplib::Stream
{
public:
    explicit SocketStream(socket_t socket) : m_socket(socket) {}

    /// Sleeps until the next request begins; false when the connection has ended.
    bool AwaitRequest()
    {
        while (m_unread.empty() && Fill() < 0) {
            if (errno != EAGAIN)
                return false;
        }
        return !m_unread.empty();
    }

    ssize_t read(char* target, size_t size) override
    {
        if (m_unread.empty() && Fill() < 0)
            return -1;
        const std::size_t count = m_unread.copy(target, size);
        m_unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    /// Collects the head of an answer, so that head and body leave in one segment.
    ssize_t write(const char* source, size_t size) override
    {
        if (m_unsent.size() + size <= collectedWrite) {
            m_unsent.append(source, size);
            return static_cast<ssize_t>(size);
        }
        if (!Flush())
            return -1;
        return SendAll(source, size) ? static_cast<ssize_t>(size) : -1;
    }

    bool Flush()
    {
        const bool sent = SendAll(m_unsent.data(), m_unsent.size());
        m_unsent.clear();
        return sent;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

private:
    bool SendAll(const char* source, size_t size)
    {
        while (size > 0) {
            const ssize_t sent = TEMP_FAILURE_RETRY(::send(m_socket, source, size, MSG_NOSIGNAL));
            if (sent <= 0)
                return false;
            source += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    ssize_t Fill()
    {
        const ssize_t count = TEMP_FAILURE_RETRY(::recv(m_socket, m_buffer.data(), m_buffer.size(), 0));
        if (count > 0)
            m_unread = {m_buffer.data(), static_cast<std::size_t>(count)};
        return count;
    }

    socket_t m_socket;
    std::array<char, 32 * 1024> m_buffer;
    std::string_view m_unread;
    std::string m_unsent;
};

} // namespace

HttpServer::HttpServer()
{
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_read_timeout(stalledPeerSeconds);
    set_write_timeout(stalledPeerSeconds);
    set_payload_max_length(largestBody);
    // The library's SO_REUSEPORT would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) { Enable(socket, SO_REUSEADDR); });
}

int HttpServer::Bind(const std::string& address, int port)
{
    const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + address + ':' + std::to_string(port));
    // With the library's backlog of five, a burst of connections waits a second for its retry.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void HttpServer::Stop()
{
    const std::scoped_lock lock(m_mutex);
    m_stopping = true;
    stop();
    for (const socket_t socket : m_connections)
        ::shutdown(socket, SHUT_RD);
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    std::unique_lock lock(m_mutex);
    m_connections.insert(socket);
    lock.unlock();
    Serve(socket);
    lock.lock();
    m_connections.erase(socket);
    ::shutdown(socket, SHUT_RDWR);
    return ::close(socket) == 0;
}

void HttpServer::Serve(socket_t socket)
{
    Enable(socket, SO_KEEPALIVE);
    SocketStream stream(socket);
    while (!m_stopping && stream.AwaitRequest()) {
        // The library leaves the body of a faulty request unread. A web page could hide a request in it that has no
        // Origin header, so the connection ends there.
        bool mayGoOn = false;
        const auto inspect = [&](httplib::Request& request) {
            mayGoOn = !request.has_header("Origin");
            request.headers.erase("Accept-Encoding"); // Answers are compressed already.
        };
        bool closed = false;
        const bool answered = process_request(stream, false, closed, inspect);
        if (!stream.Flush() || !answered || closed || !mayGoOn)
            return;
    }
}

} // namespace korvane::server
