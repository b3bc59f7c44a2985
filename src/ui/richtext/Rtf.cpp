/*
 * Reads RTF into a QTextDocument and writes one back as RTF. The reader eats its input from the
 * front: braces save and restore the group state, control words change it, and characters gather
 * in m_pending until Flush inserts them in the current format. So Flush has to run before that
 * format changes or a group ends. The writer goes through blocks and fragments and puts a
 * formatted fragment in a group of its own, so that its format ends at the brace.
 */
#include "ui/richtext/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace korvane {
namespace {

/// Code page 1252 is Latin-1 except for these 32.
QChar FromWindowsByte(uchar byte)
{
    static constexpr QStringView upper = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    // The table starts at 0x80, so 0x80 takes entry 0 and 0x9F entry 31; bytes outside that range
    // equal their Unicode value.
    return byte >= 0x80 && byte < 0xA0 ? upper[byte - 0x80] : QChar(byte);
}

/// A character that nobody types, such as the NUL or backspace that a control word can stand for. Tab and paragraph
/// end are typed.
bool IsControl(QChar character)
{
    return character < u' ' && character != u'\t' && character != u'\n';
}

bool IsAsciiLetter(QChar character)
{
    // Without the ASCII test an umlaut right after a control word would be read as part of the
    // word.
    return character.unicode() < 0x80 && character.isLetter();
}

class RtfReader
{
public:
    RtfReader(QStringView rtf, QTextDocument& document) : m_rest(rtf), m_cursor(&document) {}

    void Read()
    {
        m_cursor.beginEditBlock();
        // Bare line ends in the source match no branch and are dropped; paragraphs come from
        // control words and symbols.
        while (!m_rest.isEmpty()) {
            const QChar character = Take();
            // The inner group starts as a copy, so it inherits format and skipping. Characters
            // still waiting have the same format and need no Flush yet.
            if (character == u'{')
                m_outer.push_back(m_group);
            else if (character == u'}')
                CloseGroup();
            else if (character == u'\\')
                ReadControl();
            else if (character.unicode() >= u' ' || character == u'\t')
                Add(character);
        }
        Flush();
        // Every paragraph ends in a mark, the last one too.
        if (m_cursor.atBlockStart())
            m_cursor.deletePreviousChar();
        m_cursor.endEditBlock();
    }

private:
    struct Group
    {
        QTextCharFormat format;
        int substitutes = 1; ///< How many characters stand in for a Unicode one, for readers that know no better.
        bool skipped = false;
    };

    QChar Take()
    {
        const QStringView first = m_rest.left(1);
        m_rest = m_rest.mid(1);
        // At the end of the input this gives a null character, so a text cut off in the middle
        // just ends.
        return first.isEmpty() ? QChar() : first.front();
    }

    template <class Predicate>
    QStringView TakeWhile(Predicate matches)
    {
        const QStringView taken = m_rest.first(std::ranges::find_if_not(m_rest, matches) - m_rest.begin());
        m_rest = m_rest.sliced(taken.size());
        return taken;
    }

    void CloseGroup()
    {
        // Inserts the waiting text while the format of the closing group still holds. Substitutes
        // still owed end with the group, and a closing brace too many restores nothing.
        Flush();
        m_substitutesLeft = 0;
        if (!m_outer.empty()) {
            m_group = m_outer.back();
            m_outer.pop_back();
        }
    }

    void Add(QChar character)
    {
        if (m_substitutesLeft > 0)
            --m_substitutesLeft;
        else if (!m_group.skipped && !IsControl(character))
            m_pending += character;
    }

    void Flush() { m_cursor.insertText(std::exchange(m_pending, {}), m_group.format); }

    void ReadControl()
    {
        const QString word = TakeWhile(IsAsciiLetter).toString();
        if (word.isEmpty())
            return ApplySymbol(Take());

        const bool negative = m_rest.startsWith(u'-') && Take() == u'-';
        const QStringView digits = TakeWhile([](QChar c) { return c.isDigit(); });
        // One blank ends a control word and is no text; a second blank would be.
        if (m_rest.startsWith(u' '))
            Take();
        // A word without a number counts as 1, which makes "\b" switch bold on as "\b1" does,
        // while "\b0" switches it off.
        ApplyWord(word, digits.isEmpty() ? 1 : negative ? -digits.toInt() : digits.toInt());
    }

