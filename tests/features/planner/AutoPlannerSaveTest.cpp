/*
 * Drives the auto planner page through its widgets to check what a save shows and what it leaves
 * in the store. Most tests open the page, pick the first region in the filter, run the planner and
 * confirm the save dialog; the last two put plans straight into the store before the page opens.
 * The server object of the fixture holds or refuses chosen requests, so a save can be looked at
 * half way and then let go with Release. Since the page works asynchronously, state is polled with
 * Eventually and absence is checked only at a point where the work is known to be held or settled.
 */
#include "AutoPlannerTest.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "features/planner/AutoPlannerFilter.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneSimulationTour.h"
#include "store/tables/planning/KorvaneSimulationTourItem.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/map/MapView.h"

#include <QApplication>
#include <QProgressBar>
#include <atomic>

namespace korvane {
namespace {

// One INSERT is held so that the progress stands still long enough to be read; without the hold
// the bar could pass 4 between two polls.
TEST_F(AutoPlannerTest, WhileSavingThePageCountsTheOrdersSavedOfAll)
{
    OrderAutoPlannerPageVer2* page = OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    // Orders are written side by side, so the item of the fifth is picked by its order.
    const QRegularExpression fifth(QString(R"(NAME="OrderId"[^>]*>%1<)").arg(page->ResultOrders().at(4)->Id));
    // The pattern wants the id directly between > and <, so an order with id 12 is not mistaken
    // for 112 or 120. It is captured by value because the server keeps the predicate after this
    // statement.
    server.Hold([fifth](const SeenRequest& request) {
        return request.word == "INSERT" && request.table == "KorvaneOrderItem" && request.xml.contains(fifth);
    });
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));

    // The answers are taken in turn, so the count stops before the fifth order.
    auto* bar = Find<QProgressBar>("progressBar");
    // Index 4 is the fifth order, so four answers can be counted before the held one. Answers to
    // later orders may already be there, but they must not push the bar to 5 or beyond.
    ASSERT_TRUE(Eventually([&] { return bar->value() == 4; }));
    // The total is taken from the bar and reused for the label and the final notice, so the three
    // places have to agree. It must exceed 4, or there would be no fifth order to wait for.
    const int total = bar->maximum();
    EXPECT_GT(total, 4);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(TextOf("tourCount"),
              QString("Die Planung wird gespeichert: 4 von %1 Aufträgen").arg(German().toString(total)));
    SaveScreenshot(client.shell.get(), "autoplanner-saving");

    // The checks of the half-way state have to stand before this line, since the save runs on to
    // its end from here.
    server.Release();
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("gespeichert"); },
                           std::chrono::seconds(10)));
    EXPECT_TRUE(TextOf("notice").contains(QString("mit %1 Aufträgen gespeichert").arg(total)));
    EXPECT_FALSE(bar->isVisible());
}

// Writing the plan is not the end of a save: the page stays busy until the board has been rebuilt.
// The test stops that rebuild and checks that success is not announced too early.
TEST_F(AutoPlannerTest, TheSaveEndsOnceTheBoardShowsWhatIsLeft)
{
    OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    // The board's rebuild after the save's writes reads absences.
    server.Hold([saving = std::make_shared<std::atomic_bool>()](const SeenRequest& request) {
        // The flag starts as false and turns true with the INSERT of the plan, which itself
        // passes. Absence queries from before the save therefore go through, and only those after
        // it are held. The flag sits behind a shared pointer so that copies of the predicate see
        // the same value.
        if (request.word == "INSERT" && request.table == "KorvaneSimulation")
            *saving = true;
        return *saving && request.word == "QUERY" && request.table == "KorvaneAbsence";
    });
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }, std::chrono::seconds(10)));

    // With the rebuild still held, the page must look like one that is saving: bar shown, refresh
    // locked, no notice. The notice and the hiding of the bar may come only after Release.
    EXPECT_TRUE(Find<QProgressBar>("progressBar")->isVisible());
    EXPECT_FALSE(Find<QWidget>("btnRefresh")->isEnabled());
    EXPECT_FALSE(FindVisible("notice"));
    server.Release();
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("gespeichert"); }));
    EXPECT_FALSE(FindVisible("progressBar"));
}

TEST_F(AutoPlannerTest, APlanOfOneOrderIsSavedInTheSingular)
{
    OpenPage();
    StartWithFirstRegion();
    // Of the chosen orders only the first can still be planned.
    AutoPlannerFilter* shown = nullptr;
    // The search goes over the widgets of the whole application and keeps a filter only if it is
    // visible, because a page can own a filter that is not on show.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* filter = qobject_cast<AutoPlannerFilter*>(widget); filter && filter->isVisible())
            shown = filter;
    }
    ASSERT_NE(shown, nullptr);
    // The orders are read through the condition the filter itself builds, so they are the ones the
    // run would choose from.
    const auto chosen = All<O>(shown->GetFilter());
    ASSERT_GT(chosen.size(), 1);
    std::vector<int> others;
    // Starting at 1 spares the first order: of 4 chosen orders, 3 are set to Processed and 1 is
    // left to plan. This happens after the region was chosen and before the run starts, so the run
    // meets the changed states.
    for (size_t index = 1; index < chosen.size(); ++index)
        others.push_back(chosen[index]->Id);
    Await(Table::BulkSave<O>(&O::OrderState, int(OrderStateId::Processed), WhereIn(&O::Id, others)));
    Click("btnStartPlanning");
    WaitForTheResult();
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("gespeichert"); },
                           std::chrono::seconds(10)));
    // The blanks around the 1 keep a count such as 11 from matching, and the full word with its
    // period rules out the plural "Aufträgen".
    EXPECT_THAT(TextOf("notice").toStdString(), testing::HasSubstr(" mit 1 Auftrag gespeichert."));
}

// A save that fails for one order leaves that order in the result, so a second save can follow.
// The message of the first must not stand beside the progress of the second.
TEST_F(AutoPlannerTest, WhatARefusedSaveSaidIsGoneWhileTheNextSaveRuns)
{
    OrderAutoPlannerPageVer2* page = OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    // With a single order nothing would be saved the first time. At least two are needed so that
    // the first save is partly done and the second has just the refused order left.
    ASSERT_GT(page->ResultOrders().size(), 1);
    const QRegularExpression first(QString(R"(NAME="OrderId"[^>]*>%1<)").arg(page->ResultOrders().front()->Id));
    const auto itemOfFirst = [first](const SeenRequest& request) {
        return request.word == "INSERT" && request.table == "KorvaneOrderItem" && request.xml.contains(first);
    };
    server.Refuse(itemOfFirst);
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("nicht alles"); },
                           std::chrono::seconds(10)));

    // The refusal has to end before the second save, which sends the same INSERT again and must
    // now succeed. The same predicate then holds that request, so the running save can be looked
    // at.
    server.Behave();
    server.Hold(itemOfFirst);
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    EXPECT_TRUE(FindVisible("progressBar"));
    EXPECT_FALSE(FindVisible("notice"));
    server.Release();
    // Of the whole result only the refused order was still unsaved, so the second notice counts 1,
    // not the number of orders in the run.
    ASSERT_TRUE(
        Eventually([] { return FindVisible("notice") && TextOf("notice").contains(" mit 1 Auftrag gespeichert."); },
                   std::chrono::seconds(10)))
        << TextOf("notice").toStdString();
}

// The store is set up by hand as an interrupted save would leave it, and opening the page has to
// bring it back in order: finish what was planned, undo what was not.
TEST_F(AutoPlannerTest, ASaveThatTheClientsEndCutShortIsFinishedWhenThePageStartsAndTheUserIsTold)
{
    using S = KorvaneSimulation;
    using Item = KorvaneOrderItem;
    const int user = Generell::UserId;
    // What a killed client leaves: the plan still being saved; one order planned but not yet named in it, one that
    // holds its item while it is still new.
    const auto plan = Add<S>(
        {{&S::State, int(planning::RunState::Saving)}, {&S::OwnerId, user}, {&S::CompanyId, Generell::CompanyId}});
    const auto orders = All<O>(Where(&O::OrderState, int(OrderStateId::New)));
    ASSERT_GE(orders.size(), 2);
    const KorvaneOrdersPtr planned = orders[0];
    const KorvaneOrdersPtr halfDone = orders[1];
    // Both orders get an item that points to the plan and a lock of this user. They differ only in
    // the state set after the loop, and that state decides whether an order is finished or undone.
    for (const KorvaneOrdersPtr& order : {planned, halfDone}) {
        Add<Item>({{&Item::OrderId, order->Id}, {&Item::DistributedId, plan->Id}});
        Await(order->SaveValues({{&O::Locked4SimulationBy, user}}));
    }
    Await(planned->SaveValues({{&O::OrderState, int(OrderStateId::Planned)}}));

    OpenPage();
    ASSERT_TRUE(Eventually([] { return FindVisible("notice"); }));
    EXPECT_EQ(TextOf("notice"), "Das Speichern eines Plans war unterbrochen worden und ist nun beendet.\n"
                                "Fertig gespeichert: 1 Auftrag.\n"
                                "Noch nicht eingeplant und wieder planbar: 1 Auftrag.");
    SaveScreenshot(client.shell.get(), "autoplanner-save-finished");
    // The plan leaves the Saving state, the planned order gets its plan's id and loses its lock.
    // The half-done order stays New, is unlocked and loses its item, so that it can be planned
    // again.
    EXPECT_EQ(Stored(plan)->State, planning::RunState::Open);
    EXPECT_EQ(Stored(planned)->SimulationId, plan->Id);
    EXPECT_EQ(Stored(planned)->Locked4SimulationBy, 0);
    EXPECT_EQ(Stored(halfDone)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(halfDone)->Locked4SimulationBy, 0);
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, halfDone->Id)).empty());

    // Only once.
    client.Open("OrderPlannerPage");
    OpenPage();
    // The absence of a notice proves something only after the page has finished its start, hence
    // the wait before the check.
    Settle();
    EXPECT_FALSE(FindVisible("notice"));
}

