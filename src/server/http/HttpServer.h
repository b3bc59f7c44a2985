#pragma once

#include <httplib.h>

#include <mutex>
#include <set>

namespace korvane::server {

/// The library's server with our own handling of connections. Its own would poll each idle connection, close it while
/// a client may be sending, let a few idle ones starve the rest, and take seconds to stop.
class HttpServer : public httplib::Server
{
public:
    HttpServer();

    /// Returns the port; throws when it cannot be had.
    int Bind(const std::string& address, int port);
    /// Stops listening and ends each connection after the request it is working on.
    void Stop();

private:
    bool process_and_close_socket(socket_t socket) override;
    void Serve(socket_t socket);

    std::mutex m_mutex;
    std::set<socket_t> m_connections;
    std::atomic<bool> m_stopping = false;
};

} // namespace korvane::server
