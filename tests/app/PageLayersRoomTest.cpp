#include "app/AppFrame.h"
#include "app/NavMenu.h"
#include "support/FakeDesktop.h"
#include "support/LayerWalk.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

#include <QLabel>
#include <QTabWidget>

namespace korvane {
namespace {

/// What the walk of the pages leaves alone, by object name, at every level.
const QStringList NotWalked{
    // They empty a field of the record: a selection, a file, a folder, the password.
    "btnClear",
    "btnCancel",
    "btnResetPassword",
    // They delete.
    "btnRemoveCategory",
    "btnRemoveValue",
    // They make a record and go to its own page.
    "btnAddActivity",
    // They hand the forms to the devices, or change the state of what came back from them.
    "btnPush",
    "btnApply",
};

/// The pages whose own walks go deeper, through their boards' menus and a planning run.
const QStringList WalkedOnTheirOwn{"OrderPlannerPage", "OrderAutoPlannerPageVer2"};

/// The page's list of records: a list page's own, or else the first list in view that has rows.
QAbstractItemView* RecordList(const Page* page)
{
    if (auto* list = qobject_cast<QAbstractItemView*>(FindVisible("listViewMain/listView")))
        return list;
    for (QAbstractItemView* list : page->findChildren<QAbstractItemView*>()) {
        if (list->isVisible() && list->model() && list->model()->rowCount() > 0)
            return list;
    }
    return nullptr;
}

void SelectTheFirstRecord(const Page* page)
{
    if (QAbstractItemView* list = RecordList(page); list && list->model()->rowCount() > 0) {
        list->scrollToTop();
        Click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
        StoreTest::Settle();
    }
}

/// Walks what the page opens: the buttons of its header, its list's toolbar and its editor, tab by tab, the menus and
/// dialogs that they open, the renaming of a caption and the panel of all properties that a right click opens.
void WalkPage(LayerWalk& walk, Page* page, const QString& name)
{
    SelectTheFirstRecord(page);
    walk.Look(name);
    walk.EachButton(page, name, NotWalked);
    // The list's refresh has dropped the selection, as it does.
    SelectTheFirstRecord(page);
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
        for (int index = 1; tabs->isVisible() && index < tabs->count(); ++index) {
            if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                continue;
            tabs->setCurrentIndex(index);
            const QString tab = name + " / " + tabs->tabText(index);
            walk.Look(tab);
            walk.EachButton(tabs->currentWidget(), tab, NotWalked);
        }
        if (tabs->isVisible())
            tabs->setCurrentIndex(0);
    }
    for (QLabel* caption : page->findChildren<QLabel*>()) {
        if (caption->isVisible() && caption->property("captionTag").isValid()) {
            walk.Open(name + " / Beschriftung", [&] { Click(caption, {}, Qt::RightButton); });
            break;
        }
    }
    if (QAbstractItemView* list = RecordList(page); list && list->currentIndex().isValid()) {
        walk.Open(name + " / Eigenschaften",
                  [&] { Click(list->viewport(), list->visualRect(list->currentIndex()).center(), Qt::RightButton); });
    }
}

/// A group of the menu, or a part of one that would take long in one go, with the chat pane closed or open beside it.
struct Pages
{
    const char* group;
    int part = 0;
    int parts = 1;
    bool chat = false;
};

void PrintTo(const Pages& pages, std::ostream* out)
{
    *out << pages.group << " " << pages.part + 1 << "/" << pages.parts << (pages.chat ? " beside the chat" : "");
}

std::vector<Pages> BesideTheChat(std::vector<Pages> groups)
{
    for (Pages& pages : groups)
        pages.chat = true;
    return groups;
}

const std::vector<Pages> Groups{Pages{"Stammdaten", 0, 3}, Pages{"Stammdaten", 1, 3}, Pages{"Stammdaten", 2, 3},
                                Pages{"Disposition"},      Pages{"Verwaltung", 0, 2}, Pages{"Verwaltung", 1, 2}};

class PageWalk : public WindowTest, public testing::WithParamInterface<Pages>
{
};

// At 1366 × 768, alone or beside the open chat pane, every page of a group of the menu with its first record, and
// whatever its buttons and menus open, dialogs, pickers, side panels and sheets, shows its texts whole and apart.
TEST_P(PageWalk, WhatThePagesOpenShowsItsTextsWholeAt1366)
{
    SetDelayScale(0.01);
    const AutoAnswer answers(false);
    const FakeDesktop desktop;
    client.shell->resize(1366, 768);
    if (GetParam().chat)
        Click("ChatSymbol");
    std::vector<NavMenuItem> walked;
    for (const NavMenuItem& item : ModuleMenu()) {
        if (item.Group == GetParam().group && PageRegistry::Contains(item.DestPage) &&
            !WalkedOnTheirOwn.contains(item.DestPage))
            walked.push_back(item);
    }
    const auto size = qsizetype(walked.size());
    const qsizetype begin = size * GetParam().part / GetParam().parts;
    const qsizetype end = size * (GetParam().part + 1) / GetParam().parts;
    QStringList faults;
    for (qsizetype index = begin; index < end; ++index) {
        Page* page = client.Open(walked[index].DestPage);
        LayerWalk walk(page);
        WalkPage(walk, page, walked[index].DestPage);
        faults << walk.faults;
        // Each page opens at least one dialog or panel, and a list page many; beside the chat, a list folded for the
        // room shows none of its buttons, and one without records leaves nothing to click.
        if (!GetParam().chat)
            EXPECT_GE(walk.steps.size(), 1) << walked[index].DestPage.toStdString();
    }
    EXPECT_EQ(faults, QStringList()) << faults.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuGroups, PageWalk, testing::ValuesIn(Groups));
INSTANTIATE_TEST_SUITE_P(MenuGroupsBesideTheChat, PageWalk, testing::ValuesIn(BesideTheChat(Groups)));

} // namespace
} // namespace korvane
