/*
 * Measures the planning board over four weeks of bars: once from an empty widget to its first
 * picture, and once for a single repainted frame. BoardData starts a server inside this process,
 * points the shared ServerAccess address at it, fills its database and reads the employees back.
 * OpenBoard makes a sized board with those employees but no date yet; the benchmarks then await
 * SetDate, which brings in the rows. The board is declared after the data in each benchmark, so it
 * is gone before the server stops.
 */
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "server/ApplicationServer.h"
#include "server/Backend.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/Await.h"
#include "ui/Theme.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace korvane {
namespace {

// A Monday, so the 28 days end on Sunday, 3 February 2030. Fill places the items from this day on
// and the benchmarks open the board at it, so both must use the same constant.
constexpr LocalTime FirstDay(2030, 1, 7);
constexpr int Days = 28;

/// A server with so many employees and 10,000 planned items over four weeks, written straight into its database.
class BoardData
{
public:
    explicit BoardData(int employees)
        : m_server({.dataDirectory = m_directory.path().toStdString(), .port = 0, .sendsMail = false})
    {
        // Port 0 lets the system pick a free port, so the address is known only once the server
        // runs. It has to be set before the first Table call below.
        ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(m_server.Port());
        for (const TableInfo* table :
             {&KorvaneEmployee::StaticInfo(), &KorvaneOrders::StaticInfo(), &KorvaneOrderItem::StaticInfo(),
              &KorvaneAbsence::StaticInfo(), &KorvaneEmployeeReservation::StaticInfo(), &KorvaneChat::StaticInfo(),
              &KorvaneWorkingTime::StaticInfo(), &KorvaneCalendarEntry::StaticInfo(), &KorvaneCompany::StaticInfo(),
              &KorvaneSettings::StaticInfo(), &KorvaneZipMain::StaticInfo(), &KorvaneZipDetail::StaticInfo(),
              &KorvaneOrderState::StaticInfo()})
            Await(Table::CheckTable(*table));
        // Comes after the table check, because it writes to these tables with plain SQL, and
        // before the employees are read back.
        Fill(employees);
        const auto read = Await(Table::Select<KorvaneEmployee>());
        staff.assign(read.begin(), read.end());
    }

    std::vector<KorvaneEmployeePtr> staff;

private:
    void Fill(int employees)
    {
        auto& data = m_server.Data();
        const auto time = [](LocalTime at) { return "'" + at.ToIso(' ').toStdString() + "'"; };
        // One Transact call holds more than 20,000 inserts, so they are not committed one by one.
        // The values joined into the SQL are numbers and fixed texts; a text with an apostrophe
        // would end its literal early.
        data.Transact([&] {
            // Each employee below refers to this row by WorkingTimeId 1. All items lie within its
            // hours: the latest starts at 13:00 and ends at 14:29.
            data.database.Execute("INSERT INTO KorvaneWorkingTime (Id, Begin01, End01, Begin02, End02, Begin03, End03, "
                                  "Begin04, End04, Begin05, End05) VALUES (1, '07:00', '16:00', '07:00', '16:00', "
                                  "'07:00', '16:00', '07:00', '16:00', '07:00', '16:00')");
            for (int employee = 1; employee <= employees; ++employee)
                data.database.Execute(
                    server::Sql("INSERT INTO KorvaneEmployee (Id, FirstName, LastName, City, WorkingTimeId) "
                                "VALUES (" +
                                std::to_string(employee) + ", 'Jan', 'Mitarbeiter " + std::to_string(employee) +
                                "', 'Oldenburg', 1)"));
            constexpr int Items = 10'000;
            for (int id = 1; id <= Items; ++id) {
                // Deals the items out in turn, so each employee gets the same number: 50 with 200
                // employees, 500 with 20.
                const int employee = 1 + id % employees;
                const int slot = id / employees;
                // The slot picks the day first and moves on by two hours after each 28 slots. With
                // 200 employees, id 6001 goes to employee 2 in slot 30: day offset 2, second start
                // time, so 9 January from 09:00 to 10:29. After 112 slots the places repeat, so 20
                // employees get several bars at the same time, while 200 employees reach only slot
                // 50 and get none.
                const LocalTime start = FirstDay.AddDays(slot % Days).AddMinutes(7 * 60 + (slot / Days) % 4 * 120);
                const std::string number = "'A-" + std::to_string(id) + "'";
                data.database.Execute(
                    server::Sql("INSERT INTO KorvaneOrders (Id, OrderNumber, CustomerName, CustomerCity, "
                                "OrderState, TimeNeeded) VALUES (" +
                                std::to_string(id) + ", " + number + ", 'Hausverwaltung Müller', 'Oldenburg', 2, 90)"));
                data.database.Execute(
                    server::Sql("INSERT INTO KorvaneOrderItem (Id, OrderId, EmployeeId, StartDateTime, EndDateTime, "
                                "SubItem_TimeNeeded, TimePartsInfo, DistributedId) VALUES (" +
                                std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(employee) +
                                ", " + time(start) + ", " + time(start.AddMinutes(89)) +
                                ", 90, 'TimeTo:1@WorkingTime:4@TimeToHome:1', 1)"));
            }
            return 0;
        });
    }

    // Declared before m_server, so the directory exists when the server starts and is removed only
    // after the server is destroyed.
    QTemporaryDir m_directory;
    server::ApplicationServer m_server;
};

// The board has no parent, so the caller owns it; both callers put it into a unique_ptr.
board::GantGrid* OpenBoard(BoardData& data, int employees)
{
    theme::Apply();
    auto* board = new board::GantGrid;
    board->resize(1366, 768);
    board->SetPeriodIndex(7); // four weeks
    board->SetEmployees(data.staff, false);
    (void)employees;
    return board;
}

/// From the server to the first frame: reading the rows, laying out the bars and painting what is in view.
void BoardOpen200x28(benchmark::State& state)
{
    BoardData data(200);
    for (auto _ : state) {
        // Building the widget is left out of the time, as is counting the bars below. A new board
        // in each iteration means that no rows are left from the one before.
        state.PauseTiming();
        const std::unique_ptr<board::GantGrid> board(OpenBoard(data, 200));
        state.ResumeTiming();
        Await(board->SetDate(FirstDay));
        benchmark::DoNotOptimize(board->grab());
        state.PauseTiming();
        size_t bars = 0;
        for (const auto& row : board->View()->Content().rows)
            bars += row.bars.size();
        state.counters["bars"] = double(bars);
        state.ResumeTiming();
    }
}
// Wall time counts here: by default the library goes by the processor time of the main thread,
// which would miss what the server's threads do.
BENCHMARK(BoardOpen200x28)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// One frame of the rows in view, as scrolling paints it.
void BoardFrame(benchmark::State& state, int employees)
{
    BoardData data(employees);
    const std::unique_ptr<board::GantGrid> board(OpenBoard(data, employees));
    Await(board->SetDate(FirstDay));
    QWidget* viewport = board->View()->viewport();
    // Made once at the size of the viewport, so the loop times the painting and not the
    // allocation.
    QPixmap frame(viewport->size());
    for (auto _ : state) {
        viewport->render(&frame);
        benchmark::DoNotOptimize(frame);
    }
}

void BoardFrame200x28(benchmark::State& state)
{
    BoardFrame(state, 200);
}

// A tenth of the employees for the same 10,000 items, so each row is ten times as crowded as with
// 200.
void BoardFrame20x28(benchmark::State& state)
{
    BoardFrame(state, 20);
}

BENCHMARK(BoardFrame200x28)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardFrame20x28)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvane
