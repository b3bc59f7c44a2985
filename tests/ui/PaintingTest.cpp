/*
 * Checks how ui::WrapText divides text into lines for a given font, width and line limit. The room
 * is measured from sample words in the same font instead of fixed in pixels, so the expected
 * breaks do not hang on one font's metrics. The first test covers wrapping and eliding, the second
 * the mode that breaks long words so that nothing is lost.
 */
#include "ui/Painting.h"
#include "support/Testing.h"

#include <QFontMetricsF>

namespace korvane {
namespace {

TEST(Painting, TextWrapsBetweenWordsAndElidesAWordTooLongForItsLine)
{
    const QFont font = theme::Font(12);
    // The extra pixel keeps a text that exactly fits from being wrapped through rounding.
    const auto width = [&](const QString& text) { return QFontMetricsF(font).horizontalAdvance(text) + 1; };
    struct Case
    {
        QString text;
        QString room; ///< as wide as this text
        // Zero sets no limit.
        int maxLines;
        QStringList lines; ///< a line ending in "…" stands for any that begins so and is elided
    };
    // Text that goes on past the last allowed line is marked there, as in "Heizung…", but a line
    // that ends at a line break stays unmarked even if a paragraph is dropped after it.
    const std::vector<Case> cases{
        {"Dienstreise", "Dienstrei", 2, {"Dienst…"}},
        {"Dienstreise nach Bremen", "Dienstrei", 0, {"Dienst…", "nach", "Bremen"}},
        {"Wartung der Heizung im Keller", "Wartung der", 0, {"Wartung der", "Heizung im", "Keller"}},
        {"Wartung der Heizung im Keller", "Wartung der", 2, {"Wartung der", "Heizung…"}},
        {"Wartung der Heizung", "Wartung der Heizung", 1, {"Wartung der Heizung"}},
        {"Dienstreise", "D", 2, {}}, // a letter and an ellipsis tell nothing
        {"Krank\nKrankmeldung liegt vor", "Krankmeldung liegt vor", 0, {"Krank", "Krankmeldung liegt vor"}},
        {"Krank\nKrankmeldung liegt vor", "Krankmeldung liegt vor", 1, {"Krank"}},
    };
    for (const Case& test : cases) {
        const QStringList lines = ui::WrapText(test.text, font, width(test.room), test.maxLines);
        const QString shown = lines.join(" / ");
        // This must stop the test on a mismatch, because the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(lines.size(), test.lines.size()) << shown.toStdString();
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QString& expected = test.lines[line];
            // Where the cut falls depends on the font, so only the beginning, the ellipsis and the
            // width are checked.
            if (expected.endsWith(u'…'))
                EXPECT_TRUE(lines[line].startsWith(expected.chopped(1)) && lines[line].endsWith(u'…') &&
                            width(lines[line]) <= width(test.room) + 1)
                    << shown.toStdString();
            else
                EXPECT_EQ(lines[line], expected) << shown.toStdString();
        }
    }
}

TEST(Painting, AWordTooLongForItsLineIsBrokenOverLinesWhereTheWholeTextMustShow)
{
    const QFont font = theme::Font();
    const QFontMetricsF metrics(font);
    const QString text = "Unterlagen unter https://service.example.de/auftraege/4711/anhang-2026-12-30.pdf bitte";
    const double width = metrics.horizontalAdvance("Unterlagen unter") + 1;
    const QStringList lines = ui::WrapText(text, font, width, 0, ui::LongWord::Broken);
    EXPECT_GT(lines.size(), 3);
    // Spaces at a break are dropped from the lines, so both sides are compared without any. All
    // other characters must survive, in order.
    EXPECT_EQ(lines.join("").remove(u' '), QString(text).remove(u' ')) << lines.join(" / ").toStdString();
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
}

} // namespace
} // namespace korvane
