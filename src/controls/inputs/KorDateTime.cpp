/*
 * Joins a date box and a time box into one value. A change in either box is combined with the
 * other box's content and goes through Take, which reports it only if the value really differs.
 * SetValue is the one place that writes value and boxes, and it sends no Changed, so callers in
 * code must react themselves.
 */
#include "controls/inputs/KorDateTime.h"

#include "ui/DateInput.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/TimeInput.h"

namespace korvane {

KorDateTime::KorDateTime(Parts parts)
    : m_date(ui::Named("date", new DateInput)), m_time(ui::Named("time", new TimeInput))
{
    m_date->setFixedWidth(124);
    m_date->SetOptional(true);
    m_date->setContextMenuPolicy(Qt::CustomContextMenu);
    m_time->setFixedWidth(62);
    m_time->SetOptional(true);
    ui::Row{m_date, m_time}.Spacing(4).AttachTo(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A hidden box still holds its part: a time-only input takes its day from the hidden date.
    m_date->setHidden(parts == Parts::Time);
    m_time->setHidden(parts == Parts::Date);

    connect(m_date, &QWidget::customContextMenuRequested, this, &KorDateTime::NowRequested);
    connect(m_date, &DateInput::DateChanged, this, &KorDateTime::TakeDate);
    connect(m_time, &TimeInput::TimeChanged, this, &KorDateTime::TakeTime);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{m_date, m_time}) {
        connect(box, &QLineEdit::textEdited, this, &KorDateTime::Typing);
        connect(box, &QLineEdit::editingFinished, this, [this] {
            // Finish comes first, so that listeners to Left find the final value.
            Finish();
            emit Left();
        });
    }
}

void KorDateTime::SetRequired(bool required)
{
    m_date->SetOptional(!required);
}

void KorDateTime::SetValue(LocalTime value, std::optional<LocalTime> shown)
{
    m_value = m_minimum ? std::max(value, *m_minimum) : value;
    m_shown = shown.value_or(m_value);
    // Blocked signals keep a value set by code from coming back through TakeDate or TakeTime as if
    // the user had entered it.
    const QSignalBlocker quietDate(m_date);
    const QSignalBlocker quietTime(m_time);
    m_date->SetDate(m_shown.IsSet() ? m_shown.ToQDate() : QDate());
    m_time->SetTime(m_shown.IsSet() ? m_shown.ToQTime() : QTime());
}

void KorDateTime::SetMinValue(std::optional<LocalTime> minimum)
{
    m_minimum = minimum;
    // Applies the new limit to the present value at once, without Changed.
    SetValue(m_value);
}

void KorDateTime::Finish()
{
    m_date->Finish();
    m_time->Finish();
}

void KorDateTime::TakeDate(QDate date)
{
    if (!date.isValid())
        return Take({});
    const QTime time = m_time->Time();
    // If the time box holds no valid time, the time last shown is kept.
    Take(LocalTime(date, time.isValid() ? time : QTime(m_shown.Hour(), m_shown.Minute())));
}

void KorDateTime::TakeTime(QTime time)
{
    // A refused date stands; the time goes with it once it is mended.
    if (!m_date->IsReadable())
        return;
    // A time without a date means today.
    const QDate date = m_date->Date().isValid() ? m_date->Date() : LocalTime::Today().ToQDate();
    Take(LocalTime(date, time.isValid() ? time : QTime(0, 0)));
}

void KorDateTime::Take(LocalTime value)
{
    const LocalTime before = m_value;
    SetValue(value);
    // Compared after the limit: with value and minimum both at 8:00, typing 7:30 shows 8:00 again
    // and reports nothing.
    if (m_value != before)
        emit Changed(m_value);
}

void KorDateTime::CloseCalendar()
{
    m_date->CloseCalendar();
}

} // namespace korvane
