/*
 * Works out boxes for a template's elements in two passes that share no state. Going up, Measure
 * asks an element for its wanted size, which leads through BoxSize and ContentSize to the
 * children's own Measure. Going down, Slots divides a panel's rectangle among its children, and
 * Place fits one child into its slot. Both passes use ArrangeGrid and ArrangeStack, so measured
 * and placed sizes follow the same rules.
 */
#include "ui/markup/Arrangement.h"

namespace korvane::markup {
namespace {

double Across(const QMarginsF& margins)
{
    return margins.left() + margins.right();
}

double Down(const QMarginsF& margins)
{
    return margins.top() + margins.bottom();
}

// The minimum is applied last and wins a conflict: size 50 with minimum 80 and maximum 60 gives
// 80. std::clamp would be undefined there.
double Limited(double size, double minimum, double maximum)
{
    return std::max(minimum, std::min(size, maximum));
}

// A written size replaces the offered one but still obeys the limits.
double SizeWithin(const Extent& extent, double offered)
{
    return Limited(extent.size.value_or(offered), extent.minimum, extent.maximum);
}

// Stretch is handled like Center, so a stretched element held back by its maximum sits in the
// middle. An element larger than its room starts at the near edge.
double OffsetIn(double room, double size, Align align)
{
    const double slack = std::max(0.0, room - size);
    return align == Align::Start ? 0 : align == Align::End ? slack : std::floor(slack / 2);
}

/// The columns or the rows of a grid, sized for its children.
class Tracks
{
public:
    /// `wanted` tells how much room a child would like along this direction.
    template <class Wanted>
    Tracks(const Element& grid, Extent Element::* direction, double room, Wanted wanted)
        : m_direction(direction), m_spacing((grid.*direction).spacing)
    {
        const std::vector<Track> single(1);
        const std::vector<Track>& tracks = (grid.*direction).tracks.empty() ? single : (grid.*direction).tracks;
        // In unbounded room there is nothing to share out, so shares are sized by content like
        // Auto tracks.
        const auto followsContent = [&](const Track& track) {
            return track.sizing == Track::Sizing::Auto || (track.sizing == Track::Sizing::Share && std::isinf(room));
        };

        for (const Track& track : tracks)
            m_sizes.push_back(track.sizing == Track::Sizing::Fixed ? track.amount : 0);
        // A spanning child widens just its last track, by what the tracks so far lack. With a
        // fixed 100, an Auto track, spacing 10 and a wanted 150, Size gives 110 and the Auto track
        // grows to 40.
        for (const Element& child : grid.children) {
            if (const size_t last = End(child) - 1; followsContent(tracks[last]))
                m_sizes[last] += std::max(0.0, wanted(child) - Size(child));
        }
        // Shares in finite room are still 0 here and must stay so, since Total() is about to be
        // subtracted from the room. ShareOut limits them itself.
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (tracks[i].sizing != Track::Sizing::Share || std::isinf(room))
                m_sizes[i] = Limited(m_sizes[i], tracks[i].minimum, tracks[i].maximum);
        }
        if (std::isfinite(room))
            ShareOut(tracks, std::max(0.0, room - Total()));
    }

    // Between counts one spacing per track, so the one after the last track is taken off again.
    double Total() const { return Between(0, m_sizes.size()) - m_spacing; }
    double Offset(const Element& child) const { return Between(0, Begin(child)); }
    double Size(const Element& child) const { return Between(Begin(child), End(child)) - m_spacing; }

private:
    // A cell beyond the grid falls into the last track: cell 5 of three tracks becomes 2.
    size_t Begin(const Element& child) const { return std::min<size_t>((child.*m_direction).cell, m_sizes.size() - 1); }
    size_t End(const Element& child) const
    {
        // The span is cut at the grid's edge. With a span of at least 1, End stays above Begin,
        // which the constructor's End - 1 needs.
        return std::min(Begin(child) + (child.*m_direction).span, m_sizes.size());
    }
    double Between(size_t begin, size_t end) const
    {
        return std::accumulate(m_sizes.begin() + begin, m_sizes.begin() + end, m_spacing * (end - begin));
    }

    void ShareOut(const std::vector<Track>& tracks, double rest)
    {
        double shares = 0;
        for (const Track& track : tracks)
            shares += track.sizing == Track::Sizing::Share ? track.amount : 0;
        // A rest of 300 with shares 1 and 2 gives 100 and 200. Rounding down keeps whole pixels,
        // and what rounding or limits change is not dealt out again.
        for (size_t i = 0; i < tracks.size() && shares > 0; ++i) {
            if (tracks[i].sizing == Track::Sizing::Share)
                m_sizes[i] =
                    Limited(std::floor(rest * tracks[i].amount / shares), tracks[i].minimum, tracks[i].maximum);
        }
    }

