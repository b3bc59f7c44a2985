#pragma once

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace korvane {

namespace server {
class ApplicationServer;
class Request;
} // namespace server

/// A request as the server received it.
struct SeenRequest
{
    QString word;
    /// The table, or the path or view of a file command.
    QString table;
    QString xml;

    /// INSERT, UPDATE, DELETE or BULKUPDATE.
    bool IsWrite() const;
};

/// Picks requests. It is called on the server's threads.
using RequestMatch = std::function<bool(const SeenRequest&)>;

/// Requests with this command word, and for this table unless that is empty.
RequestMatch Command(QString word, QString table = {});
RequestMatch AnyWrite();
/// Only the n-th of the requests that `match` picks from now on, counted from 1.
RequestMatch Nth(int n, RequestMatch match);
/// Every request once `n` writes have come in, counted from now on.
RequestMatch AfterWrites(int n);

/// The real application server in this process, on a free loopback port and a temporary directory that has all tables.
/// It records every request and makes trouble on demand.
class TestServer
{
public:
    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:<port>/"
    QString Url() const;
    /// A path in the data directory, such as "files/help/Kunden.pdf".
    QString Path(const QString& relative = {}) const { return m_directory.filePath(relative); }

    /// Connections are refused until Start, which serves the same data on the same port.
    void Stop();
    void Start();
    /// Serves a copy of a filled data directory, such as one that korvane-demo has filled, in place of its own data.
    void ServeCopyOf(const QString& directory);

    /// The requests so far, in the order of their arrival.
    QList<SeenRequest> Requests(const RequestMatch& match = {}) const;
    void ClearRequests();

    /// Answers the picked requests with this text and does not run them.
    void AnswerWith(RequestMatch match, const QString& answer);
    void Refuse(RequestMatch match) { AnswerWith(std::move(match), QStringLiteral("NOK")); }
    /// Runs the picked requests, and answers them late.
    void Delay(RequestMatch match, std::chrono::milliseconds delay);
    /// Runs the picked requests, but keeps their answers until Release.
    void Hold(RequestMatch match);
    /// Neither runs the picked requests nor answers them before Release: a server that has stopped working.
    void Stall(RequestMatch match);
    /// How many requests are held or stalled now.
    int HeldCount() const;
    /// Sends the held and delayed answers, and holds no more.
    void Release();
    /// Ends all trouble.
    void Behave();

    /// Runs one statement on the server's database, behind the client's back.
    QList<QStringList> Sql(const QString& statement);
    /// The first column of a query's first row; empty without one.
    QString Value(const QString& query);
    /// Works off the mail queue, which this server does not do by itself.
    void DeliverMail();

private:
    struct Trouble
    {
        RequestMatch match;
        std::optional<std::string> answer;
        std::chrono::milliseconds delay{};
        bool holds = false;
        bool runs = true;
    };

    void Add(Trouble trouble);
    std::string Intercept(const server::Request& request, const std::function<std::string()>& execute);

    QTemporaryDir m_directory;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QList<SeenRequest> m_requests;
    std::vector<Trouble> m_troubles;
    int m_heldCount = 0;
    int m_releaseCount = 0;

    std::unique_ptr<server::ApplicationServer> m_server;
};

} // namespace korvane
