#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace korvane {

/// A turning ring for work of unknown length. It uses a timer only while it is visible.
class Spinner : public QWidget
{
    Q_OBJECT

public:
    explicit Spinner(int size = 20);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_angle = 0;
};

} // namespace korvane
