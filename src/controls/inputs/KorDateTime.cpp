#include "controls/inputs/KorDateTime.h"

#include "controls/inputs/InputAction.h"
#include "core/Format.h"
#include "ui/Flyout.h"
#include "ui/Inputs.h"

#include <QCalendarWidget>
#include <QRegularExpression>
#include <QShortcut>

namespace korvane {

namespace {

/// Reads "5.3.2019", "05.03.19" and, for this year, "5.3.".
QDate ReadDate(const QString& text)
{
    static const QRegularExpression date(R"(^\s*(\d{1,2})\.(\d{1,2})(?:\.(\d{2}|\d{4})?)?\s*$)");
    const QRegularExpressionMatch match = date.match(text);
    const QString year = match.captured(3);
    const int century = year.size() == 2 ? (year.toInt() < 50 ? 2000 : 1900) : 0;
    return {year.isEmpty() ? LocalTime::Now().Year() : century + year.toInt(), match.captured(2).toInt(),
            match.captured(1).toInt()};
}

/// Reads "8", "8:30" and "0830".
QTime ReadTime(const QString& text)
{
    static const QRegularExpression time(R"(^\s*(\d{1,2})[:.]?(\d{2})?\s*$)");
    const QRegularExpressionMatch match = time.match(text);
    return match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt()) : QTime();
}

} // namespace

KorDateTime::KorDateTime(Parts parts)
    : m_date(ui::LineEdit("date", "TT.MM.JJJJ")), m_time(ui::LineEdit("time", "--:--"))
{
    m_date->setFixedWidth(124);
    m_date->setAccessibleName("Datum");
    m_date->setContextMenuPolicy(Qt::CustomContextMenu);
    m_time->setFixedWidth(62);
    m_time->setAccessibleName("Uhrzeit");
    AddInputAction(m_date, "btnCalendar", "calendar_today", "Kalender öffnen (F4)", [this] { OpenCalendar(); });
    new QShortcut(Qt::Key_F4, m_date, this, [this] { OpenCalendar(); }, Qt::WidgetShortcut);
    ui::Row{m_date, m_time}.Spacing(4).AttachTo(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_date->setHidden(parts == Parts::Time);
    m_time->setHidden(parts == Parts::Date);

    connect(m_date, &QWidget::customContextMenuRequested, this, &KorDateTime::NowRequested);
    for (QLineEdit* box : {m_date, m_time}) {
        connect(box, &QLineEdit::textEdited, this, &KorDateTime::Typing);
        connect(box, &QLineEdit::editingFinished, this, [this] {
            Finish();
            emit Left();
        });
    }
}

void KorDateTime::SetValue(LocalTime value, std::optional<LocalTime> shown)
{
    m_value = m_minimum ? std::max(value, *m_minimum) : value;
    m_shown = shown.value_or(m_value);
    const auto show = [](QLineEdit* box, const QString& text) {
        if (box->isModified() || box->text() != text)
            box->setText(text);
    };
    show(m_date, m_shown.IsSet() ? FormatDate(m_shown) : QString());
    show(m_time, m_shown.IsSet() ? FormatTime(m_shown) : QString());
}

void KorDateTime::SetMinValue(std::optional<LocalTime> minimum)
{
    m_minimum = minimum;
    SetValue(m_value);
}

void KorDateTime::Finish()
{
    if (!m_date->isModified() && !m_time->isModified())
        return;
    const bool hasDate = !m_date->text().trimmed().isEmpty();
    if (!hasDate && m_date->isModified() && !m_required)
        return Take({});
    // A time without a date means today.
    const QDate date = hasDate || m_date->isModified() ? ReadDate(m_date->text()) : LocalTime::Today().ToQDate();
    const QTime time = m_time->text().trimmed().isEmpty() ? QTime(0, 0) : ReadTime(m_time->text());
    if (date.isValid() && time.isValid())
        Take(LocalTime(date, time));
    else
        SetValue(m_value, m_shown);
}

void KorDateTime::Take(LocalTime value)
{
    const LocalTime before = m_value;
    SetValue(value);
    if (m_value != before)
        emit Changed(m_value);
}

void KorDateTime::OpenCalendar()
{
    Finish();
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName("calendar");
    calendar->setSelectedDate((m_shown.IsSet() ? m_shown : LocalTime::Today()).ToQDate());
    const auto pick = [this](QDate date) {
        CloseCalendar();
        Take(LocalTime(date, QTime(m_shown.Hour(), m_shown.Minute())));
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    m_calendar = new Flyout(calendar, theme::Gap);
    m_calendar->ShowAt(m_date);
}

void KorDateTime::CloseCalendar()
{
    if (m_calendar)
        m_calendar->Close();
}

} // namespace korvane
