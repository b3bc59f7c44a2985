#include "app/AppFrame.h"
#include "app/NavMenu.h"
#include "controls/list/ListView4Selection.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "support/TextFaults.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QtCharts>

namespace korvane {
namespace {

/// Says where the controls that a bar lays out are cut, squeezed or lie on each other, or leave the frame's room.
QStringList FaultsOf(const QWidget* bar, const QWidget* frame)
{
    QStringList faults;
    const QRect room = frame->rect();
    std::vector<const QWidget*> controls;
    for (int index = 0; index < bar->layout()->count(); ++index) {
        const QWidget* control = bar->layout()->itemAt(index)->widget();
        if (control && control->isVisible())
            controls.push_back(control);
    }
    for (const QWidget* control : controls) {
        const QString name =
            control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
        const QRect place(control->mapTo(frame, QPoint()), control->size());
        if (!room.contains(place))
            faults << name + " leaves the room";
        if (!bar->rect().contains(control->geometry()))
            faults << name + " is cut by the bar";
        if (control->width() < control->minimumSizeHint().width())
            faults << name + " is squeezed";
        for (const QWidget* other : controls) {
            if (other != control && control->geometry().intersects(other->geometry()))
                faults << name + " lies on another control";
        }
    }
    if (bar->height() < bar->heightForWidth(bar->width()))
        faults
            << QString("the bar is %1 px high and needs %2").arg(bar->height()).arg(bar->heightForWidth(bar->width()));
    return faults;
}

/// The lines that a bar's controls stand on: centres more than half a control apart lie on different lines.
int LinesOf(const QWidget* bar)
{
    std::vector<int> centres;
    for (const QWidget* control : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            centres.push_back(control->geometry().center().y());
    }
    std::ranges::sort(centres);
    int lines = centres.empty() ? 0 : 1;
    for (std::size_t i = 1; i < centres.size(); ++i)
        lines += centres[i] - centres[i - 1] > 16 ? 1 : 0;
    return lines;
}

/// The legend entries of the charts below the root that are cut.
QStringList CutLegends(const QWidget* root)
{
    QStringList cut;
    for (const QChartView* view : root->findChildren<QChartView*>()) {
        for (QGraphicsItem* item : view->scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible() && view->chart()->legend()->isAncestorOf(text) &&
                text->toPlainText().contains(QChar(0x2026)))
                cut << view->chart()->title() + ": " + text->toPlainText();
        }
    }
    return cut;
}

// The chat pane stands beside the page where the window has the room for both, and lies over the page where not; what
// room is left, the page's header and the planning
// board's toolbar break into lines rather than squeeze their controls.
TEST_F(WindowTest, HeadersAndTheBoardsToolbarFitTheRoomThatIsLeft)
{
    SetDelayScale(0.01);
    const AutoAnswer answers;
    const QWidget* frame = client.shell->Frame();
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const bool chat : {false, true}) {
            client.shell->resize(size);
            if (chat)
                Click("ChatSymbol");
            const QString shown = QString("%1-%2").arg(size.width()).arg(chat ? "chat" : "alone");
            for (const char* pageName : {"CheckGeoLocation", "CustomerPage", "EmployeePage"}) {
                Page* page = client.Open(pageName);
                SettleWidgets();
                EXPECT_EQ(FaultsOf(page->Header(), frame), QStringList()) << pageName << " " << shown.toStdString();
                SaveScreenshot(client.shell.get(), QString(pageName) + "-" + shown);
            }
            for (const char* pageName : {"OrderPlannerPage", "OrderAutoPlannerPageVer2"}) {
                Page* page = client.Open(pageName);
                SettleWidgets();
                EXPECT_EQ(FaultsOf(page->Header(), frame), QStringList()) << pageName << " " << shown.toStdString();
                EXPECT_EQ(FaultsOf(Find("commandBar"), frame), QStringList()) << pageName << " " << shown.toStdString();
                const QRect date(Find("datepickerStartDate")->mapTo(frame, QPoint()),
                                 Find("datepickerStartDate")->size());
                const QRect period(Find("comboPeriod")->mapTo(frame, QPoint()), Find("comboPeriod")->size());
                EXPECT_FALSE(date.intersects(period)) << pageName << " " << shown.toStdString();
                // Where the room has grown again, the toolbar is back in one line.
                if (size.width() == 1920 && !chat)
                    EXPECT_EQ(date.top(), Find("refresh")->mapTo(frame, QPoint()).y()) << pageName;
                // Whether the chat stands beside the page or lies over it, the toolbar takes at most two lines, and
                // the planning board names its days with their dates.
                EXPECT_LE(LinesOf(Find("commandBar")), 2) << pageName << " " << shown.toStdString();
                if (auto* board = qobject_cast<OrderPlannerPage*>(page)) {
                    const LocalTime first = board->Board()->View()->Scale().Columns().front();
                    EXPECT_TRUE(std::ranges::any_of(board->Board()->View()->HeaderLabels(), [&](const auto& label) {
                        return label.text == first.ToString(u"ddd d.M.");
                    })) << shown.toStdString();
                }
                SaveScreenshot(client.shell.get(), QString(pageName) + "-" + shown);
            }
            if (chat)
                Click("ChatSymbol");
        }
    }

    client.shell->resize(1366, 768);
    Click("ChatSymbol");
    // The home page keeps the room it has without the chat: its lists' heads and its charts' legends are whole.
    client.shell->Frame()->Restart("CompanyDashboard");
    ASSERT_TRUE(
        Eventually([&] { return client.shell->Frame()->CurrentPage()->findChildren<QChartView*>().size() == 3; }));
    Settle();
    SettleWidgets();
    EXPECT_EQ(TextFaults(client.shell->Frame()->CurrentPage()), QStringList()) << "home";
    EXPECT_EQ(CutLegends(client.shell->Frame()->CurrentPage()), QStringList());
    SaveScreenshot(client.shell.get(), "home-1366-chat");
    for (const NavMenuItem& item : ModuleMenu()) {
        if (!PageRegistry::Contains(item.DestPage))
            continue;
        const Page* page = client.Open(item.DestPage);
        SettleWidgets();
        EXPECT_EQ(FaultsOf(page->Header(), frame), QStringList()) << item.DestPage.toStdString();
    }
}

