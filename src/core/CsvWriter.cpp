/*
 * Collects the lines in memory and writes them to disk in one go.
 */
#include "core/CsvWriter.h"

#include "core/Error.h"

#include <QSaveFile>

#include <algorithm>

namespace korvane {
namespace {

QString Quoted(QString field)
{
    const auto isSpecial = [](QChar character) { return QStringView(u";\"\r\n").contains(character); };
    if (std::ranges::none_of(std::as_const(field), isSpecial))
        return field;
    // Inner quotes are doubled before the outer ones are added: a"b;c becomes "a""b;c".
    return u'"' + field.replace("\"", "\"\"") + u'"';
}

} // namespace

void CsvWriter::AddLine(const QStringList& fields)
{
    QStringList written;
    for (const QString& field : fields)
        written << (m_quoting == Quoting::Never ? field : Quoted(field));
    m_text += written.join(u';') + "\r\n";
}

void CsvWriter::Save(const QString& path) const
{
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit; if an earlier step fails, commit is skipped
    // and the new content is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_text.toUtf8()) < 0 || !file.commit())
        throw Error(QString("Die Datei „%1“ konnte nicht geschrieben werden.").arg(path));
}

} // namespace korvane
