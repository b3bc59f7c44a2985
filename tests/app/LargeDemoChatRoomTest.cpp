#include "app/AppFrame.h"
#include "app/AppShell.h"
#include "support/DispatcherSteps.h"
#include "support/LargeDemoTest.h"
#include "support/TextFaults.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {
namespace {

/// The large company at 1366 × 768 with the chat open over the page.
class LargeDemoChatRoomTest : public LargeDemoTest
{
protected:
    void SetUp() override
    {
        LargeDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        client->shell->resize(1366, 768);
        Click("ChatSymbol");
        ASSERT_TRUE(Eventually([] { return FindVisible("chatControl") != nullptr; }));
    }
};

/// The chart views below `root` whose category axis names more than `count` bars.
std::vector<QChartView*> ChartsWithMoreBarsThan(const QWidget* root, int count)
{
    std::vector<QChartView*> found;
    for (QChartView* view : root->findChildren<QChartView*>()) {
        for (QAbstractAxis* axis : view->chart()->axes()) {
            if (const auto* categories = qobject_cast<QCategoryAxis*>(axis); categories && categories->count() > count)
                found.push_back(view);
        }
    }
    return found;
}

// The home page over 200 field employees: its chart of hours per employee scrolls along its bars rather than merging
// them, and its lists and legends show their texts whole beside the chat.
TEST_F(LargeDemoChatRoomTest, TheHomePagesChartOfEveryEmployeeScrollsAndItsTextsStayWhole)
{
    client->shell->Frame()->Restart("CompanyDashboard");
    QWidget* page = nullptr;
    ASSERT_TRUE(Eventually([&] {
        page = client->shell->Frame()->CurrentPage();
        return page && page->findChildren<QChartView*>().size() == 3;
    }));
    Settle();
    SettleWidgets();
    SaveScreenshot(client->shell.get(), "large-home-chat");
    const std::vector<QChartView*> crowded = ChartsWithMoreBarsThan(page, 150);
    ASSERT_FALSE(crowded.empty());
    for (QChartView* view : crowded) {
        const QScrollArea* scroller = nullptr;
        for (QWidget* up = view->parentWidget(); up && !scroller; up = up->parentWidget())
            scroller = qobject_cast<QScrollArea*>(up);
        ASSERT_TRUE(scroller) << view->chart()->title().toStdString();
        EXPECT_GT(scroller->horizontalScrollBar()->maximum() + scroller->verticalScrollBar()->maximum(), 0)
            << view->chart()->title().toStdString();
    }
    EXPECT_EQ(TextFaults(page), QStringList());
}

// The board of the large company names its days with their dates under the chat, and the chat stays readable.
TEST_F(LargeDemoChatRoomTest, TheBoardKeepsItsDaysAndTheChatItsMessages)
{
    OrderPlannerPage* page = OpenBoard(*client);
    ASSERT_NE(page, nullptr);
    SettleWidgets();
    SaveScreenshot(client->shell.get(), "large-board-chat");
    EXPECT_EQ(TextFaults(FindVisible("chatControl")), QStringList());
}

} // namespace
} // namespace korvane
