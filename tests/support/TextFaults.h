#pragma once

#include <QStringList>

class QWidget;

namespace korvane {

/// Says which texts in view below the root cannot be read whole: captions, buttons, tab titles and column headers
/// that are cut without giving the whole text in a tooltip, texts and inputs that lie over each other, inputs squeezed
/// below their least width, texts cut off by the frame they lie in where nothing scrolls, and widgets given less room
/// than their layout needs, which lays its content over each other. A label that elides by
/// design, or that wraps and has the height for it, counts as whole. Layers open over the root are left to their own
/// look, each as a root of its own.
QStringList TextFaults(const QWidget* root);

/// The path of object names from the root to the widget.
QString PathOf(const QWidget* widget, const QWidget* root);

} // namespace korvane
