/*
 * Appends stamped lines to two text files in the local data folder, one for messages and one for
 * errors. Messages go through a coroutine that repeats a failed write after a pause, so LogInfo
 * may return before its line is on disk. LogError makes a single attempt and returns when that is
 * over.
 */
#include "core/Log.h"

#include "core/Format.h"
#include "core/LocalFolders.h"
#include "core/Task.h"

#include <QFile>

#include <cxxabi.h>

namespace korvane {
namespace {

constexpr int InfoAttempts = 3;
constexpr std::chrono::milliseconds InfoRetryDelay(2000);

QString Stamp()
{
    return FormatTimeStamp(LocalTime::Now());
}

QString StampedLine(const QString& message)
{
    return Stamp() + " - " + Stamp() + " - " + message;
}

bool TryAppend(const QString& path, const QStringList& lines)
{
    const QByteArray entry = (lines.join("\r\n") + "\r\n").toUtf8();
    QFile file(path);
    // The flush belongs to the check: the write is buffered, so a failure may show up only here.
    return file.open(QIODevice::Append) && file.write(entry) == entry.size() && file.flush();
}

void Append(const QString& path, const QStringList& lines)
{
    if (!TryAppend(path, lines))
        qWarning().noquote() << lines.join(u'\n');
}

// Takes the message by value, since the caller's string may be gone while the coroutine waits.
Task<> AppendInfo(QString message)
{
    // The loop makes all tries but the last. With 3 attempts it writes at once and after 2 s, and
    // the Append below tries again after 4 s. Each try stamps the line anew.
    for (int attempt = 1; attempt < InfoAttempts; ++attempt) {
        if (TryAppend(Log::MessageLogPath(), {StampedLine(message)}))
            co_return;
        co_await Delay(InfoRetryDelay);
    }
    Append(Log::MessageLogPath(), {StampedLine(message)});
}

QString TypeName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    // The demangled name is allocated with malloc, hence std::free. It is null when demangling
    // fails, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : mangled);
}

QStringList InnerErrorLines(const std::exception& error, const QString& source, const QString& information)
{
    QStringList lines;
    try {
        // Does nothing when no inner error is attached, so the list stays empty.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        lines << "Source: " + source;
        if (!information.isEmpty())
            lines << "Info: " + information;
        lines << "Inner Exception Type: " + TypeName(inner) << "Inner Exception: " + QString::fromUtf8(inner.what())
              << "Inner Source: korvane";
    }
    return lines;
}

} // namespace

void Log::LogInfo(const QString& message)
{
    Detach(AppendInfo(message));
}

void Log::LogError(const QString& message)
{
    Append(ErrorLogPath(), {StampedLine(message)});
}

void Log::LogError(const std::exception& error, const QString& source, const QString& information)
{
    QStringList lines{"********** " + Stamp() + " ********** "};
    lines << InnerErrorLines(error, source, information) << "Exception Type: " + TypeName(error)
          << "Exception: " + QString::fromUtf8(error.what()) << "Source: " + source << "Stack Trace: ";
    Append(ErrorLogPath(), lines);
}

QString Log::MessageLogPath()
{
    return LocalDataFolder() + "/korvaneManager.log";
}

QString Log::ErrorLogPath()
{
    return LocalDataFolder() + "/korvaneManager_err.log";
}

} // namespace korvane
