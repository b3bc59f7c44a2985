/*
 * Looks up captions in a table that is read from the resource at the first call.
 */
#include "core/Lang.h"

#include "core/Text.h"

#include <QFile>
#include <QHash>

namespace korvane {
namespace {

QHash<QString, QString> ReadCaptions()
{
    QFile file(u":/captions.txt"_s);
    file.open(QIODevice::ReadOnly);

    QHash<QString, QString> captions;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u" = ");
        // Splits at the first " = ", so the text may contain another. Lines without one or with
        // nothing before it are skipped, and a written \n becomes a line break.
        if (equals > 0 && !line.startsWith(u'#'))
            captions.insert(line.first(equals), line.sliced(equals + 3).replace(u"\\n"_s, u"\n"_s));
    }
    return captions;
}

} // namespace

QString Lang::GetString(const QString& key)
{
    static const QHash<QString, QString> captions = ReadCaptions();
    const QString text = captions.value(key);
    return text.isEmpty() ? key : text;
}

} // namespace korvane
