#pragma once

#include <QColor>
#include <QVariant>

#include <optional>

/// The conversions from record values to what is shown. Markup names them in a binding; code calls them directly.
namespace korvane::converters {

QString Double2String(double value);
/// The digits are hundredths, wherever the separators stand: "12" is 0.12. Nothing for a text without digits.
std::optional<double> String2Double(QString text);

QString BooleanToYesNo(bool value);
bool DashboardTableToVisibility(const QString& tableName);
QString TableObjectName(const QString& tableName);

/// The glyph code and colour of a processing state: 1 done, 2 under way, -1 failed, else waiting.
int ThreeStateSymbol(int state);
QColor ThreeStateColor(int state);

QString OrderCommunicationState(const QString& name);
QString PartnerOrderStateText(int number);
QColor PartnerOrderStateColor(int number);

using Converter = QVariant (*)(const QVariant&);
/// The converter that `{StaticResource name}` stands for, in any case; null when there is none.
Converter Find(const QString& name);

} // namespace korvane::converters
