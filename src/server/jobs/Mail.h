#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::server {

/// A plain-text e-mail.
struct Mail
{
    std::string sender;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::vector<std::string> bcc;
    std::string subject;
    std::string text;

    /// The message as it is sent or stored in an .eml file. No field can add a header to it.
    std::string Message() const;
};

/// A company's mail server.
struct SmtpAccount
{
    std::string server;
    std::int64_t port = 0;
    bool encrypted = false;
    std::string user;
    std::string password;
};

/// The bare addresses of a list such as "Anna <a@x.de>; b@x.de". Refuses anything that is no address.
std::vector<std::string> MailAddresses(std::string_view list);

/// Throws a Refusal with the reason when the server does not take the mail.
void SendMail(const Mail& mail, const SmtpAccount& account);

} // namespace korvane::server
