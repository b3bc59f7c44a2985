#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace korvane::server {

class HttpServer;

/// Takes request strings over HTTP and sends their answers, always encoded: a client would repeat its request for ever
/// on any other body.
class HttpListener
{
public:
    /// Called on the thread of the request's connection.
    using Answerer = std::function<std::string(std::string_view requestString, bool isGet)>;

    /// Throws when the port cannot be had; port 0 takes a free one.
    HttpListener(const std::string& address, int port, Answerer answerer);
    ~HttpListener();

    int Port() const { return m_port; }

private:
    std::unique_ptr<HttpServer> m_http;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace korvane::server
