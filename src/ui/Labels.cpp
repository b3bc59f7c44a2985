/*
 * Makes labels, icons and lines that take their look from fonts and palettes. The text makers all
 * end in the one-argument Label, which fixes the text format, and add font, colour or wrapping to
 * its result. The widgets have no parent yet, so the caller has to place them.
 */
#include "ui/Labels.h"

#include "ui/Icons.h"

#include <QPainter>

namespace korvane::ui {
namespace {

// Keeps the name, not a picture, and draws the outline anew at each paint, so it stays sharp at
// any size.
class IconView : public QWidget
{
public:
    IconView(QString icon, const QColor& color) : m_icon(std::move(icon)), m_color(color) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintIcon(painter, rect(), m_icon, m_color);
    }

private:
    QString m_icon;
    QColor m_color;
};

} // namespace

QLabel* Label(const QString& text)
{
    auto* label = new QLabel;
    // Left to itself, QLabel guesses the format and would render markup in a record; as plain text
    // "<b>x</b>" shows just as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* Label(const QString& text, const QFont& font, const QColor& color)
{
    QLabel* label = Label(text);
    label->setFont(font);
    SetTextColor(label, color);
    return label;
}

QLabel* Paragraph(const QString& text)
{
    QLabel* label = Label(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* Caption(const QString& text)
{
    return Label(text, theme::Font(12, QFont::Medium), theme::TextSecondary);
}

QLabel* Hint(const QString& text)
{
    QLabel* label = Label(text, theme::SmallFont(), theme::TextSecondary);
    label->setWordWrap(true);
    return label;
}

QLabel* Heading(const QString& text)
{
    return Label(text, theme::HeadingFont());
}

QLabel* Title(const QString& text)
{
    return Label(text, theme::TitleFont());
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Labels, buttons and inputs read their text colour from different roles, so all three are
    // set. The colour holds for the disabled state too.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    // A plain child widget paints no background of its own; without this the palette colour would
    // not show.
    widget->setAutoFillBackground(true);
}

QWidget* IconLabel(const QString& icon, const QColor& color, int size)
{
    auto* view = new IconView(icon, color);
    view->setFixedSize(size, size);
    return view;
}

QWidget* Divider(Qt::Orientation orientation)
{
    auto* line = new QWidget;
    SetBackground(line, theme::Hairline);
    // Only the thickness is fixed; the length is left to the layout.
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

} // namespace korvane::ui
