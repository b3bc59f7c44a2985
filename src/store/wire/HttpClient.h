#pragma once

#include "core/Task.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace korvane::wire {

/// What came back for one request.
struct HttpReply
{
    int status = 0;
    QByteArray body;
};

/// HTTP/1.1 on the thread that asks, over connections that are kept for the next request: a request costs one write
/// and one read instead of a connection and a thread hop. Unlike Qt's network access it never sends a request a
/// second time by itself, since the server may have carried out a write whose answer was lost; a connection that the
/// server has closed meanwhile is noticed before it is used. http and https addresses are understood.
class HttpClient
{
public:
    /// `url` goes to the server as it stands, its query not normalised. Throws Error when no whole answer came, or
    /// when nothing was heard for `silenceLimit`.
    static Task<HttpReply> Exchange(QByteArray method, QString url, QByteArray contentType, QByteArray body,
                                    std::chrono::milliseconds silenceLimit);

    /// Connections kept open to one server at most; further requests wait for one of them. Writes sent side by side
    /// keep the server busy only while it has the next one in hand when it finishes one, and those that wait there
    /// together share a commit: a plan's save was quicker with 32 than with 16, and no quicker with 64.
    static constexpr int ConnectionsPerServer = 32;
};

} // namespace korvane::wire
