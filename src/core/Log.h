#pragma once

#include <QString>

#include <exception>

namespace korvane {

/// The two text logs for support staff. A log that cannot be written never disturbs the caller: the entry goes to the
/// standard error stream instead.
class Log
{
public:
    static void LogInfo(const QString& message);
    static void LogError(const QString& message);
    /// An error thrown with std::throw_with_nested is logged together with its inner error.
    static void LogError(const std::exception& error, const QString& source, const QString& information = {});

    static QString MessageLogPath();
    static QString ErrorLogPath();
};

} // namespace korvane
