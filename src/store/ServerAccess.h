#pragma once

#include "core/Task.h"

#include <QString>

#include <string>

namespace korvane {

/// A decoded answer.
struct ServerAnswer
{
    std::string Utf8;
    /// The body was the unencoded "NOK", whose text is empty.
    bool IsBareRefusal = false;

    QString Text() const { return QString::fromStdString(Utf8); }
    bool IsOk() const;
    /// "NOK", encoded or bare.
    bool IsRefusal() const;
};

/// The only road to the application server. A failed attempt is repeated every second, so callers never see a
/// transport error: they get an answer, or the application ends.
class ServerAccess
{
public:
    static inline QString RemoteServerUri;
    /// The connection-error dialog is shown once in a run; this is never reset.
    static inline bool IsErrorDialogOpen = false;

    /// Sends a request builder to the current server.
    template <class Builder>
    static Task<ServerAnswer> Send(Builder request)
    {
        request.RemoteUri = RemoteServerUri;
        return Ask(request.GetRequestBytes());
    }

    static Task<QString> GetServerResponse(QString question);
    /// A single POST attempt. Throws Error when it fails.
    static Task<ServerAnswer> GetServerResponseIntern(QString question);
    /// A single GET attempt whose URL is the request string. Throws Error when it fails.
    static Task<QString> GetServerResponseInternGet(QString question);

    /// How many requests have not been answered yet.
    static int PendingRequests();

private:
    static Task<ServerAnswer> Ask(QByteArray question);
    static Task<ServerAnswer> Post(QByteArray question);
    static Task<> ErrorDialog(QString failure);
};

} // namespace korvane
