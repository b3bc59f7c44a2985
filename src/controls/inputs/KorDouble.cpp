/*
 * Takes a number typed as bare digits and shows it formatted with two decimals once the focus
 * leaves. The stored value counts until the user types; from then on the text does, until
 * focusOutEvent stores it and reports a change. Qt's modified flag tells the two states apart, and
 * setText clears it.
 */
#include "controls/inputs/KorDouble.h"

#include "core/Format.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

#include <QKeyEvent>

namespace korvane {

namespace {

QString Digits(QString text)
{
    return text.remove(',').remove('.');
}

} // namespace

KorDouble::KorDouble(double minValue, double maxValue, int divisor)
    : m_minValue(minValue), m_maxValue(maxValue), m_divisor(divisor)
{
    setAlignment(Qt::AlignRight);
    setFixedWidth(120);
    setToolTip("Ohne Komma eingeben: 1250 ergibt 12,50");
    SetDblValue(0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        ui::SetInvalid(this, IsOutOfRange());
        ui::SetTextColor(this, IsOutOfRange() ? theme::Danger : theme::Text);
    });
}

double KorDouble::DblValue() const
{
    // Typed 1250 with divisor 100 gives 12.5. Untouched, a stored 3.14159 stays exact although
    // 3,14 is shown.
    return isModified() ? TypedNumber() / m_divisor : m_value;
}

void KorDouble::SetDblValue(double value)
{
    m_value = value;
    setText(hasFocus() ? Digits(FormatNumber(value, 2)) : FormatNumber(value, 2));
}

double KorDouble::TypedNumber() const
{
    return Digits(text()).toDouble();
}

bool KorDouble::IsOutOfRange() const
{
    const double amount = TypedNumber() / 100;
    // An empty box is never marked, even if zero lies outside the range.
    return !text().isEmpty() && (amount < m_minValue || amount > m_maxValue);
}

void KorDouble::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a popup such as the context menu must not call setText, which would clear
    // the modified flag and lose the typed number.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    setText(Digits(text()));
    selectAll();
}

void KorDouble::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason) {
        // Must precede setText, since DblValue relies on the modified flag. A box emptied by the
        // user stores 0 but stays blank.
        const double before = std::exchange(m_value, DblValue());
        setText(text().isEmpty() ? QString() : FormatNumber(m_value, 2));
        if (m_value != before)
            emit Changed();
    }
    QLineEdit::focusOutEvent(event);
}

void KorDouble::keyPressEvent(QKeyEvent* event)
{
    const bool isDigit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    // Below the minimum, further digits are the way into the range.
    const bool isFull = TypedNumber() / 100 > m_maxValue && !hasSelectedText();
    if ((isDigit && !isFull) || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::SelectAll))
        QLineEdit::keyPressEvent(event);
    else
        event->ignore();
}

} // namespace korvane
