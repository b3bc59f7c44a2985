/*
 * Checks the RTF reader and writer on a QTextDocument, and the edit box built on them. Text is
 * loaded, compared as plain text, saved and loaded again; a second save must equal the first, so
 * that repeated saving does not alter a text.
 */
#include "support/Testing.h"
#include "ui/richtext/RichEditBoxExtended.h"
#include "ui/richtext/Rtf.h"

#include <QSignalSpy>
#include <QTest>

namespace korvane {
namespace {

TEST(Rtf, KeepsTextAndEmphasisAndSkipsTheRest)
{
    QTextDocument document;
    LoadRtf(document,
            R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator X;}\pard\fs22 Gr\'fc\'dfe \b f\u252?r\b0  5\'80\par
{\i\ul \{a\}}\\\u-10179?\u-8704?\par})");

    const QString saved = SaveRtf(document);
    EXPECT_EQ(document.toPlainText(), "Grüße für 5€\n{a}\\😀");
    EXPECT_TRUE(saved.contains(R"({\b f\u252?r})") && saved.contains(R"({\i\ul \{a\}})")) << saved.toStdString();

    LoadRtf(document, saved);
    EXPECT_EQ(SaveRtf(document), saved);
}

TEST(Rtf, TakesBrokenAndPlainTextAsFarAsItGoes)
{
    // Text without an RTF header is taken literally. A \bin count too large for a number skips
    // nothing, so b stays; a count reaching past the end swallows the rest, here c.
    const std::vector<std::pair<QString, QString>> cases{
        {"nur {Text}", "nur {Text}"}, {R"({\rtf1 a}}}b\)", "ab"}, {R"({\rtf1 {{a\bin99999999999 b\bin9 c)", "ab"}};
    QTextDocument document;
    for (const auto& [rtf, text] : cases) {
        LoadRtf(document, rtf);
        EXPECT_EQ(document.toPlainText(), text);
    }
}

TEST(Rtf, LeavesControlCharactersOut)
{
    QTextDocument document;
    LoadRtf(document, R"({\rtf1 a\u0?\'01b{\b\u1?}})");
    EXPECT_EQ(document.toPlainText(), "ab");

    // The tab is the one control character here that must survive.
    document.setPlainText(QString("a\x01\tb") + QChar(0x12));
    const QString saved = SaveRtf(document);
    EXPECT_EQ(saved.count(QChar(0x01)) + saved.count(QChar(0x12)), 0) << saved.toStdString();
    LoadRtf(document, saved);
    EXPECT_EQ(document.toPlainText(), "a\tb");
    EXPECT_EQ(SaveRtf(document), saved);
}

TEST(RichEditBoxExtended, ReportsOnlyTheUsersEditsAndBlanksAsEmpty)
{
    RichEditBoxExtended box;
    const QSignalSpy changed(&box, &RichEditBoxExtended::RtfTextChanged);
    box.SetRtfText(R"({\rtf1 alt\par})");
    EXPECT_EQ(changed.count(), 0);

    box.selectAll();
    QTest::keyClicks(&box, "  ");
    EXPECT_EQ(box.RtfText(), "");
    QTest::keyClicks(&box, "neu");
    // The blanks reported as empty before are still in the box and lead the text once a word
    // follows.
    EXPECT_TRUE(box.RtfText().contains("  neu\\par"));
}

} // namespace
} // namespace korvane
