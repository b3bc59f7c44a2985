#include "controls/inputs/TimeTextBox.h"

#include "core/Rounding.h"
#include "ui/Inputs.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace korvane {

TimeTextBox::TimeTextBox(int minimum) : m_minimum(minimum)
{
    setAlignment(Qt::AlignRight);
    setFixedWidth(80);
    setToolTip("Stunden und Minuten (1:30) oder Dezimalstunden (1,50)");
    SetMinutes(0);
    connect(this, &QLineEdit::textEdited, this, [this] { ui::ShowRefusal(this, {}); });
}

void TimeTextBox::SetMinutes(int minutes)
{
    m_tooShort = m_tooShort && minutes == m_minutes;
    m_minutes = minutes;
    setText(QString::asprintf("%d:%02d", minutes / 60, std::abs(minutes % 60)));
    ui::ShowRefusal(this, {});
    ui::SetInvalid(this, m_tooShort);
}

bool TimeTextBox::Finish()
{
    // Seven digits of hours are the most that fit an int as minutes.
    static const QRegularExpression duration("^([0-9]{0,7})(?::([0-5][0-9])|,([0-9][0-9]))$");
    if (!isModified())
        return true;
    const QRegularExpressionMatch match = duration.match(text());
    if (!match.hasMatch())
        return false;
    const bool isDecimal = !match.captured(3).isEmpty();
    const int minutes = isDecimal ? int(RoundToEven(match.captured(3).toInt() * 0.6)) : match.captured(2).toInt();
    m_minutes = match.captured(1).toInt() * 60 + minutes;
    m_tooShort = !isDecimal && m_minutes < m_minimum;
    SetMinutes(m_minutes);
    emit DataChanged();
    return true;
}

bool TimeTextBox::FinishOrObject()
{
    if (!Finish())
        return Refuse();
    ui::SetInvalid(this, m_tooShort);
    return !m_tooShort;
}

bool TimeTextBox::Refuse()
{
    ui::ShowRefusal(this, QString("„%1“ ist keine Dauer. Bitte als 1:30 oder 1,50 eingeben.").arg(text()));
    return false;
}

bool TimeTextBox::focusNextPrevChild(bool next)
{
    return !FinishOrObject() || QLineEdit::focusNextPrevChild(next);
}

void TimeTextBox::focusOutEvent(QFocusEvent* event)
{
    // What cannot be read stays on the screen, refused, rather than giving way to the minutes before.
    if (event->reason() != Qt::PopupFocusReason && !Finish())
        Refuse();
    QLineEdit::focusOutEvent(event);
}

void TimeTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter || FinishOrObject())
        return QLineEdit::keyPressEvent(event);
    // A text that is no duration goes on as Enter to the dialog around it, whose command then says why it has not run;
    // one below the minimum only keeps the focus.
    if (!ui::RefusalOf(this).isEmpty())
        event->ignore();
}

} // namespace korvane
