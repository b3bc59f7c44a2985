#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

namespace korvane {

/// A failure whose German message is fit to be shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Throws the German message as an Error whose inner error carries `cause`: what a library or the system said of the
/// failure, in its own words. The error log keeps both; the user is shown the message alone.
[[noreturn]] void ThrowWithCause(const QString& message, const QString& cause);
/// The same, to be handed on rather than thrown.
std::exception_ptr ErrorWithCause(const QString& message, const QString& cause);

/// The text for the user: an Error's own message, and for any other failure, whose words come from a library or the
/// system, a general German sentence, the words going to the error log with the rest.
QString MessageOf(const std::exception& error);

/// Writes a failure to the error log and tells the user. `source` names the function that met it.
void ReportError(const std::exception& error, const QString& source);

/// Sets how the user is told. Returns the way that held before.
using ErrorSink = std::function<void(const QString& message)>;
ErrorSink SetErrorSink(ErrorSink sink);

} // namespace korvane
