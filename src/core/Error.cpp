/*
 * Pairs messages for the user with technical causes, and sends failures to the log and to a
 * replaceable sink.
 */
#include "core/Error.h"

#include "core/Log.h"

#include <utility>

namespace korvane {
namespace {

ErrorSink errorSink;

} // namespace

void ThrowWithCause(const QString& message, const QString& cause)
{
    // throw_with_nested takes up the exception being handled, so the cause must first be thrown
    // and caught. What leaves here can still be caught as Error.
    try {
        throw std::runtime_error(cause.toStdString());
    } catch (const std::runtime_error&) {
        std::throw_with_nested(Error(message));
    }
}

std::exception_ptr ErrorWithCause(const QString& message, const QString& cause)
{
    try {
        ThrowWithCause(message, cause);
    } catch (const Error&) {
        return std::current_exception();
    }
}

QString MessageOf(const std::exception& error)
{
    if (dynamic_cast<const Error*>(&error))
        return QString::fromUtf8(error.what());
    return "Ein unerwarteter Fehler ist aufgetreten. Die Einzelheiten stehen im Fehlerprotokoll.";
}

void ReportError(const std::exception& error, const QString& source)
{
    Log::LogError(error, source);
    // Without a sink the failure is only logged.
    if (errorSink)
        errorSink(MessageOf(error));
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(errorSink, std::move(sink));
}

} // namespace korvane
