#pragma once

#include "ui/markup/Bindings.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace korvane {

namespace markup {
struct Element;
}

/// A stored template: parsed once, then measured and painted for any number of records. Copies are cheap.
///
/// It knows DataTemplate, UserControl, Grid, StackPanel, Border, TextBlock, Run and a rotation, with their usual
/// attributes and bindings. It can reach no file and no address.
class Markup
{
public:
    /// What text has where the template does not say.
    struct Style
    {
        QFont font;
        QColor color;
    };
    static Style DefaultStyle();

    /// Shows nothing.
    Markup();
    /// Throws an Error that names the line and the column of the fault.
    explicit Markup(const QString& content);

    bool IsEmpty() const;

    QSize Measure(const Bindings& bindings, int width, const Style& style = DefaultStyle()) const;
    void Paint(QPainter& painter, const QRect& rect, const Bindings& bindings,
               const Style& style = DefaultStyle()) const;
    /// The text of each visible text block, for screen readers and tooltips.
    QStringList Texts(const Bindings& bindings) const;

private:
    std::shared_ptr<const markup::Element> m_root;
};

} // namespace korvane
