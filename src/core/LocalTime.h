#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <chrono>
#include <iosfwd>
#include <optional>

namespace korvane {

/// A date and a time of day, to the second, as a wall clock shows them. It has no zone, so every day has 96 quarter
/// hours. The default, the first of January of year 1, stands for "not set".
class LocalTime
{
public:
    constexpr LocalTime() = default;
    constexpr LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : m_sinceZero(std::chrono::local_days(std::chrono::year(year) / month / day) - Zero + std::chrono::hours(hour) +
                      std::chrono::minutes(minute) + std::chrono::seconds(second))
    {}
    /// An invalid date gives "not set".
    explicit LocalTime(QDate date, QTime time = {});

    /// The wall clock, unless a test has fixed it.
    static LocalTime Now();
    static LocalTime Today() { return Now().Date(); }
    /// Stops the clock at a time, or lets it run again.
    static void FixNow(std::optional<LocalTime> now);

    /// Reads "2018-07-10T08:30:00", "2018-07-10 08:30" and "10.07.2018 08:30:00", each also without the time.
    static std::optional<LocalTime> Parse(QStringView text);

    constexpr bool IsSet() const { return m_sinceZero.count() != 0; }

    constexpr int Year() const { return static_cast<int>(Calendar().year()); }
    constexpr int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    constexpr int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    constexpr int Hour() const { return MinuteOfDay() / 60; }
    constexpr int Minute() const { return MinuteOfDay() % 60; }
    constexpr int Second() const { return static_cast<int>(TimeOfDay().count() % 60); }
    constexpr int MinuteOfDay() const { return static_cast<int>(TimeOfDay().count() / 60); }
    constexpr std::chrono::seconds TimeOfDay() const { return m_sinceZero - WholeDays(); }
    constexpr Qt::DayOfWeek DayOfWeek() const
    {
        return static_cast<Qt::DayOfWeek>(std::chrono::weekday(Zero + WholeDays()).iso_encoding());
    }
    constexpr bool IsWeekend() const { return DayOfWeek() >= Qt::Saturday; }

    /// Midnight at the start of this day.
    constexpr LocalTime Date() const { return *this - TimeOfDay(); }
    /// Midnight at the start of this week's Monday.
    constexpr LocalTime StartOfWeek() const { return Date().AddDays(Qt::Monday - DayOfWeek()); }
    constexpr LocalTime StartOfMonth() const { return {Year(), Month(), 1}; }

    constexpr LocalTime AddSeconds(qint64 seconds) const { return *this + std::chrono::seconds(seconds); }
    /// Fractions count, to the nearest second.
    LocalTime AddMinutes(double minutes) const;
    LocalTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    constexpr LocalTime AddDays(int days) const { return *this + std::chrono::days(days); }
    /// A day that the month lacks becomes its last.
    LocalTime AddMonths(int months) const;

    /// Negative when the other time is earlier.
    constexpr double MinutesTo(LocalTime other) const { return static_cast<double>((other - *this).count()) / 60; }
    /// The number of midnights up to the other time.
    constexpr int DaysTo(LocalTime other) const { return static_cast<int>((other.WholeDays() - WholeDays()).count()); }

    QDate ToQDate() const { return {Year(), Month(), Day()}; }
    QTime ToQTime() const { return {Hour(), Minute(), Second()}; }
    /// Takes Qt's patterns ("ddd, dd.MM.yyyy HH:mm"); the names of days and months are German.
    QString ToString(QStringView pattern) const;
    /// "2018-07-10 08:30:00", or with another character between date and time.
    QString ToIso(char separator = ' ') const;

    constexpr auto operator<=>(const LocalTime&) const = default;
    constexpr std::chrono::seconds operator-(LocalTime other) const { return m_sinceZero - other.m_sinceZero; }
    constexpr LocalTime operator-(std::chrono::seconds span) const { return *this + -span; }
    constexpr LocalTime operator+(std::chrono::seconds span) const
    {
        LocalTime sum = *this;
        sum.m_sinceZero += span;
        return sum;
    }

private:
    static constexpr std::chrono::local_days Zero{std::chrono::year(1) / 1 / 1};

    constexpr std::chrono::days WholeDays() const { return std::chrono::floor<std::chrono::days>(m_sinceZero); }
    constexpr std::chrono::year_month_day Calendar() const { return std::chrono::year_month_day(Zero + WholeDays()); }

    std::chrono::seconds m_sinceZero{};
};

inline size_t qHash(LocalTime time, size_t seed = 0)
{
    return ::qHash(static_cast<qint64>((time - LocalTime()).count()), seed);
}

std::ostream& operator<<(std::ostream& stream, LocalTime time);

} // namespace korvane

Q_DECLARE_METATYPE(korvane::LocalTime)
