/*
 * Reads, shows and steps a time of day for TypedInput. Typed text goes from Take to SetTime, which
 * alone changes the value and tells of it; an invalid QTime stands for no time.
 */
#include "ui/TimeInput.h"

#include "core/Format.h"

namespace korvane {

TimeInput::TimeInput()
{
    setPlaceholderText("--:--");
    setAccessibleName("Uhrzeit");
    ShowText(m_time.toString("HH:mm"));
}

void TimeInput::SetTime(QTime time)
{
    // Seconds are dropped, so that 8:30:15 equals a shown 08:30 and sends no signal.
    time = time.isValid() ? QTime(time.hour(), time.minute()) : QTime();
    ShowText(time.toString("HH:mm"));
    if (std::exchange(m_time, time) != time)
        emit TimeChanged(time);
}

std::optional<QString> TimeInput::Take(const QString& typed)
{
    if (typed.isEmpty() && m_optional) {
        SetTime({});
        return std::nullopt;
    }
    const QTime time = ParseTime(typed);
    if (!time.isValid())
        return QString("„%1“ ist keine Uhrzeit. Bitte als HH:MM eingeben.").arg(typed);
    SetTime(time);
    return std::nullopt;
}

void TimeInput::TakeBack()
{
    ShowText(m_time.toString("HH:mm"));
}

void TimeInput::Step(int direction)
{
    constexpr int QuarterSeconds = 15 * 60;
    // An empty value has nothing to step from. addSecs wraps at midnight: one step up from 23:50
    // gives 00:05.
    if (m_time.isValid())
        SetTime(m_time.addSecs(direction * QuarterSeconds));
}

} // namespace korvane
