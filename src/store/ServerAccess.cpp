#include "store/ServerAccess.h"

#include "core/Error.h"
#include "core/Lang.h"
#include "core/Log.h"
#include "protocol/Answers.h"
#include "protocol/StringZip.h"
#include "store/StorePrompts.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

namespace korvane {

namespace {

using namespace std::chrono_literals;

constexpr auto RetryPause = 1s;
constexpr std::chrono::milliseconds SilenceLimit = 100s;
constexpr int FailuresBeforeDialog = 7;
constexpr qsizetype LargeBody = 16 * 1024;

enum class HttpStatus { Ignored, MustBeSuccess };

int pendingRequests = 0;

/// One manager for all requests, since each has a thread of its own.
QNetworkAccessManager& Network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QNetworkRequest RequestTo(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(int(SilenceLimit.count()));
    // A kept connection that the server drops at the wrong moment would have a write sent twice.
    request.setRawHeader("Connection", "close");
    // The answer is packed already.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

ServerAnswer Decode(const QByteArray& body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    return {StringZip::DecompressString(text), text == answers::Refused};
}

Task<ServerAnswer> AnswerOf(QNetworkReply* reply, HttpStatus statusRule)
{
    const Deferred<> finished;
    QObject::connect(reply, &QNetworkReply::finished, reply, [finished] { finished.Resolve(); });
    co_await finished.Result();
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || !reply->isOpen())
        throw Error(reply->errorString());
    if (statusRule == HttpStatus::MustBeSuccess && status / 100 != 2)
        throw Error(QString("Der Server antwortet mit dem Status %1.").arg(status));

    const QByteArray body = reply->readAll();
    if (body.size() < LargeBody)
        co_return Decode(body);
    co_return co_await RunInBackground([body] { return Decode(body); });
}

Task<> EndApplication(QString reason)
{
    Log::LogError(reason);
    StorePrompts::Current().EndApplication(reason);
    co_await Deferred<>().Result();
}

Task<ServerAnswer> UnlessDatabaseIsGone(ServerAnswer answer)
{
    if (answer.Utf8 == answers::NoDatabase) {
        const QString text = Lang::GetString("NO_DATABASE_CONNECT");
        co_await StorePrompts::Current().ShowMessage("Unannehmlichkeit", text, {});
        co_await EndApplication(text);
    }
    co_return std::move(answer);
}

} // namespace

bool ServerAnswer::IsOk() const
{
    return Utf8 == answers::Ok;
}

bool ServerAnswer::IsRefusal() const
{
    return IsBareRefusal || Utf8 == answers::Refused;
}

Task<QString> ServerAccess::GetServerResponse(QString question)
{
    co_return (co_await Ask(question)).Text();
}

Task<QString> ServerAccess::GetServerResponseInternGet(QString question)
{
    ServerAnswer answer = co_await AnswerOf(Network().get(RequestTo(question)), HttpStatus::MustBeSuccess);
    co_return (co_await UnlessDatabaseIsGone(std::move(answer))).Text();
}

int ServerAccess::PendingRequests()
{
    return pendingRequests;
}

Task<ServerAnswer> ServerAccess::Ask(QString question)
{
    ++pendingRequests;
    const auto answered = qScopeGuard([] { --pendingRequests; });
    std::optional<ServerAnswer> answer;
    for (int attempt = 1; !answer; ++attempt) {
        QString failure;
        try {
            answer = co_await GetServerResponseIntern(question);
            continue;
        } catch (const std::exception& error) {
            failure = MessageOf(error);
        }
        co_await Delay(RetryPause);
        if (attempt % FailuresBeforeDialog == 0)
            co_await ErrorDialog(failure);
    }
    co_return co_await UnlessDatabaseIsGone(std::move(*answer));
}

Task<ServerAnswer> ServerAccess::GetServerResponseIntern(QString question)
{
    QNetworkRequest request = RequestTo(RemoteServerUri);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain; charset=utf-8");
    return AnswerOf(Network().post(request, question.toUtf8()), HttpStatus::Ignored);
}

Task<> ServerAccess::ErrorDialog(QString failure)
{
    if (std::exchange(IsErrorDialogOpen, true))
        co_return;
    const QString text = Lang::GetString("connection_lost") + '\n' + RemoteServerUri;
    if (!co_await StorePrompts::Current().ConnectionLost(text, failure))
        co_await EndApplication(text + '\n' + failure);
}

} // namespace korvane