    // Chooses `horizontal` or `vertical`, so the same code sizes columns and rows.
    Extent Element::* m_direction;
    double m_spacing;
    std::vector<double> m_sizes;
};

/// The children's slots, relative to the panel's content, and the size of them all.
struct Arrangement
{
    // One per child in the children's order, hidden ones included, so that indices match.
    std::vector<QRectF> places;
    QSizeF size{0, 0};
};

Arrangement ArrangeGrid(const Element& grid, const Scope& scope, QSizeF room)
{
    const Tracks columns(grid, &Element::horizontal, room.width(),
                         [&](const Element& child) { return Measure(child, scope, room.width()).width(); });
    // Rows come after columns because a child's height depends on the width its columns give it.
    const Tracks rows(grid, &Element::vertical, room.height(),
                      [&](const Element& child) { return Measure(child, scope, columns.Size(child)).height(); });

    Arrangement arrangement{.size = {columns.Total(), rows.Total()}};
    for (const Element& child : grid.children)
        arrangement.places.emplace_back(columns.Offset(child), rows.Offset(child), columns.Size(child),
                                        rows.Size(child));
    return arrangement;
}

Arrangement ArrangeStack(const Element& stack, const Scope& scope, QSizeF room)
{
    const bool isRow = stack.orientation == Qt::Horizontal;
    Arrangement arrangement;
    double next = 0;
    for (const Element& child : stack.children) {
        const QSizeF size = Measure(child, scope, isRow ? std::max(0.0, room.width() - next) : room.width());
        const QPointF corner = isRow ? QPointF(next, 0) : QPointF(0, next);
        arrangement.places.emplace_back(corner, isRow ? QSizeF(size.width(), room.height())
                                                      : QSizeF(room.width(), size.height()));
        // A hidden child keeps its place in the list but adds neither size nor spacing.
        if (IsVisible(child, scope)) {
            // Taking the far corner leaves out the trailing spacing: two children 20 high with
            // spacing 5 make 45, not 50.
            arrangement.size = arrangement.size.expandedTo(size + QSizeF(corner.x(), corner.y()));
            next += (isRow ? size.width() : size.height()) + stack.vertical.spacing;
        }
    }
    return arrangement;
}

QSizeF ContentSize(const Element& element, const Scope& inside, double width)
{
    if (element.kind == Element::Kind::TextBlock)
        return TextBlock(element, inside).Measure(width);
    if (element.kind == Element::Kind::StackPanel)
        return ArrangeStack(element, inside, {width, Unbounded}).size;

    // A single cell, as in a border, hugs its content. Columns share the width that is offered.
    if (element.horizontal.tracks.empty() && element.vertical.tracks.empty()) {
        QSizeF size(0, 0);
        for (const Element& child : element.children)
            size = size.expandedTo(Measure(child, inside, width));
        return size;
    }
    return ArrangeGrid(element, inside, {width, Unbounded}).size;
}

// Width and height include padding and border. A width of 200 with padding 10 and border 1 on each
// side leaves 178 for the content.
QSizeF BoxSize(const Element& element, const Scope& outside, double width)
{
    const QMarginsF frame = element.padding + element.borderThickness;
    const QSizeF content = ContentSize(element, outside.Inside(element),
                                       std::max(0.0, SizeWithin(element.horizontal, width) - Across(frame)));
    return {SizeWithin(element.horizontal, content.width() + Across(frame)),
            SizeWithin(element.vertical, content.height() + Down(frame))};
}

} // namespace

bool IsVisible(const Element& element, const Scope& scope)
{
    const QVariant visible = element.visibility.Resolve(scope.bindings);
    // No value counts as visible, whether the attribute is unset or its path yields nothing.
    return !visible.isValid() || visible.toBool();
}

QSizeF Measure(const Element& element, const Scope& outside, double width)
{
    if (!IsVisible(element, outside))
        return {0, 0};
    const QSizeF box = BoxSize(element, outside, std::max(0.0, width - Across(element.margin)));
    // Negative margins may shrink the box, but not below zero.
    return box.grownBy(element.margin).expandedTo({0, 0});
}

QRectF Place(const Element& element, const Scope& outside, const QRectF& slot)
{
    const QRectF room = slot.marginsRemoved(element.margin);
    const bool fillsWidth = element.horizontal.align == Align::Stretch;
    // Without any height to fill, a stretched element falls back to its measured height.
    const bool fillsHeight = element.vertical.align == Align::Stretch && room.height() > 0;
    // Measuring walks the whole subtree, so it is skipped when both directions are filled.
    const QSizeF wanted = fillsWidth && fillsHeight ? QSizeF() : BoxSize(element, outside, std::max(0.0, room.width()));

    const double width = fillsWidth ? SizeWithin(element.horizontal, room.width()) : wanted.width();
    const double height = fillsHeight ? SizeWithin(element.vertical, room.height()) : wanted.height();
    return {room.left() + OffsetIn(room.width(), width, element.horizontal.align),
            room.top() + OffsetIn(room.height(), height, element.vertical.align), width, height};
}

std::vector<QRectF> Slots(const Element& panel, const Scope& inside, const QRectF& rect)
{
    const auto arrange = panel.kind == Element::Kind::StackPanel ? ArrangeStack : ArrangeGrid;
    // A panel smaller than its frame can have a negative content size, which counts as empty.
    std::vector<QRectF> places = arrange(panel, inside, rect.size().expandedTo({0, 0})).places;
    for (QRectF& place : places)
        place.translate(rect.topLeft());
    return places;
}

} // namespace korvane::markup
