#pragma once

#include "ui/Layer.h"
#include "ui/Layout.h"

namespace korvane {

/// A small card next to the thing it is about. A click outside, Escape, or the end of the anchor closes it.
class Flyout : public Layer
{
    Q_OBJECT

public:
    Flyout();
    explicit Flyout(const ui::Item& content, int padding = theme::Padding);

    void SetContent(const ui::Item& content, int padding = theme::Padding);
    /// A width or height of 0 follows the content.
    void SetPreferredSize(int width, int height = 0);
    /// Opens below the anchor, or wherever else there is room. `area` is a part of the anchor, such as a painted bar.
    void ShowAt(QWidget* anchor, const QRect& area = {});

protected:
    QRect CardGeometry(const QRect& host) const override;
    void OnClickOutside() override { Close(); }

private:
    QRect m_anchor;
    QSize m_preferredSize{0, 0};
};

} // namespace korvane
