#pragma once

#include "ui/markup/Bindings.h"
#include "ui/markup/Converters.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPointF>

#include <limits>
#include <optional>
#include <vector>

/// The parsed form of a template. Only the files of this folder need it.
namespace korvane::markup {

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

/// An attribute that is either written out or bound to a path.
struct Value
{
    QVariant constant;
    QString path;
    converters::Converter converter = nullptr;

    QVariant Resolve(const Bindings& bindings) const
    {
        if (path.isEmpty())
            return constant;
        const QVariant value = bindings ? bindings(path) : QVariant();
        return converter ? converter(value) : value;
    }
};

/// A grid's row or column.
struct Track
{
    enum class Sizing { Fixed, Auto, Share };

    Sizing sizing = Sizing::Share;
    double amount = 1; ///< Pixels or shares.
    double minimum = 0;
    double maximum = Unbounded;
};

enum class Align { Start, Center, End, Stretch };

/// An element's size and place along one direction.
struct Extent
{
    std::optional<double> size;
    double minimum = 0;
    double maximum = Unbounded;
    Align align = Align::Stretch;
    int cell = 0;
    int span = 1;
    std::vector<Track> tracks;
    double spacing = 0;
};

/// One element with everything that any kind may carry. A container without tracks is a grid of one cell.
struct Element
{
    enum class Kind { Grid, StackPanel, TextBlock, Run };

    Kind kind = Kind::Grid;
    std::vector<Element> children;

    Extent horizontal;
    Extent vertical;
    Qt::Orientation orientation = Qt::Vertical;
    QMarginsF margin;
    QMarginsF padding;
    QMarginsF borderThickness;
    double cornerRadius = 0;
    double opacity = 1;
    double rotation = 0;
    QPointF rotationOrigin;

    Value visibility;
    Value background;
    Value borderBrush;
    Value foreground;
    Value text;

    /// Only what the markup set; the rest is inherited.
    QFont font;
    Qt::Alignment textAlignment = Qt::AlignLeft;
    bool wraps = false;
    int maxLines = 0;
};

/// Throws an Error that names the line and the column.
Element ReadMarkup(const QString& content);

/// Sets an attribute from its text. Throws an Error for an unknown attribute or a value that does not fit it.
void SetAttribute(Element& element, const QString& name, const QString& text);
void SetAttribute(Track& track, const QString& name, const QString& text);
double ReadNumber(const QString& text);

} // namespace korvane::markup
