#pragma once

#include <QAbstractButton>

namespace korvane {

/// An on/off switch with its text to the right. `clicked` tells of the user's changes only, `toggled` of all.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& name, const QString& text = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
