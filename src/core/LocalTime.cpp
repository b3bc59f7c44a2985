#include "core/LocalTime.h"

#include "core/Format.h"
#include "core/Rounding.h"

#include <QTimeZone>

#include <atomic>
#include <ostream>

namespace korvane {
namespace {

// Read by the threads of the server and of the planning engine too. "Not set" lets the clock run.
std::atomic<LocalTime> fixedNow;

/// Takes numbers and separators off the front of a text. Answers hold thousands of dates, so it allocates nothing.
class Scanner
{
public:
    explicit Scanner(QStringView text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.isEmpty(); }

    bool Take(char16_t separator)
    {
        if (AtEnd() || m_rest.front() != separator)
            return false;
        m_rest = m_rest.sliced(1);
        return true;
    }

    /// -1 when no digit follows.
    int Number(int maxDigits)
    {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && digits < m_rest.size() && m_rest[digits] >= u'0' && m_rest[digits] <= u'9';
             ++digits)
            value = value * 10 + (m_rest[digits].unicode() - u'0');
        m_rest = m_rest.sliced(digits);
        return digits == 0 ? -1 : value;
    }

    int NumberAfter(char16_t separator, int maxDigits) { return Take(separator) ? Number(maxDigits) : -1; }

private:
    QStringView m_rest;
};

QDate ScanDate(Scanner& scanner)
{
    const int first = scanner.Number(4);
    if (scanner.Take(u'-')) {
        const int month = scanner.Number(2);
        return {first, month, scanner.NumberAfter(u'-', 2)};
    }
    const int month = scanner.NumberAfter(u'.', 2);
    return {scanner.NumberAfter(u'.', 4), month, first};
}

QTime ScanTime(Scanner& scanner)
{
    if (!scanner.Take(u'T') && !scanner.Take(u' '))
        return {0, 0};
    const int hour = scanner.Number(2);
    const int minute = scanner.NumberAfter(u':', 2);
    const int second = scanner.Take(u':') ? scanner.Number(2) : 0;

    // Some databases add fractions of a second and an offset. The wall-clock time is what counts.
    scanner.NumberAfter(u'.', 9);
    if (!scanner.Take(u'Z') && (scanner.Take(u'+') || scanner.Take(u'-'))) {
        scanner.Number(2);
        scanner.NumberAfter(u':', 2);
    }
    return {hour, minute, second};
}

} // namespace

LocalTime::LocalTime(QDate date, QTime time)
{
    if (date.isValid())
        *this = LocalTime(date.year(), date.month(), date.day()).AddSeconds(time.msecsSinceStartOfDay() / 1000);
}

namespace {

LocalTime WallClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    return LocalTime(now.date(), now.time());
}

/// `KORVANE_TODAY=2027-01-01` runs the clock from that day on, at the time of day of the wall clock, so that the
/// programs can be tried as on another day. Read once.
int DaysAhead()
{
    static const int days = [] {
        const QString given = qEnvironmentVariable("KORVANE_TODAY");
        if (given.isEmpty())
            return 0;
        const std::optional<LocalTime> today = LocalTime::Parse(given);
        if (!today || today->TimeOfDay().count() != 0) {
            qWarning("KORVANE_TODAY=%s is no date such as 2027-01-01; the clock keeps the real day.",
                     qPrintable(given));
            return 0;
        }
        return WallClock().DaysTo(*today);
    }();
    return days;
}

} // namespace

LocalTime LocalTime::Now()
{
    if (const LocalTime fixed = fixedNow; fixed.IsSet())
        return fixed;
    return WallClock().AddDays(DaysAhead());
}

void LocalTime::FixNow(std::optional<LocalTime> now)
{
    fixedNow = now.value_or(LocalTime());
}

std::optional<LocalTime> LocalTime::Parse(QStringView text)
{
    Scanner scanner(text.trimmed());
    const QDate date = ScanDate(scanner);
    const QTime time = ScanTime(scanner);
    if (date.year() < 1 || !time.isValid() || !scanner.AtEnd())
        return std::nullopt;
    return LocalTime(date, time);
}

LocalTime LocalTime::AddMinutes(double minutes) const
{
    return AddSeconds(RoundToEven(minutes * 60));
}

LocalTime LocalTime::AddMonths(int months) const
{
    return LocalTime(ToQDate().addMonths(months), ToQTime());
}

namespace {

/// "MMM" is the month in three letters, as in "20.Mai.2019" and "3. Dez". The locale's short names are of other
/// lengths ("Juni", "Sept.") and bring a dot of their own, which doubles the one that a pattern puts after them.
QString WithThreeLetterMonth(QStringView pattern, int month)
{
    static const char* const names[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] == u'\'') {
            quoted = !quoted;
            result += pattern[i++];
            continue;
        }
        qsizetype run = 1;
        while (pattern[i] == u'M' && i + run < pattern.size() && pattern[i + run] == u'M')
            ++run;
        if (!quoted && pattern[i] == u'M' && run == 3)
            result += u'\'' + QString::fromUtf8(names[month - 1]) + u'\'';
        else
            result += pattern.mid(i, run);
        i += run;
    }
    return result;
}

} // namespace

QString LocalTime::ToString(QStringView pattern) const
{
    // UTC has no hour that daylight saving skips.
    return German().toString(QDateTime(ToQDate(), ToQTime(), QTimeZone::utc()), WithThreeLetterMonth(pattern, Month()));
}

QString LocalTime::ToIso(char separator) const
{
    const std::chrono::year_month_day date = Calendar();
    const int year = int(date.year());
    if (year < 0 || year > 9999) {
        return QString::asprintf("%04d-%02d-%02d%c%02d:%02d:%02d", year, Month(), Day(), separator, Hour(), Minute(),
                                 Second());
    }
    // Every request carries several of these, so the digits are written by hand rather than by a format.
    const auto seconds = int(TimeOfDay().count());
    char text[] = "0000-00-00T00:00:00";
    const auto put = [&](int at, int width, int value) {
        for (int place = at + width - 1; place >= at; --place, value /= 10)
            text[place] = char('0' + value % 10);
    };
    put(0, 4, year);
    put(5, 2, int(unsigned(date.month())));
    put(8, 2, int(unsigned(date.day())));
    text[10] = separator;
    put(11, 2, seconds / 3600);
    put(14, 2, seconds / 60 % 60);
    put(17, 2, seconds % 60);
    return QString::fromLatin1(text, sizeof text - 1);
}

std::ostream& operator<<(std::ostream& stream, LocalTime time)
{
    return stream << time.ToIso().toStdString();
}

} // namespace korvane
