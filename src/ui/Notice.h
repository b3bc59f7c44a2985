#pragma once

#include "ui/Theme.h"

#include <QLabel>

namespace korvane {

/// A tinted message line inside a form or dialog. It is hidden while it has nothing to say.
class Notice : public QLabel
{
    Q_OBJECT

public:
    explicit Notice(const QString& text = {}, theme::Tone tone = theme::Tone::Info);

    void Show(const QString& text, theme::Tone tone = theme::Tone::Danger);
    void Clear() { Show({}); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    theme::Tone m_tone;
};

} // namespace korvane
