/*
 * Takes queued mails from the database one at a time, sends each or files it in the outbox, and
 * writes the result back into its row. Work calls DeliverNext until nothing is waiting, then
 * sleeps for the poll interval. A failed delivery is stored as the mail's outcome, so only errors
 * around it, such as those of the database, reach Work.
 */
#include "server/jobs/MailQueue.h"

#include "server/Refusal.h"
#include "server/ServerLog.h"
#include "server/jobs/Mail.h"
#include "server/records/TableWriter.h"

#include <condition_variable>

namespace korvane::server {
namespace {

constexpr std::chrono::seconds pollInterval{3};
constexpr std::int64_t delivered = 1;
constexpr std::int64_t failed = -1;

struct QueuedMail
{
    std::int64_t id = 0;
    std::string recipients, subject, text, sender, cc, bcc;
    SmtpAccount account;
};

std::optional<QueuedMail> OldestQueued(Database& database)
{
    // A mail without a company, or whose company has SMTP switched off, gets an empty server name,
    // which sends Deliver to the outbox.
    Rows row = database.Query(
        "SELECT m.Id, Recepient, EmailSubject, EmailText, SmtpSender, SmtpCC, SmtpBCC, iif(UseSmtpMail, SmtpServer, "
        "''), "
        "SmtpPort, SmtpSslEnabled, SmtpUser, SmtpPassword FROM KorvaneEmailBatch AS m "
        "LEFT JOIN KorvaneCompany AS c ON c.Id = m.CompanyId WHERE coalesce(SuccessCode, 0) = 0 ORDER BY m.Id LIMIT 1");
    if (!row.Next())
        return std::nullopt;
    const SmtpAccount account{row.Text(7), row.Integer(8), row.Integer(9) != 0, row.Text(10), row.Text(11)};
    return QueuedMail{row.Integer(0), row.Text(1), row.Text(2), row.Text(3),
                      row.Text(4),    row.Text(5), row.Text(6), account};
}

/// Returns what became of the mail, in words for the user.
std::string Deliver(const QueuedMail& queued, const std::filesystem::path& outbox)
{
    const std::vector<std::string> senders = MailAddresses(queued.sender);
    const Mail mail{.sender = senders.empty() ? "korvane@localhost" : senders.front(),
                    .to = MailAddresses(queued.recipients),
                    .cc = MailAddresses(queued.cc),
                    .bcc = MailAddresses(queued.bcc),
                    .subject = queued.subject,
                    .text = queued.text};
    if (mail.to.empty())
        throw Refusal("Es ist kein Empfänger angegeben.");
    if (queued.account.server.empty()) {
        WriteFile(outbox / (std::to_string(queued.id) + ".eml"), mail.Message());
        return "Im Postausgang abgelegt, da kein SMTP-Server eingerichtet ist.";
    }
    SendMail(mail, queued.account);
    return "Gesendet.";
}

void Work(const std::stop_token& stop, Backend& backend)
{
    // Guards no data: the condition variable needs a lock, and serves only as a sleep that a stop
    // request cuts short.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any pause;
    while (!stop.stop_requested()) {
        try {
            // True after a failed mail as well, so a backlog is worked off without pauses.
            if (MailQueue::DeliverNext(backend))
                continue;
        } catch (const std::exception& error) {
            // An exception that left the thread function would end the whole process.
            LogLine(std::string("mail queue: ") + error.what());
        }
        pause.wait_for(lock, stop, pollInterval, [] { return false; });
    }
}

} // namespace

// Destroying the thread member requests a stop and joins, so it waits for a mail that is being
// sent. The backend must outlive this object.
MailQueue::MailQueue(Backend& backend) : m_thread(Work, std::ref(backend)) {}

bool MailQueue::DeliverNext(Backend& backend)
{
    // The row counts as queued until the second transaction, so calls must not overlap, or both
    // would take the same mail.
    const std::optional<QueuedMail> queued = backend.Transact([&] { return OldestQueued(backend.database); });
    if (!queued)
        return false;

    // Outside a transaction, so that a slow mail server holds up no client.
    std::vector<Assignment> outcome;
    try {
        outcome = {{"SuccessCode", delivered}, {"SuccessReason", Deliver(*queued, backend.directory / "outbox")}};
    } catch (const std::exception& error) {
        // With -1 the row no longer matches the query for queued mails, so it is not tried again.
        outcome = {{"SuccessCode", failed}, {"SuccessReason", error.what()}};
    }
    return backend.Transact([&] {
        TableWriter(backend, backend.catalogue.GetTable("KorvaneEmailBatch")).Update(queued->id, outcome);
        return true;
    });
}

} // namespace korvane::server
