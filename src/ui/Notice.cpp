/*
 * Draws a tinted box and an icon beneath the label's own text; Show swaps tone and text together
 * and hides the label when the text is empty.
 */
#include "ui/Notice.h"

#include "ui/Icons.h"
#include "ui/Painting.h"

#include <QPainter>

namespace korvane {

Notice::Notice(const QString& text, theme::Tone tone) : m_tone(tone)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setContentsMargins(36, 9, 12, 9);
    if (text.isEmpty())
        hide();
}

void Notice::Show(const QString& text, theme::Tone tone)
{
    m_tone = tone;
    setText(text);
    setVisible(!text.isEmpty());
    update();
}

void Notice::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ui::PaintBox(painter, rect(), theme::ToneBackground(m_tone));
    ui::PaintIcon(painter, QRect(10, 8, theme::IconSize, theme::IconSize), theme::ToneIcon(m_tone),
                  theme::ToneColor(m_tone));
    // QLabel opens its own painter on this widget, so this one must end first.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace korvane
