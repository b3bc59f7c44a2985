#include "LargeDemoProcess.h"
#include "app/AppShell.h"
#include "controls/filters/FilterFunctions.h"
#include "controls/list/ListView4Selection.h"
#include "core/LocalSettings.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "support/Await.h"
#include "ui/StateOverlay.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace korvane {
namespace {

constexpr int Rounds = 8;
constexpr size_t Customers = 50'000;

std::unique_ptr<AppShell> SignedInShell(const QString& server)
{
    LocalSettings::Set("RemoteServer", server);
    theme::Apply();
    auto shell = std::make_unique<AppShell>(RegisterFeatures());
    shell->resize(1366, 768);
    shell->show();
    shell->Login();
    if (!Eventually([&] { return shell->findChild<QLineEdit*>("user") != nullptr; }))
        throw std::runtime_error("the login dialog did not open in the window");
    shell->findChild<QLineEdit*>("user")->setText("admin");
    shell->findChild<QPushButton*>("btnOk")->click();
    if (!Eventually([&] { return shell->IsSignedIn(); }, std::chrono::seconds(120)))
        throw std::runtime_error("the login did not end");
    return shell;
}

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

/// The customers' page over the large demo company (50,000 customers), and then eight times the stored filter
/// "Nach Ort" and "ungefiltert" again, as a dispatcher chooses them over a day: each choice reads all rows anew. The
/// server runs in a process of its own; the figures are the client's resident memory in MB after signing in, with the
/// page open, after the first and after the last round, and its peak; and the server's at the end. Last, what one
/// customer's row costs, read on its own.
void CustomerListRoundsMemory(benchmark::State& state)
{
    const LargeDemoProcess server;
    for (auto _ : state) {
        const auto shell = SignedInShell(server.Url());
        StoreFilterByTown();
        state.counters["signed_in_MB"] = ResidentMegabytes();
        shell->Navigate("CustomerPage");
        auto* list = shell->findChild<ListView4Selection*>("listViewMain");
        auto* choice = list ? list->findChild<QComboBox*>("FilterComboBox") : nullptr;
        if (!choice) {
            state.SkipWithError("the customers' page has no stored-filter choice");
            break;
        }
        AwaitRowsOtherThan(*list, nullptr);
        Look();
        state.counters["opened_MB"] = ResidentMegabytes();
        const int byTown = choice->findText("Nach Ort");
        if (byTown < 0) {
            state.SkipWithError("the stored filter \"Nach Ort\" is not offered");
            break;
        }
        for (int round = 1; round <= Rounds; ++round) {
            Choose(choice, *list, byTown);
            Choose(choice, *list, 0);
            if (round == 1)
                state.counters["round1_MB"] = ResidentMegabytes();
        }
        state.counters["round8_MB"] = ResidentMegabytes();
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["server_MB"] = server.ResidentMegabytes();
        state.counters["row_B"] = BytesPerCustomer();
    }
}
BENCHMARK(CustomerListRoundsMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane
