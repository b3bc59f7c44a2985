/*
 * Measures, paints and lists the texts of a parsed template for one set of bindings. Painting
 * walks the tree from the root: an element places its box in the slot its parent gave it, paints
 * its frame, then either its text or its children in the slots within its content area. A Scope
 * goes down with the walk and carries bindings, font and colour. The tree itself stays const and
 * is shared between copies, so what differs from record to record has to travel in the Scope.
 */
#include "ui/markup/Markup.h"

#include "ui/Theme.h"
#include "ui/markup/Arrangement.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {
namespace {

using markup::Element;
using markup::Scope;

void PaintFrame(QPainter& painter, const Element& element, const Scope& scope, const QRectF& box)
{
    const double radius = element.cornerRadius;
    const auto outline = [](const QRectF& rect, double corner) {
        QPainterPath path;
        path.addRoundedRect(rect, corner, corner);
        return path;
    };

    if (const QColor background = scope.ColorOf(element.background); background.isValid())
        painter.fillPath(outline(box, radius), background);
    if (const QColor border = scope.ColorOf(element.borderBrush); border.isValid()) {
        QPainterPath ring = outline(box, radius);
        // The inner outline cuts the hole: a QPainterPath fills by the odd-even rule unless told
        // otherwise, so what lies within both outlines stays clear. A radius of 8 with a border of
        // 2 gives an inner radius of 6; a radius of 1 is held at 0.
        ring.addPath(outline(box.marginsRemoved(element.borderThickness),
                             std::max(0.0, radius - element.borderThickness.left())));
        painter.fillPath(ring, border);
    }
}

void Rotate(QPainter& painter, const Element& element, const QRectF& box)
{
    // The origin is a fraction of the box, so 0.5 and 0.5 turn it about its centre.
    const QPointF origin =
        box.topLeft() + QPointF(box.width() * element.rotationOrigin.x(), box.height() * element.rotationOrigin.y());
    painter.translate(origin);
    painter.rotate(element.rotation);
    // Moves back, so that the box and slot coordinates computed before the rotation still hold.
    painter.translate(-origin);
}

void PaintElement(QPainter& painter, const Element& element, const Scope& outside, const QRectF& slot)
{
    if (!IsVisible(element, outside))
        return;
    const QRectF box = Place(element, outside, slot);
    const QRectF content = box.marginsRemoved(element.padding + element.borderThickness);
    const Scope inside = outside.Inside(element);

    painter.save();
    // setOpacity replaces the painter's value, so nesting needs the product: 0.5 within 0.5 paints
    // at 0.25.
    painter.setOpacity(painter.opacity() * element.opacity);
    if (element.rotation != 0)
        Rotate(painter, element, box);
    PaintFrame(painter, element, inside, box);

    if (element.kind == Element::Kind::TextBlock) {
        markup::TextBlock(element, inside).Paint(painter, content);
    } else {
        const std::vector<QRectF> places = Slots(element, inside, content);
        for (size_t i = 0; i < places.size(); ++i)
            PaintElement(painter, element.children[i], inside, places[i]);
    }
    painter.restore();
}

void CollectTexts(const Element& element, const Scope& scope, QStringList& texts)
{
    // A hidden element ends the walk here, so the texts below it are left out as well.
    if (!IsVisible(element, scope))
        return;
    if (element.kind == Element::Kind::TextBlock) {
        texts << markup::TextBlock(element, scope).PlainText();
        return;
    }
    for (const Element& child : element.children)
        CollectTexts(child, scope, texts);
}

} // namespace

Markup::Style Markup::DefaultStyle()
{
    static const Style style{theme::Font(), theme::Text};
    return style;
}

// An empty root instead of a null pointer lets the other methods use m_root without a check.
Markup::Markup() : m_root(std::make_shared<Element>()) {}

Markup::Markup(const QString& content) : m_root(std::make_shared<Element>(markup::ReadMarkup(content))) {}

bool Markup::IsEmpty() const
{
    return m_root->children.empty();
}

QSize Markup::Measure(const Bindings& bindings, int width, const Style& style) const
{
    const QSizeF size = markup::Measure(*m_root, {bindings, style.font, style.color}, width);
    return {qCeil(size.width()), qCeil(size.height())};
}

void Markup::Paint(QPainter& painter, const QRect& rect, const Bindings& bindings, const Style& style) const
{
    painter.save();
    // Intersecting keeps a clip that the caller has already set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintElement(painter, *m_root, {bindings, style.font, style.color}, rect);
    painter.restore();
}

QStringList Markup::Texts(const Bindings& bindings) const
{
    QStringList texts;
    CollectTexts(*m_root, {bindings, DefaultStyle().font, DefaultStyle().color}, texts);
    return texts;
}

} // namespace korvane
