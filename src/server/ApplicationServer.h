#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace korvane::server {

class Backend;
class HttpListener;
class MailQueue;
class Request;

struct ServerOptions
{
    std::filesystem::path dataDirectory;
    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    int port = 8080;
    /// Whether the database waits for the disk.
    bool durable = true;
    /// Whether a thread works off the mail queue.
    bool sendsMail = true;
    /// When set, answers each request in the server's place, on the connection's thread. It may call `execute`.
    std::function<std::string(const Request& request, const std::function<std::string()>& execute)> intercept = {};
};

/// The application server. It serves from construction, which throws when the directory or port cannot be had, to
/// destruction, which lets running requests finish.
class ApplicationServer
{
public:
    explicit ApplicationServer(ServerOptions options);
    ~ApplicationServer();

    int Port() const;
    Backend& Data() { return *m_backend; }

private:
    std::string Answer(std::string_view requestString, bool isGet);

    ServerOptions m_options;
    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<MailQueue> m_mailQueue;
    std::unique_ptr<HttpListener> m_listener;
};

} // namespace korvane::server
