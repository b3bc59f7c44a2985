#include "store/wire/TextPool.h"
#include "support/Testing.h"

namespace korvane {
namespace {

TEST(TextPool, TextsOutliveThePoolAndCanBeChangedWithoutTouchingTheirNeighbours)
{
    QStringList expected;
    QStringList texts;
    {
        wire::TextPool pool;
        for (int number = 0; number < 300; ++number) {
            expected << QString("Größe 😀 %1").arg(number) + QString(number, 'x');
            texts << pool.FromUtf8(expected.last().toStdString());
        }
    }
    for (QStringList* list : {&expected, &texts}) {
        for (qsizetype index = 0; index < list->size(); index += 2)
            (*list)[index].append(" hinten").prepend("vorn ");
        (*list)[1].truncate(2);
        (*list)[3][0] = u'K';
        list->remove(6, 200);
        (*list)[5].append(QString(5000, 'y'));
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(texts[7].utf16())), expected[7]);
}

} // namespace
} // namespace korvane
