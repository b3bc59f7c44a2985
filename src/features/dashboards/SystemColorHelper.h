#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <vector>

namespace korvane {

/// A named colour that a dashboard column can give its chart series.
struct ColorItem
{
    QColor Color = QColor(255, 0, 0);
    QString Name;

    /// "#AARRGGBB" in upper case: #FFFF0000 for red.
    QString Representation() const;
};

/// The fixed list of colour names offered for chart series, and the reading of a colour text.
class SystemColorHelper
{
public:
    /// A new list of the 138 entries, in their fixed order.
    static std::vector<ColorItem> GetSystemColorList();
    static QHash<QString, QColor> ColorNames();
    /// A name of the list (in any case), or "#AARRGGBB", "#RRGGBB". Throws Error for any other text.
    static QColor ColorFromText(const QString& text);
};

} // namespace korvane