// At 1366 × 768, the home page, every page of the menu and every tab of the record it opens first show their captions,
// buttons, inputs, tabs and column headers whole and apart, or cut with the whole text at hand.
TEST_F(WindowTest, NoPageCutsItsTextsAt1366)
{
    SetDelayScale(0.01);
    const AutoAnswer answers;
    client.shell->resize(1366, 768);
    Settle();
    SettleWidgets();
    EXPECT_EQ(TextFaults(client.shell->Frame()->CurrentPage()), QStringList()) << "home";
    for (const NavMenuItem& item : ModuleMenu()) {
        if (!PageRegistry::Contains(item.DestPage))
            continue;
        const Page* page = client.Open(item.DestPage);
        if (FindVisible("listViewMain/listView") && !RowsOf("listViewMain/listView").isEmpty())
            ClickRow("listViewMain/listView", RowsOf("listViewMain/listView").first());
        Settle();
        SettleWidgets();
        EXPECT_EQ(TextFaults(page), QStringList()) << item.DestPage.toStdString();
        for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
            for (int index = 0; tabs->isVisible() && index < tabs->count(); ++index) {
                if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                    continue;
                tabs->setCurrentIndex(index);
                Settle();
                SettleWidgets();
                EXPECT_EQ(TextFaults(tabs->currentWidget()), QStringList())
                    << item.DestPage.toStdString() << " / " << tabs->tabText(index).toStdString();
            }
        }
    }
}

// Beside the open chat at 1366 × 768, the pages whose records link to others keep their lists open with the records'
// names, on every tab of the editor, instead of folding them to a strip of numbers.
TEST_F(WindowTest, BesideTheChatTheListsOfTheLinkedRecordsStayOpenAt1366)
{
    SetDelayScale(0.01);
    const AutoAnswer answers;
    client.shell->resize(1366, 768);
    Click("ChatSymbol");
    for (const char* pageName :
         {"CampaignPage", "CustomerPage", "PersonPage", "ActivityPage", "OpportunityPage", "OrdersPage"}) {
        const Page* page = client.Open(pageName);
        const auto* list = page->findChild<ListView4Selection*>("listViewMain");
        ASSERT_TRUE(list) << pageName;
        ASSERT_FALSE(RowsOf("listViewMain/listView").isEmpty()) << pageName;
        ClickRow("listViewMain/listView", RowsOf("listViewMain/listView").first());
        Settle();
        for (QTabWidget* tabs : page->findChildren<QTabWidget*>("flieView")) {
            for (int index = 0; index < tabs->count(); ++index) {
                tabs->setCurrentIndex(index);
                SettleWidgets();
                EXPECT_FALSE(list->HamburgerButtonChecked()) << pageName << " / " << tabs->tabText(index).toStdString();
                EXPECT_EQ(TextFaults(tabs->currentWidget()), QStringList())
                    << pageName << " / " << tabs->tabText(index).toStdString();
            }
            tabs->setCurrentIndex(0);
        }
        SettleWidgets();
        SaveScreenshot(client.shell.get(), QString(pageName) + "-beside-the-chat");
    }
    // The campaigns' rows show their names.
    client.Open("CampaignPage");
    const QString first = server.Value("SELECT Name FROM KorvaneCampaign ORDER BY Id LIMIT 1");
    EXPECT_TRUE(RowsOf("listViewMain/listView").join("\n").contains(first))
        << RowsOf("listViewMain/listView").join(" / ").toStdString();
}

} // namespace
} // namespace korvane
