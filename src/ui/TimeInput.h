#pragma once

#include "ui/TypedInput.h"

#include <QTime>

namespace korvane {

/// A time of day, typed as "8", "8:30", "8.30" or "0830"; Up and Down step a quarter of an hour. A text that is no time
/// is refused where it stands (`TypedInput`).
class TimeInput : public TypedInput
{
    Q_OBJECT

public:
    TimeInput();

    /// Invalid when it is optional and empty.
    QTime Time() const { return m_time; }
    /// Shows the time; `TimeChanged` follows when it differs from the one before.
    void SetTime(QTime time);
    /// An empty text then means no time, rather than being refused.
    void SetOptional(bool optional) { m_optional = optional; }

signals:
    void TimeChanged(QTime time);

protected:
    std::optional<QString> Take(const QString& typed) override;
    void TakeBack() override;
    void Step(int direction) override;

private:
    QTime m_time{0, 0};
    bool m_optional = false;
};

} // namespace korvane
