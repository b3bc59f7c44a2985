/*
 * Runs the application server inside the test process and lets tests watch and disturb its
 * traffic. Intercept, called on the server's threads, records a request, combines the troubles
 * that match it, gets the answer and may then wait before handing it back. The test thread adds
 * troubles and reads the record under the same mutex, and Release wakes the waiting requests
 * through the condition variable. The port and data directory outlive a single server, so Stop
 * followed by Start continues where it left off.
 */
#include "support/TestServer.h"

#include "server/ApplicationServer.h"
#include "server/Request.h"
#include "server/jobs/MailQueue.h"

#include <filesystem>

namespace korvane {

bool SeenRequest::IsWrite() const
{
    return word == u"INSERT" || word == u"UPDATE" || word == u"DELETE" || word == u"BULKUPDATE";
}

RequestMatch Command(QString word, QString table)
{
    return [=](const SeenRequest& seen) { return seen.word == word && (table.isEmpty() || seen.table == table); };
}

RequestMatch AnyWrite()
{
    return &SeenRequest::IsWrite;
}

// The counter lives in the returned matcher and moves on only with a match. With n = 2 the first
// match leaves 1, the second reaches 0 and is picked, and the third goes to -1 and is not. Copies
// of the matcher count separately.
RequestMatch Nth(int n, RequestMatch match)
{
    return [n, match = std::move(match)](const SeenRequest& seen) mutable { return match(seen) && --n == 0; };
}

RequestMatch AfterWrites(int n)
{
    return [n](const SeenRequest& seen) mutable {
        if (n == 0)
            return true;
        // The write that brings n to 0 is itself not picked. With n = 1 the first write still runs
        // undisturbed, and trouble begins with the request after it, whether read or write.
        n -= seen.IsWrite() ? 1 : 0;
        return false;
    };
}

TestServer::TestServer()
{
    Start();
}

TestServer::~TestServer()
{
    Stop();
}

QString TestServer::Url() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

void TestServer::Stop()
{
    // Requests waiting in Intercept are let go first, since otherwise a held one would still be
    // waiting for a release while its server is torn down.
    Release();
    m_server.reset();
}

void TestServer::ServeCopyOf(const QString& directory)
{
    namespace fs = std::filesystem;
    Stop();
    const fs::path live = m_directory.path().toStdString();
    // Only the entries go. The directory itself stays, because m_directory owns it and Path hands
    // out paths below it.
    for (const fs::directory_entry& entry : fs::directory_iterator(live))
        fs::remove_all(entry);
    fs::copy(directory.toStdString(), live, fs::copy_options::recursive);
    Start();
}

void TestServer::Start()
{
    // Call Stop before starting again: make_unique builds the new server before the assignment
    // destroys the old one, which would still have the port.
    m_server = std::make_unique<server::ApplicationServer>(
        server::ServerOptions{.dataDirectory = m_directory.path().toStdString(),
                              .port = m_port,
                              .durable = false,
                              .sendsMail = false,
                              .intercept = std::bind_front(&TestServer::Intercept, this)});
    // The first start passes port 0 and learns here which one it got. Later starts pass that
    // number again, so a Url handed out earlier stays valid.
    m_port = m_server->Port();
}

QList<SeenRequest> TestServer::Requests(const RequestMatch& match) const
{
    const std::scoped_lock lock(m_mutex);
    QList<SeenRequest> picked;
    for (const SeenRequest& seen : m_requests) {
        // The matcher runs under the lock, here as in Intercept, so it must not call a method of
        // this class that locks. A counting matcher moves on with each request it is shown.
        if (!match || match(seen))
            picked.append(seen);
    }
    return picked;
}

void TestServer::ClearRequests()
{
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

void TestServer::AnswerWith(RequestMatch match, const QString& answer)
{
    Add({.match = std::move(match), .answer = answer.toStdString()});
}

void TestServer::Delay(RequestMatch match, std::chrono::milliseconds delay)
{
    Add({.match = std::move(match), .delay = delay});
}

void TestServer::Hold(RequestMatch match)
{
    Add({.match = std::move(match), .holds = true});
}

void TestServer::Stall(RequestMatch match)
{
    Add({.match = std::move(match), .holds = true, .runs = false});
}

int TestServer::HeldCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_heldCount;
}

void TestServer::Release()
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_troubles, [](const Trouble& trouble) { return trouble.holds; });
    m_heldCount = 0;
    // Each waiting request compares this count with the value it saw on arrival. Unlike a flag, it
    // needs no resetting before the next Hold.
    ++m_releaseCount;
    m_released.notify_all();
}

void TestServer::Behave()
{
    Release();
    // Release takes the mutex itself, so it has to be finished before the lock here.
    const std::scoped_lock lock(m_mutex);
    m_troubles.clear();
}

QList<QStringList> TestServer::Sql(const QString& statement)
{
    // Needs a running server, as m_server is null between Stop and Start.
    server::Backend& backend = m_server->Data();
    return backend.Transact([&] {
        QList<QStringList> result;
        for (server::Rows rows = backend.database.Query(statement.toStdString()); rows.Next();) {
            QStringList& row = result.emplace_back();
            for (int column = 0; column < rows.ColumnCount(); ++column)
                row.append(QString::fromStdString(rows.Text(column)));
        }
        backend.catalogue.Forget();
        return result;
    });
}

QString TestServer::Value(const QString& query)
{
    // value() gives an empty default for a missing index, so a result without rows ends as an
    // empty string.
    return Sql(query).value(0).value(0);
}

void TestServer::DeliverMail()
{
    while (server::MailQueue::DeliverNext(m_server->Data())) {
    }
}

void TestServer::Add(Trouble trouble)
{
    const std::scoped_lock lock(m_mutex);
    m_troubles.push_back(std::move(trouble));
}

std::string TestServer::Intercept(const server::Request& request, const std::function<std::string()>& execute)
{
    std::unique_lock lock(m_mutex);
    m_requests.append({QString::fromStdString(request.Word()), QString::fromStdString(request.Subject()),
                       QString::fromStdString(request.Xml())});
    Trouble due;
    // Every matching trouble adds its part: the last answer wins, delays add up, and one is enough
    // to hold the request or keep it from running. The loop has no early exit, so counting
    // matchers see each request.
    for (const Trouble& trouble : m_troubles) {
        if (trouble.match(m_requests.constLast())) {
            due.answer = trouble.answer ? trouble.answer : due.answer;
            due.delay += trouble.delay;
            due.holds |= trouble.holds;
            due.runs &= trouble.runs;
        }
    }
    // The count is taken before the request runs, so a Release during execute() already counts and
    // the request is not held afterwards.
    const auto released = [this, before = m_releaseCount] { return m_releaseCount != before; };
    // Running without the lock lets other requests in, and lets the test thread go on using this
    // class.
    lock.unlock();

    std::string answer = due.answer ? *due.answer : due.runs ? execute() : "NOK";

    lock.lock();
    if (due.holds && !released()) {
        // Counted only after execution, so a HeldCount of 1 under Hold means that the request has
        // done its work and just its answer is outstanding.
        ++m_heldCount;
        m_released.wait(lock, released);
    }
    // A release cuts the delay short. After a hold the condition is already met, so the delay is
    // not added on top.
    if (due.delay.count() > 0)
        m_released.wait_for(lock, due.delay, released);
    return answer;
}

} // namespace korvane
