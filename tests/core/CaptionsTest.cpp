#include "support/Testing.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace korvane {
namespace {

/// Where the code names a caption by a literal key: the lookup itself, a column's header, and the small helpers that
/// look up their first argument. Each with the file and line, for the message.
std::vector<std::pair<QString, QString>> CaptionKeysOfTheCode()
{
    static const QRegularExpression use(R"(\b(?:GetString|Header|caption|add|AddLine)\(\s*"([^"\\]+)\")");
    // A German text may stand in for a key and is shown as it is; a key reads like an identifier.
    static const QRegularExpression key(
        R"(^[a-z][A-Za-z0-9]*(_[A-Za-z0-9]+)*$|^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$)");
    std::vector<std::pair<QString, QString>> keys;
    QDirIterator files("src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (const QRegularExpressionMatch& match : use.globalMatch(lines[line])) {
                if (key.match(match.captured(1)).hasMatch())
                    keys.emplace_back(match.captured(1), file.fileName() + ':' + QString::number(line + 1));
            }
        }
    }
    return keys;
}

/// The keys that have a text in the caption file.
QSet<QString> KeysWithText()
{
    QFile file("resources/captions.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u" = ");
        if (equals > 0 && !line.startsWith(u'#') && !line.sliced(equals + 3).trimmed().isEmpty())
            keys << line.first(equals);
    }
    return keys;
}

TEST(Captions, EveryKeyThatTheCodeNamesHasAGermanText)
{
    const auto keys = CaptionKeysOfTheCode();
    ASSERT_GT(keys.size(), 100u); // the scan found the code
    const QSet<QString> known = KeysWithText();
    for (const auto& [key, place] : keys)
        EXPECT_TRUE(known.contains(key)) << place.toStdString() << " names the caption " << key.toStdString()
                                         << ", which resources/captions.txt lacks";
}

} // namespace
} // namespace korvane
