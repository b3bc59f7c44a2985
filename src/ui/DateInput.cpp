/*
 * Turns typed text or a day picked in the calendar into a date, and keeps text and date in step.
 * Typed text goes through Take, which has Read interpret it and checks the range; the calendar and
 * the day steps go straight to SetDate. SetDate is where m_date changes, so DateChanged is emitted
 * from there alone.
 */
#include "ui/DateInput.h"

#include "core/Format.h"
#include "core/LocalTime.h"
#include "ui/Flyout.h"
#include "ui/InputAction.h"
#include "ui/Inputs.h"

#include <QCalendarWidget>
#include <QRegularExpression>
#include <QShortcut>

namespace korvane {
namespace {

bool IsMonthFormat(const QString& format)
{
    return !format.contains('d');
}

/// "5.2026" and "05.26" for a month.
QDate ReadMonth(const QString& text)
{
    static const QRegularExpression month(R"(^\s*(\d{1,2})\.(\d{2}|\d{4})\s*$)");
    const QRegularExpressionMatch match = month.match(text);
    if (!match.hasMatch())
        return {};
    const QString year = match.captured(2);
    // "05.26" gives 1 May 2026. Month 13 gives an invalid date, the same answer as a text that
    // does not match.
    return {year.size() == 2 ? 2000 + year.toInt() : year.toInt(), match.captured(1).toInt(), 1};
}

} // namespace

DateInput::DateInput(const QString& format) : m_format(format)
{
    setPlaceholderText(IsMonthFormat(format) ? "Monat JJJJ" : "TT.MM.JJJJ");
    setAccessibleName("Datum");
    AddInputAction(this, "btnCalendar", "calendar_today", "Kalender öffnen (F4)", [this] { OpenCalendar(); });
    new QShortcut(Qt::Key_F4, this, this, [this] { OpenCalendar(); }, Qt::WidgetShortcut);
}

void DateInput::SetDate(QDate date)
{
    // With a range set, a missing date becomes the minimum unless the input is optional. Without a
    // range nothing is clamped.
    if (m_minimum.isValid() && (date.isValid() || !m_optional))
        date = std::clamp(date.isValid() ? date : m_minimum, m_minimum, m_maximum);
    ShowText(date.isValid() ? German().toString(date, m_format) : QString());
    // The new date is stored before the signal, so a slot that calls Date() already gets it.
    if (std::exchange(m_date, date) != date)
        emit DateChanged(date);
}

void DateInput::SetRange(QDate minimum, QDate maximum)
{
    m_minimum = minimum;
    // std::clamp needs a maximum that is not below the minimum.
    m_maximum = std::max(minimum, maximum);
    SetDate(m_date);
}

QDate DateInput::Read(const QString& typed) const
{
    // The order is from the general to the special: ParseDate, then the input's own format with
    // German month names, then the numeric month.
    QDate date = ParseDate(typed);
    if (!date.isValid())
        date = German().toDate(typed, m_format);
    if (!date.isValid() && IsMonthFormat(m_format))
        date = ReadMonth(typed);
    return date;
}

// Gives the reason for a refusal, or nullopt once the date is taken. Both limits of the range are
// themselves allowed.
std::optional<QString> DateInput::Take(const QString& typed)
{
    if (typed.isEmpty() && !m_optional)
        return "Bitte ein Datum eingeben.";
    const QDate date = typed.isEmpty() ? QDate() : Read(typed);
    if (!typed.isEmpty() && !date.isValid())
        return QString("„%1“ ist kein Datum. Bitte als %2 eingeben.").arg(typed, placeholderText());
    if (date.isValid() && m_minimum.isValid() && (date < m_minimum || date > m_maximum))
        return QString("Bitte ein Datum vom %1 bis zum %2.")
            .arg(FormatDate(LocalTime(m_minimum)), FormatDate(LocalTime(m_maximum)));
    SetDate(date);
    return std::nullopt;
}

void DateInput::TakeBack()
{
    ShowText(m_date.isValid() ? German().toString(m_date, m_format) : QString());
}

void DateInput::Step(int direction)
{
    // Without a date there is nothing to step from. At a limit SetDate clamps back to the same day
    // and emits nothing.
    if (m_date.isValid())
        SetDate(m_date.addDays(direction));
}

void DateInput::OpenCalendar()
{
    // Comes first because the calendar's selection is made from m_date, not from the text.
    Finish();
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName("calendar");
    calendar->setLocale(German());
    calendar->setFirstDayOfWeek(Qt::Monday);
    if (m_minimum.isValid())
        calendar->setDateRange(m_minimum, m_maximum);
    calendar->setSelectedDate(m_date.isValid() ? m_date : LocalTime::Today().ToQDate());
    const auto pick = [this](QDate date) {
        CloseCalendar();
        setFocus();
        SetDate(date);
        emit editingFinished();
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    m_calendar = new Flyout(calendar, theme::Gap);
    m_calendar->ShowAt(this);
}

void DateInput::CloseCalendar()
{
    if (m_calendar)
        m_calendar->Close();
}

} // namespace korvane
