#include "core/Error.h"

#include "core/Log.h"

#include <utility>

namespace korvane {
namespace {

ErrorSink errorSink;

} // namespace

QString MessageOf(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what());
    return dynamic_cast<const Error*>(&error) ? text : "Ein unerwarteter Fehler ist aufgetreten: " + text;
}

void ReportError(const std::exception& error, const QString& source)
{
    Log::LogError(error, source);
    if (errorSink)
        errorSink(MessageOf(error));
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(errorSink, std::move(sink));
}

} // namespace korvane
