/*
 * Paints an icon, a text and a hint as one centred block, and words the hint for a search without
 * results. Set stores the three strings and asks for a repaint; paintEvent measures them afresh
 * each time, so no geometry is kept between paints.
 */
#include "ui/EmptyState.h"

#include "core/Format.h"

#include "ui/Icons.h"
#include "ui/Painting.h"

#include <QPainter>

namespace korvane {

QString NothingFound::Hint(const QString& term, int searchedRows)
{
    if (term.isEmpty())
        return "Der Filter trifft auf keinen Eintrag zu.";
    if (searchedRows == 0)
        return QString("Für „%1“ wurde nichts gefunden.").arg(term);
    // Both values go into one arg call, which replaces them in a single pass, so a term that
    // itself contains "%2" stays as typed.
    return QString("Für „%1“ wurde unter den %2 geladenen Einträgen nichts gefunden; weitere sind nicht geladen. "
                   "Ein Filter lädt alle, auf die er zutrifft.")
        .arg(term, German().toString(searchedRows));
}

EmptyState::EmptyState(const QString& icon, const QString& text, const QString& hint)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Set(icon, text, hint);
}

void EmptyState::Set(const QString& icon, const QString& text, const QString& hint)
{
    m_icon = icon;
    m_text = text;
    m_hint = hint;
    setAccessibleName(text);
    update();
}

void EmptyState::paintEvent(QPaintEvent*)
{
    constexpr int Disc = 52;
    constexpr int Flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFont textFont = theme::Font(theme::FontSize, QFont::Medium);
    const int textWidth = std::min(360, width() - 2 * theme::Padding);
    // A strip too narrow for a word, such as a folded list, stays plain.
    if (textWidth < 120)
        return;
    const QRect column((width() - textWidth) / 2, 0, textWidth, height());
    const int textHeight = QFontMetrics(textFont).boundingRect(column, Flags, m_text).height() + 4;
    const int hintHeight =
        m_hint.isEmpty() ? 0 : QFontMetrics(theme::SmallFont()).boundingRect(column, Flags, m_hint).height();
    // The icon is dropped when the height is short, leaving the room to the words. With a text
    // height of 20 and a hint height of 30 it needs 52 + 20 + 30 + 32 = 134. At a height of 140 it
    // takes 64 with its gap, and the block starts at (140 - 64 - 20 - 30) / 2 = 13.
    const int iconHeight = m_icon.isEmpty() || height() < Disc + textHeight + hintHeight + 32 ? 0 : Disc + 12;
    const int top = (height() - iconHeight - textHeight - hintHeight) / 2;

    QPainter painter(this);
    if (iconHeight > 0) {
        const QRectF disc((width() - Disc) / 2, top, Disc, Disc);
        ui::PaintBox(painter, disc, theme::Hover, Qt::transparent, Disc / 2);
        ui::PaintIcon(painter, disc.adjusted(13, 13, -13, -13), m_icon, theme::BorderStrong);
    }
    painter.setPen(theme::TextSecondary);
    painter.setFont(textFont);
    // The column starts at y = 0, so shifting it by an offset puts the text exactly there.
    painter.drawText(column.translated(0, top + iconHeight), Flags, m_text);
    painter.setFont(theme::SmallFont());
    painter.drawText(column.translated(0, top + iconHeight + textHeight), Flags, m_hint);
}

} // namespace korvane
