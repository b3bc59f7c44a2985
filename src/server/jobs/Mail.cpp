/*
 * Turns a mail into message text and hands it to an SMTP server through libcurl. MailAddresses
 * reduces typed lists to bare addresses, Message writes the headers and the encoded body, and
 * SendMail uploads that text while ReadMessage feeds it to the transfer piece by piece. A bad
 * address, a bad host name and a failed transfer each end in a Refusal.
 */
#include "server/jobs/Mail.h"

#include "core/LocalTime.h"
#include "server/Refusal.h"
#include "server/Text.h"

#include <QDateTime>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>

namespace korvane::server {
namespace {

constexpr std::int64_t implicitTlsPort = 465;
constexpr std::int64_t submissionPort = 587;
constexpr std::int64_t plainPort = 25;
constexpr long timeoutSeconds = 30;

/// Encoded words of whole characters, short enough for a header line.
std::string EncodedSubject(const std::string& subject)
{
    // 36 bytes become 48 base64 characters, or 60 with the 12 of the frame. A word grows by up to
    // 3 bytes to finish a UTF-8 character, which makes 64, still below the 75 that an encoded word
    // may have.
    constexpr std::size_t bytesPerWord = 36;
    const std::string line = Joined(Split(subject, "\r\n"), " ");
    const auto continuesCharacter = [&](std::size_t i) { return i < line.size() && (line[i] & 0xC0) == 0x80; };
    std::vector<std::string> words;
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        for (end = start + bytesPerWord; continuesCharacter(end);)
            ++end;
        words.push_back("=?UTF-8?B?" + ToBase64(line.substr(start, end - start)) + "?=");
    }
    // The space after the break marks the line as a continuation of the header; readers drop it
    // between encoded words.
    return Joined(words, "\r\n ");
}

std::string EncodedBody(const std::string& text)
{
    constexpr std::size_t lineLength = 76;
    // The pair has to come first, or it would be replaced as two breaks.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const std::string encoded = ToBase64(QString::fromStdString(text).replace(lineBreak, "\r\n").toStdString());
    std::string body;
    for (std::size_t start = 0; start < encoded.size(); start += lineLength)
        body += encoded.substr(start, lineLength) + "\r\n";
    return body;
}

std::string Url(const SmtpAccount& account)
{
    static const QRegularExpression hostName(R"(\A[\w.-]+\z)");
    const std::string host(Trimmed(account.server));
    if (!hostName.match(QString::fromStdString(host)).hasMatch())
        throw Refusal("Der Name des SMTP-Servers ist ungültig.");
    // Without a port, 587 or 25 is taken. Only 465 speaks TLS from the start; on other ports an
    // encrypted account switches to it after connecting, which CURLUSESSL_ALL in SendMail demands.
    const std::int64_t port = account.port > 0 ? account.port : account.encrypted ? submissionPort : plainPort;
    return (port == implicitTlsPort ? "smtps://" : "smtp://") + host + ':' + std::to_string(port);
}

std::size_t ReadMessage(char* target, std::size_t size, std::size_t count, void* source)
{
    // The view is the position in the message: what was copied is cut off its front, and the 0
    // returned once it is empty ends the upload.
    std::string_view& unsent = *static_cast<std::string_view*>(source);
    const std::size_t copied = unsent.copy(target, size * count);
    unsent.remove_prefix(copied);
    return copied;
}

} // namespace

// Addresses go in as they are, so they must come from MailAddresses, which lets no white space
// into them. The bcc addresses are left out and reach the server only as recipients in SendMail.
std::string Mail::Message() const
{
    const LocalTime now = LocalTime::Now();
    const QDateTime sent(now.ToQDate(), now.ToQTime());
    std::string message = "Date: " + sent.toString(Qt::RFC2822Date).toStdString() + "\r\n";
    message += "From: " + sender + "\r\nTo: " + Joined(to, ", ") + "\r\n";
    if (!cc.empty())
        message += "Cc: " + Joined(cc, ", ") + "\r\n";
    return message + "Subject: " + EncodedSubject(subject) +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n" +
           EncodedBody(text);
}

std::vector<std::string> MailAddresses(std::string_view list)
{
    static const QRegularExpression pattern(R"(\A(?|[^<>]*<([^\s<>@]+@[^\s<>@]+)>|([^\s<>@]+@[^\s<>@]+))\z)");
    std::vector<std::string> addresses;
    for (const std::string& entry : Split(list, ";,")) {
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(entry));
        if (!match.hasMatch())
            throw Refusal("Eine E-Mail-Adresse ist ungültig.");
        addresses.push_back(match.captured(1).toStdString());
    }
    return addresses;
}

void SendMail(const Mail& mail, const SmtpAccount& account)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(nullptr, curl_slist_free_all);
    for (const auto* addresses : {&mail.to, &mail.cc, &mail.bcc}) {
        // Appending returns the head of the same list, so the old pointer is released first; reset
        // would otherwise free the list it is being given.
        for (const std::string& address : *addresses)
            recipients.reset(curl_slist_append(recipients.release(), address.c_str()));
    }
    const std::string message = mail.Message();
    // libcurl copies the string options, but neither this view nor the recipient list, so both
    // must live until the transfer is done.
    std::string_view unsent = message;

    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, Url(account).c_str());
    // An empty string, unlike no setting at all, also keeps libcurl from taking a proxy out of the
    // environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(account.encrypted ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!account.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.sender.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        throw Refusal(std::string("Der Versand ist fehlgeschlagen: ") + curl_easy_strerror(result));
}

} // namespace korvane::server
