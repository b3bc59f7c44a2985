#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <variant>

namespace korvane {

class Flyout;

/// A date, typed ("5.3.2019", "05.03.19", "5.3." for this year) or picked in the calendar (its button or F4); Up and
/// Down step a day. A text that is no date, or lies outside the range, is refused where it stands: it stays on the
/// screen, framed red, with the reason in a tooltip, Tab does not leave it, and the date stays the one before until the
/// text is mended or Escape takes it back.
class DateInput : public QLineEdit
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
    /// Takes what is typed, as leaving the input does. False when the text was refused.
    bool Finish();
    /// False while the text shows what was refused.
    bool IsReadable() const { return !m_refused; }

    void OpenCalendar();
    void CloseCalendar();

signals:
    void DateChanged(QDate date);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The date the text means, or why it is refused.
    std::variant<QDate, QString> Read() const;
    void Refuse(const QString& reason);
    void TakeBack();
    void Show(QDate date);

    QString m_format;
    QDate m_date;
    QDate m_minimum;
    QDate m_maximum;
    bool m_optional = false;
    bool m_refused = false;
    QPointer<Flyout> m_calendar;
};

} // namespace korvane
