#pragma once

#include <QLineEdit>

namespace korvane {

/// An amount that is typed as whole hundredths: "1250" becomes 12,50. Out of range it turns red and takes no more
/// digits.
class KorDouble : public QLineEdit
{
    Q_OBJECT

public:
    explicit KorDouble(double minValue = 0, double maxValue = 1'000'000, int divisor = 100);

    /// Includes what is being typed.
    double DblValue() const;
    void SetDblValue(double value);

signals:
    /// The user has left the box with another amount.
    void Changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double TypedNumber() const;
    bool IsOutOfRange() const;

    double m_value = 0;
    double m_minValue;
    double m_maxValue;
    int m_divisor;
};

} // namespace korvane
