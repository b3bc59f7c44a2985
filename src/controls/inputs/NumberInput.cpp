/*
 * Turns typed text into an int or a double, or into a sentence that says why it is refused. Take
 * passes the text on by kind; TakeWhole and TakeDecimal write m_value only when they accept, so a
 * refusal leaves the earlier value in place. After a success, as after SetValue and Step, the box
 * is written anew from m_value.
 */
#include "controls/inputs/NumberInput.h"

#include "core/Format.h"
#include "store/Column.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

// The limit is that of an int, but held in 64 bits, so that larger numbers can be compared with
// it.
constexpr qint64 LargestWhole = std::numeric_limits<int>::max();

} // namespace

NumberInput::NumberInput(Kind kind) : m_kind(kind)
{
    setAlignment(Qt::AlignRight);
    setToolTip(kind == Kind::Whole ? "Eine ganze Zahl ohne Vorzeichen" : "Eine Zahl, etwa 1,5");
    // Gives the value the type of its kind before anything is typed.
    SetValue(kind == Kind::Whole ? QVariant(0) : QVariant(0.0));
}

void NumberInput::SetValue(const QVariant& value)
{
    m_value = value;
    TakeBack();
}

std::optional<QString> NumberInput::Take(const QString& typed)
{
    const std::optional<QString> refusal = m_kind == Kind::Whole ? TakeWhole(typed) : TakeDecimal(typed);
    // A refused text stays in the box, where the user can correct it.
    if (!refusal)
        TakeBack();
    return refusal;
}

std::optional<QString> NumberInput::TakeWhole(const QString& typed)
{
    static const QRegularExpression digits("^[0-9]+$");
    if (typed.isEmpty()) {
        m_value = 0;
        return std::nullopt;
    }
    // Tested before the digits, so that "-5" is told about the sign and not that it is no whole
    // number.
    if (typed.startsWith('-') || typed.startsWith('+'))
        return QString("„%1“ geht hier nicht: nur Zahlen ab 0, ohne Vorzeichen.").arg(typed);
    if (!digits.match(typed).hasMatch())
        return QString("„%1“ ist keine ganze Zahl.").arg(typed);
    // Beyond 18 digits a 64-bit number overflows too, and any such number is too large here.
    bool fits = false;
    // "2147483648" is parsed and then fails the limit by one; with 19 digits nothing is parsed and
    // fits stays false.
    const qint64 number = typed.size() <= 18 ? typed.toLongLong(&fits) : 0;
    if (!fits || number > LargestWhole)
        return QString("„%1“ ist zu groß: höchstens %2.").arg(typed, German().toString(LargestWhole));
    m_value = int(number);
    return std::nullopt;
}

std::optional<QString> NumberInput::TakeDecimal(const QString& typed)
{
    if (typed.isEmpty()) {
        m_value = 0.0;
        return std::nullopt;
    }
    const std::optional<double> number = ParseNumber(typed);
    if (!number)
        return QString("„%1“ ist keine Zahl. Bitte etwa als 1,5 eingeben.").arg(typed);
    if (!std::isfinite(*number))
        return QString("„%1“ ist zu groß.").arg(typed);
    m_value = *number;
    return std::nullopt;
}

void NumberInput::TakeBack()
{
    ShowText(DisplayText(m_value));
}

void NumberInput::Step(int direction)
{
    // The sum is made in 64 bits: one step above 2147483647 would overflow an int, but here it is
    // clamped back. A step down from 0 stays at 0. Decimal numbers have no such limits, so 0.5 can
    // step to -0.5.
    if (m_kind == Kind::Whole)
        m_value = int(std::clamp(m_value.toLongLong() + direction, qint64(0), LargestWhole));
    else
        m_value = m_value.toDouble() + direction;
    TakeBack();
}

} // namespace korvane
