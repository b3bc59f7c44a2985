#include "LargeDemoProcess.h"
#include "PlannerPageInWindow.h"
#include "app/AppShell.h"
#include "controls/filters/FilterFunctions.h"
#include "controls/list/ListView4Selection.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "support/Await.h"
#include "ui/Layer.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace korvane {
namespace {

constexpr int Rounds = 8;
constexpr size_t Customers = 50'000;

/// The stored filter that a dispatcher keeps for the customers: all of them, by town.
int StoreFilterByTown()
{
    FilterObject byTown{.Name = "Nach Ort",
                        .CompanyId = Generell::CompanyId,
                        .TableObjectName = "KorvaneCustomer",
                        .IsAdminFilter = true};
    byTown.SortItems.push_back({.FieldName = "City", .FieldHeader = "Ort", .Sort = "ASC", .IsSortItem = true});
    return Await(FilterFunctions::SaveFilterObject(byTown));
}

/// The bytes of the heap in use, with one heap for all threads.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

/// What a customer's row costs as read from the server, its texts included, in bytes.
double BytesPerCustomer()
{
    const double before = HeapInUse();
    const auto customers = Await(Table::Select<KorvaneCustomer>());
    return (HeapInUse() - before) / double(customers.size());
}

/// Waits until the list shows all customers again, read anew since `before`.
void AwaitRowsOtherThan(const ListView4Selection& list, const Table* before)
{
    const bool shown = Eventually(
        [&] {
            return !list.State()->IsBusy() && list.Items().size() == Customers && list.Items().front().get() != before;
        },
        std::chrono::seconds(120));
    if (!shown)
        throw std::runtime_error("the customers did not show");
}

/// What the event loop does while the dispatcher looks at the rows.
void Look()
{
    for (const QDeadlineTimer deadline(200); !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Choose(QComboBox* choice, const ListView4Selection& list, int position)
{
    const Table* before = list.Items().empty() ? nullptr : list.Items().front().get();
    choice->setCurrentIndex(position);
    AwaitRowsOtherThan(list, before);
    Look();
}

/// The customers' page, opened in the window, with the stored filter "Nach Ort" among its choices.
struct CustomerPage
{
    explicit CustomerPage(AppShell& shell)
    {
        shell.Navigate("CustomerPage");
        list = shell.findChild<ListView4Selection*>("listViewMain");
        choice = list ? list->findChild<QComboBox*>("FilterComboBox") : nullptr;
        if (!choice)
            throw std::runtime_error("the customers' page has no stored-filter choice");
        AwaitRowsOtherThan(*list, nullptr);
        Look();
        byTown = choice->findText("Nach Ort");
        if (byTown < 0)
            throw std::runtime_error("the stored filter \"Nach Ort\" is not offered");
    }

    /// "Nach Ort", and then "ungefiltert" again.
    void Round() const
    {
        Choose(choice, *list, byTown);
        Choose(choice, *list, 0);
    }

    ListView4Selection* list;
    QComboBox* choice;
    int byTown;
};

/// Runs `walk` in the window, signed in on a server of its own over the large demo company with the stored filter
/// "Nach Ort", and reports the client's resident memory in MB after signing in and at the end of the walk, its peak and
/// the server's, beside what `walk` reports.
void InAWindow(benchmark::State& state, const std::function<void(AppShell&)>& walk)
{
    const LargeDemoProcess server;
    ResetPeak();
    for (auto _ : state) {
        try {
            const auto shell = SignedInShell(server.Url());
            StoreFilterByTown();
            state.counters["signed_in_MB"] = ResidentMegabytes();
            walk(*shell);
            state.counters["end_MB"] = ResidentMegabytes();
            state.counters["peak_MB"] = PeakMegabytes();
            state.counters["server_MB"] = server.ResidentMegabytes();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// The customers' page over the large demo company (50,000 customers), and then eight times the stored filter
/// "Nach Ort" and "ungefiltert" again, as a dispatcher chooses them over a day: each choice reads all rows anew. The
/// server runs in a process of its own. Besides, the client's memory with the page open and after the first round, and
/// last, what one customer's row costs, read on its own.
void CustomerListRoundsMemory(benchmark::State& state)
{
    InAWindow(state, [&](AppShell& shell) {
        const CustomerPage page(shell);
        state.counters["opened_MB"] = ResidentMegabytes();
        for (int round = 1; round <= Rounds; ++round) {
            page.Round();
            if (round == 1)
                state.counters["round1_MB"] = ResidentMegabytes();
        }
        state.counters["round8_MB"] = ResidentMegabytes();
        state.counters["row_B"] = BytesPerCustomer();
    });
}
BENCHMARK(CustomerListRoundsMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Reads and closes the hints that a step has shown, such as that of a list that shows the first 1,000 rows.
void CloseHints()
{
    for (Layer* layer : Layer::OpenLayers()) {
        auto* message = qobject_cast<Message*>(layer);
        auto* close = message ? message->findChild<QPushButton*>("btn_close") : nullptr;
        if (close && close->isVisible())
            close->click();
    }
    Settle();
}

/// The planning board over its longest period, four months.
void WalkTheBoard(AppShell& shell)
{
    shell.Navigate("OrderPlannerPage");
    Settle();
    QComboBox* period = nullptr;
    for (QComboBox* box : shell.findChildren<QComboBox*>()) {
        if (box->isVisible() && box->accessibleName() == "Zeitraum")
            period = box;
    }
    if (!period)
        throw std::runtime_error("the board shows no period");
    period->setCurrentIndex(period->findText("4 Monate"));
    Settle();
    CloseHints();
}

/// The automatic planner over the first region for a month from today, up to its result.
void PlanARegion(AppShell& shell)
{
    PlannerPageInWindow(shell).Start();
    Settle();
}

/// A dispatcher's day in one window over the large demo company: the board over four months, the customers with
/// eight rounds of their stored filter, the orders, the automatic planner over a region for a month, and the board
/// again. Besides, the client's resident memory in MB after each step.
void DispatcherDayMemory(benchmark::State& state)
{
    InAWindow(state, [&](AppShell& shell) {
        WalkTheBoard(shell);
        state.counters["board_MB"] = ResidentMegabytes();
        const CustomerPage customers(shell);
        for (int round = 1; round <= Rounds; ++round)
            customers.Round();
        state.counters["customers_MB"] = ResidentMegabytes();
        shell.Navigate("OrdersPage");
        Settle();
        CloseHints();
        state.counters["orders_MB"] = ResidentMegabytes();
        PlanARegion(shell);
        state.counters["planner_MB"] = ResidentMegabytes();
        WalkTheBoard(shell);
    });
}
BENCHMARK(DispatcherDayMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane
