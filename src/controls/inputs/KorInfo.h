#pragma once

#include <QPointer>
#include <QToolButton>

namespace korvane {

class Flyout;

/// A coloured marker on a record, with a note behind it. Both are changed in its flyout.
class KorInfo : public QToolButton
{
    Q_OBJECT

public:
    KorInfo();

    /// 0 grey, 1 green, 2 blue, 3 red.
    int InfoState() const { return m_state; }
    QString InfoText() const { return m_text; }
    /// It is ignored while the flyout is open.
    void SetInfo(int state, const QString& text);
    void CloseFlyout();

signals:
    /// The flyout has closed.
    void Changed();

private:
    void OpenFlyout();
    void SetColor();

    int m_state = 0;
    QString m_text;
    QPointer<Flyout> m_flyout;
};

} // namespace korvane