TEST_F(AutoPlannerTest, AStoredPlanIsLoadedForReviewAndDiscardedBeforeTheNextRun)
{
    using Tour = KorvaneSimulationTour;
    using Stop = KorvaneSimulationTourItem;
    const auto plan = Add<KorvaneSimulation>({{&KorvaneSimulation::State, 1},
                                              {&KorvaneSimulation::CompanyId, Generell::CompanyId},
                                              {&KorvaneSimulation::Note, "Probeplan"}});
    const auto employee = All<KorvaneEmployee>().front();
    const auto tour = Add<Tour>({{&Tour::SimulationId, plan->Id},
                                 {&Tour::EmployeeId, employee->Id},
                                 {&Tour::StartDate, LocalTime::Today()},
                                 {&Tour::MaxCapacityDays, 5}});
    const auto order = All<O>(Where(&O::OrderState, 1)).front();
    Add<Stop>({{&Stop::SimulationTourId, tour->Id}, {&Stop::OrderId, order->Id}, {&Stop::TimeTo, 30.0}});
    // Two stops are stored, yet the loaded tour must hold 1 order further down: the stop with id
    // 999999 must not be counted.
    Add<Stop>({{&Stop::SimulationTourId, tour->Id}, {&Stop::OrderId, 999999}});

    OrderAutoPlannerPageVer2* page = OpenPage();
    Click("btnPlans");
    WaitForDialog("Gespeicherten Plan ansehen");
    // The board's dialog of stored runs: number, time, author and note; without a choice it stays open.
    EXPECT_EQ(RowsOf("listview").at(0).split(" | ").size(), 4);
    Click("btnOk");
    ASSERT_NE(TopDialog(), nullptr);
    ClickRow("listview", "Probeplan");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return page->TotalGroupList().size() == 1; }));
    EXPECT_EQ(page->TotalGroupList()[0].Orders.size(), 1);
    EXPECT_EQ(page->TotalGroupList()[0].Employee->Id, employee->Id);
    // The tour is drawn from the employee's home to its stop.
    auto* map = Find<MapView>("map");
    EXPECT_TRUE(Eventually([&] { return map->isVisible() && map->Pins().size() == 1; }));
    // A latitude of 0 stands for an employee without a known home. The stop still has its pin
    // then, but there is no starting point for a route, so 0 routes are expected instead of 1.
    EXPECT_EQ(map->RouteCount(), employee->Lat != 0 ? 1 : 0);
    EXPECT_TRUE(Eventually([] { return TextOf("notice").contains(": 1 Tour. Der Filter"); }))
        << TextOf("notice").toStdString();
    SaveScreenshot(client.shell.get(), "autoplanner-stored-plan");

    // Going back to the filter would throw the loaded plan away, so the page asks first. After a
    // no the filter must stay closed; after a yes it opens and the tour list is empty.
    Click("btnFilter");
    EXPECT_EQ(AnswerMessage(false), Lang::GetString("delete_simulation"));
    EXPECT_FALSE(FindVisible("btnStartPlanning"));
    Click("btnFilter");
    AnswerMessage(true);
    EXPECT_TRUE(WaitForWidget("btnStartPlanning"));
    EXPECT_TRUE(page->TotalGroupList().empty());
}

} // namespace
} // namespace korvane