    void ApplySymbol(QChar symbol)
    {
        if (symbol == u'\'') {
            // Two hex digits name one byte: "\'e4" gives 0xE4, an ä. Digits that do not parse give
            // 0, which Add drops as a control character.
            Add(FromWindowsByte(m_rest.left(2).toUInt(nullptr, 16)));
            m_rest = m_rest.mid(2);
        } else if (symbol == u'*') {
            // Marks a destination that readers may ignore, so the group is skipped up to its
            // closing brace, inner groups included.
            m_group.skipped = true;
        } else if (symbol == u'~') {
            Add(QChar::Nbsp);
        } else if (symbol == u'\\' || symbol == u'{' || symbol == u'}' || symbol == u'\n') {
            Add(symbol);
        }
    }

    void ApplyWord(const QString& word, int number)
    {
        static const QHash<QString, QChar> characters{{"par", u'\n'},      {"line", QChar::LineSeparator},
                                                      {"tab", u'\t'},      {"bullet", u'•'},
                                                      {"endash", u'–'},    {"emdash", u'—'},
                                                      {"lquote", u'‘'},    {"rquote", u'’'},
                                                      {"ldblquote", u'“'}, {"rdblquote", u'”'}};
        static const QSet<QString> skippedGroups{"fonttbl", "colortbl", "stylesheet", "info",     "pict",
                                                 "object",  "header",   "footer",     "footnote", "fldinst"};

        if (characters.contains(word)) {
            Add(characters[word]);
        } else if (skippedGroups.contains(word)) {
            m_group.skipped = true;
        } else if (word == "u") {
            m_substitutesLeft = 0;
            Add(QChar(static_cast<char16_t>(number)));
            m_substitutesLeft = m_group.substitutes;
        } else if (word == "uc") {
            m_group.substitutes = number;
        } else if (word == "bin") {
            // Raw data may hold braces and backslashes, so it is jumped over unread.
            m_rest = m_rest.mid(std::max(0, number));
        } else {
            ApplyFormat(word, number != 0);
        }
    }

    void ApplyFormat(const QString& word, bool on)
    {
        // Text read so far belongs to the old format. Unknown words end up here as well and change
        // nothing.
        Flush();
        if (word == "b")
            m_group.format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (word == "i")
            m_group.format.setFontItalic(on);
        else if (word == "ul" || word == "ulnone")
            m_group.format.setFontUnderline(on && word == "ul");
        else if (word == "plain")
            m_group.format = {};
    }

    QStringView m_rest;
    QTextCursor m_cursor;
    Group m_group;
    std::vector<Group> m_outer;
    QString m_pending;
    int m_substitutesLeft = 0;
};

QString Escaped(const QString& text)
{
    QString rtf;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            rtf += u'\\' + QString(character);
        else if (character == u'\t')
            rtf += "\\tab ";
        else if (character == QChar::LineSeparator)
            rtf += "\\line ";
        else if (IsControl(character))
            continue; // RTF has no place for it
        else if (character.unicode() >= 0x80)
            rtf += "\\u" + QString::number(static_cast<qint16>(character.unicode())) + u'?';
        else
            rtf += character;
    }
    return rtf;
}

QString Formatted(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // Weights above Medium, such as semi-bold, are saved as bold and come back as Bold. Bold
    // italic "Hi" becomes "{\b\i Hi}", where the blank ends the last word.
    const QString words = QString(format.fontWeight() > QFont::Medium ? "\\b" : "") +
                          (format.fontItalic() ? "\\i" : "") + (format.fontUnderline() ? "\\ul" : "");
    const QString text = Escaped(fragment.text());
    return words.isEmpty() || text.isEmpty() ? text : u'{' + words + u' ' + text + u'}';
}

} // namespace

void LoadRtf(QTextDocument& document, const QString& rtf)
{
    if (rtf.startsWith("{\\rtf")) {
        document.clear();
        RtfReader(rtf, document).Read();
        // Keeps the user from undoing the load itself.
        document.clearUndoRedoStacks();
    } else {
        document.setPlainText(rtf);
    }
}

QString SaveRtf(const QTextDocument& document)
{
    QString rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1\r\n";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part)
            rtf += Formatted(part.fragment());
        // The last block gets its mark too; RtfReader removes the empty paragraph that this
        // leaves, so the number of paragraphs survives saving and loading.
        rtf += "\\par\r\n";
    }
    return rtf + u'}';
}

} // namespace korvane
