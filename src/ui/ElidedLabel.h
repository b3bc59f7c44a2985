#pragma once

#include <QLabel>

namespace korvane {

/// One line of text that gives way instead of widening its window; a shortened text is shown whole as the tooltip.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = {});

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
