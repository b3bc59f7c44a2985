#pragma once

#include <QLineEdit>

namespace korvane {

/// A text box that takes back a keystroke when the text no longer fits its data type. The expressions are loose: a
/// whole number need only begin with a digit.
class KorInput : public QLineEdit
{
    Q_OBJECT

public:
    enum ValueTypeEnum { INTEGER, DOUBLE, EMAIL, PHONE, CHARACTER, TIME };

    explicit KorInput(ValueTypeEnum dataType = INTEGER);

    ValueTypeEnum DataType() const { return m_dataType; }
    QString GetExpression() const;
    /// An int or a double, 0 for an empty box; invalid when the text is no such number.
    QVariant Number(bool whole = true) const;

    /// "7:5" gives "07:05". An empty text stays empty.
    static QString NormalizeTime(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FilterKeystroke();

    ValueTypeEnum m_dataType;
};

/// With INTEGER or DOUBLE.
using KorNumeric = KorInput;

} // namespace korvane
