#pragma once

#include "ui/TypedInput.h"

#include <QDate>
#include <QPointer>

namespace korvane {

class Flyout;

/// A date, typed ("5.3.2019", "05.03.19", "5.3." for this year) or picked in the calendar (its button or F4); Up and
/// Down step a day. A text that is no date, or lies outside the range, is refused where it stands (`TypedInput`).
class DateInput : public TypedInput
{
    Q_OBJECT

public:
    /// Month formats such as "MMMM yyyy" also read "Mai 2026" and "5.2026".
    explicit DateInput(const QString& format = "dd.MM.yyyy");

    /// Invalid when it is optional and empty.
    QDate Date() const { return m_date; }
    /// Shows the date; `DateChanged` follows when it differs from the one before.
    void SetDate(QDate date);
    /// Dates outside are refused; the date shown moves inside.
    void SetRange(QDate minimum, QDate maximum);
    /// An empty text then means no date, rather than being refused.
    void SetOptional(bool optional) { m_optional = optional; }

    void OpenCalendar();
    void CloseCalendar();

signals:
    void DateChanged(QDate date);

protected:
    std::optional<QString> Take(const QString& typed) override;
    void TakeBack() override;
    void Step(int direction) override;

private:
    QDate Read(const QString& typed) const;

    QString m_format;
    QDate m_date;
    QDate m_minimum;
    QDate m_maximum;
    bool m_optional = false;
    QPointer<Flyout> m_calendar;
};

} // namespace korvane
