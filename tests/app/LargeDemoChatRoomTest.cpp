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
#include <QTabWidget>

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

/// Says which charts below `root` name more than 150 bars without scrolling along them.
QStringList CrowdedChartsThatDoNotScroll(const QWidget* root)
{
    QStringList faults;
    int crowded = 0;
    for (QChartView* view : root->findChildren<QChartView*>()) {
        const auto axes = view->chart()->axes();
        if (std::ranges::none_of(axes, [](QAbstractAxis* axis) {
                const auto* categories = qobject_cast<QCategoryAxis*>(axis);
                return categories && categories->count() > 150;
            }))
            continue;
        ++crowded;
        const QScrollArea* scroller = nullptr;
        for (QWidget* up = view->parentWidget(); up && !scroller; up = up->parentWidget())
            scroller = qobject_cast<QScrollArea*>(up);
        if (!scroller || scroller->horizontalScrollBar()->maximum() + scroller->verticalScrollBar()->maximum() == 0)
            faults << view->chart()->title();
    }
    if (crowded == 0)
        faults << "no chart of every employee";
    return faults;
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
    EXPECT_EQ(CrowdedChartsThatDoNotScroll(page), QStringList());
    EXPECT_EQ(TextFaults(page), QStringList());
}

// The company's own figures, a tab of its editor, chart every employee's visits likewise.
TEST_F(LargeDemoChatRoomTest, TheCompanysChartOfVisitsPerEmployeeScrollsToo)
{
    client->Open("CompanyPage");
    ClickRow("listView", "");
    Settle();
    Choose("flieView", "Kennzahlen");
    auto* tabs = Find<QTabWidget>("flieView");
    ASSERT_TRUE(Eventually([&] { return tabs->currentWidget()->findChildren<QChartView*>().size() == 2; }));
    Settle();
    SettleWidgets();
    SaveScreenshot(client->shell.get(), "large-company-figures-chat");
    EXPECT_EQ(CrowdedChartsThatDoNotScroll(tabs->currentWidget()), QStringList());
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
