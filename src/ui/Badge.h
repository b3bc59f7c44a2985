#pragma once

#include "ui/Theme.h"

#include <QLabel>

namespace korvane {

/// A small coloured pill for a state or a count. Without text it paints nothing.
class Badge : public QLabel
{
    Q_OBJECT

public:
    explicit Badge(const QString& text = {}, theme::Tone tone = theme::Tone::Neutral);

    void SetTone(theme::Tone tone);
    /// For colours that come from records, such as an order state's.
    void SetColor(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
};

} // namespace korvane
