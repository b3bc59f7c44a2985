#include "ui/ProgressText.h"

#include "core/Format.h"
#include "ui/Labels.h"
#include "ui/Theme.h"

namespace korvane {

ProgressText::ProgressText()
{
    setTextFormat(Qt::PlainText);
    setFont(theme::Font(12, QFont::Medium));
    ui::SetTextColor(this, theme::TextSecondary);
}

void ProgressText::Show(const QString& step, int done, int total)
{
    const bool counts = step.contains(u"%1");
    if (step != m_step || total != m_total) {
        Clear();
        m_step = step;
        m_total = total;
        // A label whose size may change lays out its window again with each new text.
        if (counts) {
            setText(Filled(WidestCount()));
            setFixedSize(sizeHint());
        }
    }
    setText(counts ? Filled(German().toString(done)) : step);
}

void ProgressText::Clear()
{
    m_step.clear();
    m_total = 0;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    clear();
}

QString ProgressText::Filled(const QString& count) const
{
    return m_step.arg(count, German().toString(m_total));
}

QString ProgressText::WidestCount() const
{
    // The advances are fractional, and the rounded ones of two digits may tie where their sums in a long count do not.
    const QFontMetricsF metrics(font(), this);
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    QString count = German().toString(m_total);
    for (QChar& character : count) {
        if (character.isDigit())
            character = widest;
    }
    return count;
}

} // namespace korvane
