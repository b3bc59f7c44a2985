/*
 * Reads a workbook back through openpyxl in a Python process, which prints one line per row with
 * tabs between the cells, and splits that output into lists.
 */
#include "support/Workbook.h"

#include "support/Testing.h"

#include <QProcess>

namespace korvane {

std::vector<QStringList> ReadWorkbook(const QString& path)
{
    // Debian's own interpreter, where the package python3-openpyxl puts the library.
    QProcess reader;
    // The path travels as an argument of its own, so quotes or spaces in it cannot disturb the
    // script.
    reader.start("/usr/bin/python3", {"-c", R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    cells = []
    for c in row:
        typed = c.data_type != "s" or c.number_format != "General"
        cells.append(f"{c.data_type} {c.value!r} {c.number_format}" if typed else f"{c.data_type} {c.value}")
    print("\t".join(cells))
)",
                                      path});
    // Waits up to 60 seconds. A failure is noted and the function still returns what was printed,
    // possibly nothing.
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString() << " (python3-openpyxl missing?)";
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        rows.push_back(line.split('\t'));
    return rows;
}

} // namespace korvane
