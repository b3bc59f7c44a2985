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

QString MessageOf(const std::exception& error);

/// Writes a failure to the error log and tells the user. `source` names the function that met it.
void ReportError(const std::exception& error, const QString& source);

/// Sets how the user is told. Returns the way that held before.
using ErrorSink = std::function<void(const QString& message)>;
ErrorSink SetErrorSink(ErrorSink sink);

} // namespace korvane
