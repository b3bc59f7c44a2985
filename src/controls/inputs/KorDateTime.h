#pragma once

#include "core/LocalTime.h"

#include <QWidget>

namespace korvane {

class DateInput;
class TimeInput;

/// A date, typed or picked in a calendar, and a time of day. An empty date means "not set"; a text that is no date or
/// time is refused where it stands, and the value stays as it was.
class KorDateTime : public QWidget
{
    Q_OBJECT

public:
    enum class Parts { DateAndTime, Date, Time };

    explicit KorDateTime(Parts parts = Parts::DateAndTime);

    LocalTime Value() const { return m_value; }
    /// `shown` stands in for the value on the screen until the user changes it.
    void SetValue(LocalTime value, std::optional<LocalTime> shown = {});
    /// Earlier values become this one.
    void SetMinValue(std::optional<LocalTime> minimum);
    /// The date cannot be emptied.
    void SetRequired(bool required);

    /// Takes what is being typed, as leaving the input does.
    void Finish();
    /// The date's own input, where a command that needs the date says why it refuses it.
    DateInput* DateField() const { return m_date; }
    void CloseCalendar();

signals:
    /// The user has changed the value.
    void Changed(korvane::LocalTime value);
    void Typing();
    /// The typing has ended, with or without a change.
    void Left();
    /// A right click on the date.
    void NowRequested();

private:
    void TakeDate(QDate date);
    void TakeTime(QTime time);
    void Take(LocalTime value);

    DateInput* m_date;
    TimeInput* m_time;
    LocalTime m_value;
    LocalTime m_shown;
    std::optional<LocalTime> m_minimum;
};

/// A date and time that is always set; it starts with the first of January.
struct DateTimePicker : KorDateTime
{
    DateTimePicker()
    {
        SetRequired(true);
        SetValue({LocalTime::Now().Year(), 1, 1});
    }
};

} // namespace korvane
