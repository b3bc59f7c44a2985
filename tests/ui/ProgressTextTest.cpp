/*
 * Checks that a ProgressText gives its step enough room for each count up to the total, so that a
 * moving count neither cuts the text nor shifts its neighbours. An event filter on the application
 * counts layout requests, and Whole compares a label's width with that of its text. The first test
 * steps through chosen counts and then changes step and total; the second goes through each count
 * in a font with fractional digit widths.
 */
#include "ui/ProgressText.h"
#include "core/Format.h"
#include "support/Driving.h"
#include "support/Testing.h"
#include "ui/Layout.h"

#include <QProgressBar>

namespace korvane {
namespace {

/// Counts the layouts asked for anywhere in the program.
class LayoutRequests : public QObject
{
public:
    // A filter on the application object sees the events of all its objects, so a request from a
    // parent or neighbour counts too.
    LayoutRequests() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::LayoutRequest;
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
};

bool Whole(const QLabel& label)
{
    return label.contentsRect().width() >= label.fontMetrics().horizontalAdvance(label.text());
}

TEST(ProgressText, KeepsItsRoomWhileTheCountMovesAndShowsEachCountWhole)
{
    const QString step = "Die Planung wird gespeichert: %1 von %2 Aufträgen";
    auto* text = new ProgressText;
    auto* bar = new QProgressBar;
    TestWindow window(ui::Column{ui::Row{text, ui::Grow(bar)}, ui::Grow(new QWidget)}.ToWidget(), {1366, 200});
    text->Show(step, 0, 2855);
    SettleWidgets();
    // Taken at count 0, so the room must already suffice for 2.855.
    const QRect room = text->geometry();
    const QRect barRoom = bar->geometry();

    // Created once the window has settled, so that the layouts of its first showing are not
    // counted.
    const LayoutRequests layouts;
    // The counts go from one digit to four and from narrow digits to wide ones; the group dot adds
    // width from 1.111 on.
    for (const int done : {1, 11, 1111, 1999, 2000, 2855}) {
        text->Show(step, done, 2855);
        SettleWidgets();
        EXPECT_EQ(text->text(), step.arg(German().toString(done), "2.855"));
        EXPECT_TRUE(Whole(*text)) << done;
        EXPECT_EQ(text->geometry(), room) << done;
    }
    EXPECT_EQ(bar->geometry(), barRoom);
    EXPECT_EQ(layouts.count, 0);

    // Another step, or another total, takes the room that it needs.
    text->Show(step, 5, 20000);
    SettleWidgets();
    EXPECT_EQ(text->text(), step.arg("5", "20.000"));
    EXPECT_GT(text->width(), room.width());
    text->Show("Plantafel wird neu aufgebaut …", 0, 0);
    SettleWidgets();
    EXPECT_TRUE(Whole(*text));
    text->Clear();
    SettleWidgets();
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_LT(text->width(), room.width());
}

// Proportional digits have fractional advances: two of them may round to the same width while a long count of the one
// outgrows a count of the other.
TEST(ProgressText, ItsRoomHoldsEveryCountInOtherFonts)
{
    const QString step = "Die Planung wird gespeichert: %1 von %2 Aufträgen";
    for (const auto& [family, pixels] : {std::pair{"Inter", 13}, {"Inter", 19}}) {
        auto* text = new ProgressText;
        QFont font(family);
        font.setPixelSize(pixels);
        // Vertical hinting leaves horizontal advances unrounded, which is what makes the digit
        // widths fractional.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        text->setFont(font);
        TestWindow window(ui::Row{text, ui::Grow(new QProgressBar)}.ToWidget(), {1366, 100});
        // Counted and checked once per font, so that a fault gives one message instead of
        // thousands.
        int cut = 0;
        for (int done = 0; done <= 2855; ++done) {
            text->Show(step, done, 2855);
            cut += Whole(*text) ? 0 : 1;
        }
        EXPECT_EQ(cut, 0) << family << " " << pixels;
    }
}

} // namespace
} // namespace korvane
