#pragma once

#include <QStringList>

#include <vector>

namespace korvane {

/// Each row of the first sheet of a workbook as a spreadsheet library of its own reads it. A cell is its kind (s text,
/// n number, d date, f formula) and its value, and where the value is more than text also its number format:
/// "s Zander", "n 120 General", "d datetime.datetime(2027, 2, 3, 17, 0) dd.mm.yyyy hh:mm", "n None General".
std::vector<QStringList> ReadWorkbook(const QString& path);

} // namespace korvane
