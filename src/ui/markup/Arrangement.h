#pragma once

#include "ui/markup/TextBlock.h"

#include <QRectF>

// Where the elements of a template go. Nothing is kept between calls, since every row has other values.
namespace korvane::markup {

bool IsVisible(const Element& element, const Scope& scope);

/// The size that an element wants within a width, its margin included.
QSizeF Measure(const Element& element, const Scope& outside, double width);

/// The element's box, without its margin, in the slot that its parent gives it.
QRectF Place(const Element& element, const Scope& outside, const QRectF& slot);

/// The slot of each child of a grid or stack panel whose content lies in `rect`.
std::vector<QRectF> Slots(const Element& panel, const Scope& inside, const QRectF& rect);

} // namespace korvane::markup
