/*
 * Puts an Answerer behind an HTTP server: a GET hands over its target, a POST its body, and the
 * answer goes back compressed. The constructor returns only once the loop runs on its own thread.
 */
#include "server/http/HttpListener.h"

#include "protocol/StringZip.h"
#include "server/ServerLog.h"
#include "server/http/HttpServer.h"

namespace korvane::server {
namespace {

constexpr int httpForbidden = 403;

void SetAnswer(httplib::Response& response, std::string_view answer)
{
    response.body = StringZip::CompressString(answer);
    response.set_header("Content-Type", "text/plain; charset=utf-8");
}

} // namespace

HttpListener::HttpListener(const std::string& address, int port, Answerer answerer)
    : m_http(std::make_unique<HttpServer>())
{
    // Runs on the threads of the connections, several at once, so the answerer must bear
    // simultaneous calls.
    const auto serve = [answerer = std::move(answerer)](const httplib::Request& request, httplib::Response& response) {
        if (request.has_header("Origin")) {
            LogLine("refused a request from a web page");
            response.status = httpForbidden;
            return;
        }
        // The raw target, because form decoding would turn the "+" of Base64 into a blank.
        const bool isGet = request.method != "POST";
        SetAnswer(response, answerer(isGet ? request.target : request.body, isGet));
    };
    m_http->Get(".*", serve);
    m_http->Post(".*", serve);
    // The library calls this for any status from 400 up, so the 403 above gets its body here.
    m_http->set_error_handler([](const httplib::Request&, httplib::Response& response) { SetAnswer(response, "NOK"); });

    m_port = m_http->Bind(address, port);
    m_thread = std::jthread([this] { m_http->listen_after_bind(); });
    // The library ignores a stop that comes before its loop runs.
    while (!m_http->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener()
{
    // Must come before the members go: the destructor of m_thread waits for the loop to end.
    m_http->Stop();
}

} // namespace korvane::server
