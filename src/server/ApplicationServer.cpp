/*
 * Joins the listener, the backend and the mail queue into one running server. Each request string
 * the listener receives goes to Answer, which decodes it, runs it on the backend and returns the
 * answer text.
 */
#include "server/ApplicationServer.h"

#include "server/Commands.h"
#include "server/Refusal.h"
#include "server/ServerLog.h"
#include "server/http/HttpListener.h"
#include "server/jobs/MailQueue.h"

#include <unistd.h>

namespace korvane::server {

ApplicationServer::ApplicationServer(ServerOptions options)
    : m_options(std::move(options)), m_backend(std::make_unique<Backend>(m_options.dataDirectory, m_options.durable))
{
    // Comes after the backend, which the callback uses as soon as a request arrives.
    m_listener = std::make_unique<HttpListener>(
        m_options.address, m_options.port,
        [this](std::string_view requestString, bool isGet) { return Answer(requestString, isGet); });
    // Asks the listener for the port, since with port 0 the options still say 0.
    m_backend->lock.Describe("process " + std::to_string(::getpid()) + ", http://" + m_options.address + ':' +
                             std::to_string(Port()) + '/');
    if (m_options.sendsMail)
        m_mailQueue = std::make_unique<MailQueue>(*m_backend);
}

// Defined here because unique_ptr needs the complete types to delete them. Members go in reverse
// order: the listener, then the mail queue, then the backend that both use.
ApplicationServer::~ApplicationServer() = default;

int ApplicationServer::Port() const
{
    return m_listener->Port();
}

std::string ApplicationServer::Answer(std::string_view requestString, bool isGet)
{
    try {
        const Request request(requestString);
        // Any web page can make a browser send a GET, and without an Origin header.
        if (isGet && request.Word() != "CHECK_FOR_NEW_VERSION")
            throw Refusal("only the version check may come by GET");
        // Holds the request by reference, so an interceptor may call it only until Answer returns.
        const auto execute = [&] { return Execute(*m_backend, request); };
        return m_options.intercept ? m_options.intercept(request, execute) : execute();
    } catch (const std::exception& error) {
        LogLine(std::string("refused a request: ") + error.what());
        return "NOK";
    }
}

} // namespace korvane::server
