#pragma once

#include <QStringList>

namespace korvane {

/// Builds a CSV text as German spreadsheets read it: ";" between the fields and CR LF after each line. A field is
/// quoted only if it holds a ";", a quote or a line break.
class CsvWriter
{
public:
    void AddLine(const QStringList& fields);

    const QString& Text() const { return m_text; }
    /// Writes UTF-8. Throws Error, and then leaves an existing file as it was.
    void Save(const QString& path) const;

private:
    QString m_text;
};

} // namespace korvane
