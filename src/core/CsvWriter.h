#pragma once

#include <QStringList>

namespace korvane {

/// Builds a CSV text as German spreadsheets read it: ";" between the fields and CR LF after each line. A field is
/// quoted only if it holds a ";", a quote or a line break.
class CsvWriter
{
public:
    /// `Never` writes the fields as they are, for files whose readers split at every ";"; their writer keeps ";" and
    /// line breaks out of the fields.
    enum class Quoting { AsNeeded, Never };

    explicit CsvWriter(Quoting quoting = Quoting::AsNeeded) : m_quoting(quoting) {}

    void AddLine(const QStringList& fields);

    const QString& Text() const { return m_text; }
    /// Writes UTF-8. Throws Error, and then leaves an existing file as it was.
    void Save(const QString& path) const;

private:
    Quoting m_quoting;
    QString m_text;
};

} // namespace korvane
