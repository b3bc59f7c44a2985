#pragma once

#include "ui/TypedInput.h"

#include <QVariant>

namespace korvane {

/// A number column's input: a whole number without a sign, as a count or a setting has it, or a decimal number typed
/// in German ("1,5", "-2"). What it cannot hold (letters, a sign or a comma where only whole numbers go, a number
/// beyond what the column can store) is refused in words where it stands, and the value stays the one before. An
/// empty input is 0.
class NumberInput : public TypedInput
{
    Q_OBJECT

public:
    enum class Kind { Whole, Decimal };

    explicit NumberInput(Kind kind);

    /// An int for whole numbers, a double for decimal ones; shown as the column gives it.
    const QVariant& Value() const { return m_value; }
    void SetValue(const QVariant& value);

protected:
    std::optional<QString> Take(const QString& typed) override;
    void TakeBack() override;
    void Step(int direction) override;

private:
    std::optional<QString> TakeWhole(const QString& typed);
    std::optional<QString> TakeDecimal(const QString& typed);

    Kind m_kind;
    QVariant m_value;
};

} // namespace korvane
