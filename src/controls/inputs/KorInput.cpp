/*
 * A line edit that tests the text against its type's expression after each edit by the user and
 * removes the character before the cursor if it does not fit. EMAIL and TIME are left out, because
 * their expressions fit only a finished text: "12:" would already fail. A time is put in order
 * when the box loses the focus instead.
 */
#include "controls/inputs/KorInput.h"

#include <QRegularExpression>

namespace korvane {

KorInput::KorInput(ValueTypeEnum dataType) : m_dataType(dataType)
{
    if (dataType == INTEGER || dataType == DOUBLE)
        setAlignment(Qt::AlignRight);
    if (dataType != EMAIL && dataType != TIME)
        connect(this, &QLineEdit::textEdited, this, &KorInput::FilterKeystroke);
}

QString KorInput::GetExpression() const
{
    switch (m_dataType) {
    case INTEGER:
        return "^[0-9]";
    case DOUBLE:
        return R"(^\d*\.?\d*$)";
    case TIME:
        return "^([0-9]|0[0-9]|1[0-9]|2[0-3]):[0-5][0-9]";
    case EMAIL:
        return R"(^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
               R"((?:\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$)";
    default:
        // One letter or digit anywhere is enough: a lone "-" is taken back, "0-" stays.
        return "[a-zA-Z0-9]+";
    }
}

QVariant KorInput::Number(bool whole) const
{
    const QString digits = text().trimmed().isEmpty() ? "0" : text();
    bool isNumber = false;
    const QVariant number = whole ? QVariant(digits.toInt(&isNumber)) : QVariant(digits.toDouble(&isNumber));
    return isNumber && std::isfinite(number.toDouble()) ? number : QVariant();
}

QString KorInput::NormalizeTime(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QStringList parts = text.split(':');
    int hours = parts[0].toInt();
    // Without a colon the text is the hour alone: "9" gives "09:00". Minutes above 59 become 0.
    int minutes = parts.size() == 2 ? parts[1].toInt() : 0;
    if (hours > 24 && minutes > 0)
        hours = 0;
    if (minutes > 59)
        minutes = 0;
    return QString::asprintf("%02d:%02d", hours, minutes);
}

void KorInput::FilterKeystroke()
{
    const int typedAt = cursorPosition() - 1;
    if (typedAt < 0 || QRegularExpression(GetExpression()).match(text()).hasMatch())
        return;
    // setText does not emit textEdited, so this does not call itself. It moves the cursor to the
    // end, which is why the position is set again.
    setText(text().remove(typedAt, 1));
    setCursorPosition(typedAt);
}

void KorInput::focusOutEvent(QFocusEvent* event)
{
    // Only what was typed: passing through a box changes nothing.
    if (m_dataType == TIME && isModified())
        setText(NormalizeTime(text()));
    QLineEdit::focusOutEvent(event);
}

} // namespace korvane
