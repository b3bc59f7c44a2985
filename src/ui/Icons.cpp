/*
 * Draws icons as filled vector paths taken from an icon font. Icon wraps a name and a colour in an
 * engine, which picks the colour for the mode and state at paint time and hands the rest to
 * PaintIcon. PaintIcon scales an outline that is shaped once per name and then kept in a cache,
 * which IconExists reads and fills too. The cache has no lock, so these functions belong on one
 * thread.
 */
#include "ui/Icons.h"

#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace korvane::ui {
namespace {

// Outlines are shaped at this size and PaintIcon divides by it again: a side of 24 gives a scale
// of 24 / 96 = 0.25.
constexpr int OutlineSize = 96;

/// The font turns a name into one glyph by a ligature; a name it does not know stays a row of letters.
QPainterPath ShapeOutline(const QString& name)
{
    QFont font("Material Icons");
    font.setPixelSize(OutlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without this, another font could supply glyphs that this one lacks.
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) {
        qWarning("There is no icon named \"%s\"", qPrintable(name));
        return {};
    }
    // A glyph's path starts at the baseline, with negative y above it. Moving it down by 96 brings
    // that part into the square from 0 to 96 that PaintIcon expects.
    return runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]).translated(0, OutlineSize);
}

QPainterPath Outline(const QString& name)
{
    // Empty outlines are kept as well, so an unknown name is shaped and warned about once, not at
    // every paint.
    static QHash<QString, QPainterPath> outlines;
    auto found = outlines.constFind(name);
    if (found == outlines.cend())
        found = outlines.insert(name, ShapeOutline(name));
    return *found;
}

class FontIconEngine : public QIconEngine
{
public:
    FontIconEngine(QString name, const QColor& color) : m_name(std::move(name)), m_color(color) {}

    QIconEngine* clone() const override { return new FontIconEngine(m_name, m_color); }
    QString iconName() override { return m_name; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        PaintIcon(*painter, rect, m_name, Color(mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap holds undefined pixels, which would show around the icon.
        pixmap.fill(Qt::transparent);
        // An empty size gives a null pixmap, which no painter can draw on.
        if (!pixmap.isNull()) {
            QPainter painter(&pixmap);
            paint(&painter, pixmap.rect(), mode, state);
        }
        return pixmap;
    }

private:
    QColor Color(QIcon::Mode mode, QIcon::State state) const
    {
        if (mode == QIcon::Disabled)
            return theme::TextDisabled;
        // A switched-on icon takes the accent only if it has the default colour; one made in
        // another colour keeps it.
        return state == QIcon::On && m_color == theme::TextSecondary ? theme::Accent : m_color;
    }

    QString m_name;
    QColor m_color;
};

} // namespace

QIcon Icon(const QString& name, const QColor& color)
{
    // The QIcon takes ownership of the engine.
    return name.isEmpty() ? QIcon() : QIcon(new FontIconEngine(name, color));
}

void PaintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    if (name.isEmpty())
        return;
    const qreal side = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves before scaling, so the offset counts in the painter's own units. In a rectangle of 40
    // by 24 at the origin the side is 24, the centre (20, 12) and the icon's corner (8, 0).
    painter.translate(rect.center() - QPointF(side, side) / 2);
    painter.scale(side / OutlineSize, side / OutlineSize);
    painter.fillPath(Outline(name), color);
    painter.restore();
}

bool IconExists(const QString& name)
{
    return !Outline(name).isEmpty();
}

QString IconNameOfGlyph(int code)
{
    static const QHash<int, QString> names{
        {0xE10A, "close"},       {0xE10B, "check"},         {0xE10F, "home"},        {0xE115, "settings"},
        {0xE118, "download"},    {0xE121, "schedule"},      {0xE125, "groups"},      {0xE128, "public"},
        {0xE130, "description"}, {0xE134, "sticky_note_2"}, {0xE136, "info"},        {0xE13D, "person"},
        {0xE141, "push_pin"},    {0xE14A, "campaign"},      {0xE150, "input"},       {0xE160, "assignment"},
        {0xE163, "event"},       {0xE168, "contacts"},      {0xE171, "assignment"},  {0xE178, "build"},
        {0xE181, "campaign"},    {0xE196, "location_off"},  {0xE19E, "attach_file"}, {0xE1A6, "badge"},
        {0xE1C3, "category"},    {0xE1C9, "verified"},      {0xE1D5, "task_alt"},
    };
    // A code outside the table gets the "label" icon, so the result is never empty.
    return names.value(code, "label");
}

} // namespace korvane::ui
