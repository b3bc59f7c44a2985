#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace korvane {

/// One column of a dashboard item's layout: how a list shows it and what it gives a chart.
struct DashboardProperty
{
    QString ColumnName;
    QString ColumnHeader;
    bool Visible = false;
    QString Alignment = "left";
    bool IsDocument = false;
    QString SeriesType;
    /// "Value" and the column's number among those with a series type; names the value a chart row gets.
    QString TempColumnName;
    QString OrderDirection = "unsortiert";
    QString CustomColorName;

    /// None without a colour name. Throws Error for a name that is no colour.
    std::optional<QColor> CustomColorModel() const;
};

/// Reads and writes the layout XML of a dashboard item, a "root" with one "column" element per view column.
namespace DashboardLayout {

/// Throws Error when the text is no XML or a column lacks one of the six attributes that are always written.
std::vector<DashboardProperty> Read(const QString& layoutXml);
/// All eight attributes, in their order, of every column.
QString Write(const std::vector<DashboardProperty>& columns);
/// The view's columns in the view's order, each taking what the stored layout says of a column of its name.
std::vector<DashboardProperty> Merge(const QStringList& viewColumns, const QString& layoutXml);

} // namespace DashboardLayout
} // namespace korvane
