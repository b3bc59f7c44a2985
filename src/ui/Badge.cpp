/*
 * Paints a rounded box and lets QLabel draw its text on top; SetTone and SetColor change the
 * background together with a text colour to go with it.
 */
#include "ui/Badge.h"

#include "ui/Labels.h"
#include "ui/Painting.h"

#include <QPainter>

namespace korvane {

Badge::Badge(const QString& text, theme::Tone tone)
{
    // Keeps a text with markup characters from being shown as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(theme::Font(11, QFont::DemiBold));
    setAlignment(Qt::AlignCenter);
    setContentsMargins(theme::Gap, 3, theme::Gap, 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTone(tone);
}

void Badge::SetTone(theme::Tone tone)
{
    m_background = theme::ToneBackground(tone);
    ui::SetTextColor(this, theme::ToneColor(tone));
    update();
}

void Badge::SetColor(const QColor& background)
{
    m_background = background;
    ui::SetTextColor(this, theme::TextOn(background));
    update();
}

void Badge::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    ui::PaintBox(painter, rect(), m_background, Qt::transparent, height() / 2.0);
    // QLabel opens its own painter on this widget, so this one must have ended.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace korvane
