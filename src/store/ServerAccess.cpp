#include "store/ServerAccess.h"

#include "core/Error.h"
#include "core/Lang.h"
#include "core/Log.h"
#include "protocol/Answers.h"
#include "protocol/StringZip.h"
#include "store/StorePrompts.h"
#include "store/wire/HttpClient.h"

#include <QCoreApplication>
#include <QTimer>

#include <set>

namespace korvane {

namespace {

using namespace std::chrono_literals;

constexpr auto RetryPause = 1s;
constexpr std::chrono::milliseconds SilenceLimit = 100s;
constexpr int FailuresBeforeDialog = 7;
constexpr qsizetype LargeBody = 16 * 1024;

enum class HttpStatus { Ignored, MustBeSuccess };

int pendingRequests = 0;

/// How long a request waits before the user is told that the server has not answered yet.
constexpr auto SilenceNotice = 4s;

using Clock = std::chrono::steady_clock;

/// When the requests that wait for their answers were sent.
std::multiset<Clock::time_point>& Waiting()
{
    static std::multiset<Clock::time_point> sent;
    return sent;
}

/// Tells the user whether, and since when, the server has kept a request waiting: every second while one waits
/// long, and once more when the last long wait has ended.
void CheckSilence()
{
    static bool told = false;
    static QTimer* watch = nullptr;
    if (!watch) {
        watch = new QTimer(QCoreApplication::instance());
        QObject::connect(watch, &QTimer::timeout, CheckSilence);
    }
    const Clock::duration waited = Waiting().empty() ? Clock::duration() : Clock::now() - *Waiting().begin();
    const bool waitsLong = !Waiting().empty() && waited >= ScaledDelay(SilenceNotice);
    if (waitsLong || told) {
        const auto seconds = std::max(std::chrono::duration_cast<std::chrono::seconds>(waited), 1s);
        StorePrompts::Current().ServerSilent(waitsLong ? seconds : 0s, ServerAccess::RemoteServerUri);
    }
    told = waitsLong;
    if (Waiting().empty())
        watch->stop();
    else if (!watch->isActive())
        watch->start(std::max<std::chrono::milliseconds>(ScaledDelay(1s), 20ms));
}

/// A request that waits for its answer, from its first attempt to its answer.
class Awaited
{
public:
    Awaited() : m_sent(Waiting().insert(Clock::now()))
    {
        ++pendingRequests;
        CheckSilence();
    }
    ~Awaited()
    {
        --pendingRequests;
        Waiting().erase(m_sent);
        CheckSilence();
    }
    Awaited(const Awaited&) = delete;
    Awaited& operator=(const Awaited&) = delete;

private:
    std::multiset<Clock::time_point>::iterator m_sent;
};

ServerAnswer Decode(const QByteArray& body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    return {StringZip::DecompressString(text), text == answers::Refused};
}

Task<ServerAnswer> AnswerOf(wire::HttpReply reply, HttpStatus statusRule)
{
    if (statusRule == HttpStatus::MustBeSuccess && reply.status / 100 != 2)
        throw Error(QString("Der Server antwortet mit dem Status %1.").arg(reply.status));
    if (reply.body.size() < LargeBody)
        co_return Decode(reply.body);
    co_return co_await RunInBackground([body = std::move(reply.body)] { return Decode(body); },
                                       BackgroundThread::Reader);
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
    co_return (co_await Ask(question.toUtf8())).Text();
}

Task<QString> ServerAccess::GetServerResponseInternGet(QString question)
{
    wire::HttpReply reply = co_await wire::HttpClient::Exchange("GET", question, {}, {}, SilenceLimit);
    ServerAnswer answer = co_await AnswerOf(std::move(reply), HttpStatus::MustBeSuccess);
    co_return (co_await UnlessDatabaseIsGone(std::move(answer))).Text();
}

int ServerAccess::PendingRequests()
{
    return pendingRequests;
}

Task<ServerAnswer> ServerAccess::Ask(QByteArray question)
{
    const Awaited awaited;
    std::optional<ServerAnswer> answer;
    for (int attempt = 1; !answer; ++attempt) {
        QString failure;
        try {
            answer = co_await Post(question);
            continue;
        } catch (const std::exception& error) {
            failure = MessageOf(error);
            // Once for each time the user is told, with the words of the connection that the message leaves out.
            if (attempt % FailuresBeforeDialog == 0)
                Log::LogError(error, "ServerAccess", "Ask");
        }
        co_await Delay(RetryPause);
        if (attempt % FailuresBeforeDialog == 0)
            co_await ErrorDialog(failure);
    }
    co_return co_await UnlessDatabaseIsGone(std::move(*answer));
}

Task<ServerAnswer> ServerAccess::GetServerResponseIntern(QString question)
{
    const Awaited awaited;
    co_return co_await Post(question.toUtf8());
}

Task<ServerAnswer> ServerAccess::Post(QByteArray question)
{
    wire::HttpReply reply = co_await wire::HttpClient::Exchange("POST", RemoteServerUri, "text/plain; charset=utf-8",
                                                                std::move(question), SilenceLimit);
    co_return co_await AnswerOf(std::move(reply), HttpStatus::Ignored);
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
