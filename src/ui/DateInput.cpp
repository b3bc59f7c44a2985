#include "ui/DateInput.h"

#include "core/Format.h"
#include "core/LocalTime.h"
#include "ui/Flyout.h"
#include "ui/InputAction.h"
#include "ui/Inputs.h"

#include <QCalendarWidget>
#include <QKeyEvent>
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
    return {year.size() == 2 ? 2000 + year.toInt() : year.toInt(), match.captured(1).toInt(), 1};
}

} // namespace

DateInput::DateInput(const QString& format) : m_format(format)
{
    setPlaceholderText(IsMonthFormat(format) ? "Monat JJJJ" : "TT.MM.JJJJ");
    setAccessibleName("Datum");
    AddInputAction(this, "btnCalendar", "calendar_today", "Kalender öffnen (F4)", [this] { OpenCalendar(); });
    new QShortcut(Qt::Key_F4, this, this, [this] { OpenCalendar(); }, Qt::WidgetShortcut);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_refused = false;
        ui::ShowRefusal(this, {});
    });
}

void DateInput::SetDate(QDate date)
{
    if (m_minimum.isValid() && (date.isValid() || !m_optional))
        date = std::clamp(date.isValid() ? date : m_minimum, m_minimum, m_maximum);
    Show(date);
    if (std::exchange(m_date, date) != date)
        emit DateChanged(date);
}

void DateInput::SetRange(QDate minimum, QDate maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    SetDate(m_date);
}

void DateInput::Show(QDate date)
{
    m_refused = false;
    ui::ShowRefusal(this, {});
    setText(date.isValid() ? German().toString(date, m_format) : QString());
}

std::variant<QDate, QString> DateInput::Read() const
{
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        if (m_optional)
            return QDate();
        return QString("Bitte ein Datum eingeben.");
    }
    QDate date = ParseDate(typed);
    if (!date.isValid())
        date = German().toDate(typed, m_format);
    if (!date.isValid() && IsMonthFormat(m_format))
        date = ReadMonth(typed);
    if (!date.isValid())
        return QString("„%1“ ist kein Datum. Bitte als %2 eingeben.").arg(typed, placeholderText());
    if (m_minimum.isValid() && (date < m_minimum || date > m_maximum))
        return QString("Bitte ein Datum vom %1 bis zum %2.")
            .arg(FormatDate(LocalTime(m_minimum)), FormatDate(LocalTime(m_maximum)));
    return date;
}

bool DateInput::Finish()
{
    if (!isModified() && !m_refused)
        return true;
    const auto read = Read();
    if (const auto* reason = std::get_if<QString>(&read)) {
        Refuse(*reason);
        return false;
    }
    SetDate(std::get<QDate>(read));
    return true;
}

void DateInput::Refuse(const QString& reason)
{
    m_refused = true;
    ui::ShowRefusal(this, reason);
}

void DateInput::TakeBack()
{
    Show(m_date);
}

bool DateInput::focusNextPrevChild(bool next)
{
    return !Finish() || QLineEdit::focusNextPrevChild(next);
}

void DateInput::focusOutEvent(QFocusEvent* event)
{
    // Before the base class tells that the editing has finished, so that the date is the one typed.
    if (event->reason() != Qt::PopupFocusReason)
        Finish();
    QLineEdit::focusOutEvent(event);
}

void DateInput::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A refused text keeps the Enter from reaching a dialog's OK.
        if (Finish())
            QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        if (!isModified() && !m_refused)
            return QLineEdit::keyPressEvent(event);
        return TakeBack();
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Finish() && m_date.isValid()) {
            SetDate(m_date.addDays(event->key() == Qt::Key_Up ? 1 : -1));
            emit editingFinished();
        }
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void DateInput::OpenCalendar()
{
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
