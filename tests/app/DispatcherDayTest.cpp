#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DispatcherSteps.h"
#include "support/WindowTest.h"

#include <QListView>
#include <QPushButton>
#include <QTest>

namespace korvane {
namespace {

using Order = KorvaneOrders;
using Item = KorvaneOrderItem;

Records<Item> ItemsOf(int orderId)
{
    return StoreTest::All<Item>(Where(&Item::OrderId, orderId));
}

/// The order's history, one "state, note, employee" a row, oldest first.
QStringList HistoryOf(int orderId)
{
    using H = KorvaneOrdersHistory;
    QStringList rows;
    for (const auto& row : StoreTest::All<H>(Where(&H::OrderId, orderId)))
        rows << QString("%1, %2, %3").arg(row->State, row->Note).arg(row->EmployeeId);
    return rows;
}

/// One working day of a dispatcher on the demo data, through the real window, from the login to the export.
TEST_F(WindowTest, ADispatchersDay)
{
    SetDelayScale(0.01);
    const AutoAnswer answers;
    // Only the drop of the one order writes history; every other step of the day leaves it as it is.
    const int historyBefore = server.Value("SELECT count(*) FROM KorvaneOrdersHistory").toInt();
    const auto addedHistory = [&] {
        return server.Value("SELECT count(*) FROM KorvaneOrdersHistory").toInt() - historyBefore;
    };

    // An order is taken in with the wizard.
    const KorvaneCustomerPtr customer = All<KorvaneCustomer>().front();
    OpenBoard(client);
    WalkTheWizardToTheOrder(customer);
    Choose("comboOrderType", "Wartung");
    Fill("ShortDescription", "Wartung der Lüftung");
    Fill("Description", "Die Lüftung im Lager wird jährlich gewartet.");
    Click("BtnOk");
    Settle();
    const auto taken = All<Order>(Where(&Order::ShortDescription, "Wartung der Lüftung"));
    ASSERT_EQ(taken.size(), 1u);
    const KorvaneOrdersPtr order = taken.front();
    EXPECT_EQ(order->OrderState, OrderStateId::New);
    EXPECT_TRUE(ItemsOf(order->Id).empty());
    EXPECT_EQ(addedHistory(), 0);
    client.shell->activateWindow();

    // It is dropped on the board, on the first row whose employee may take it.
    board::GantGrid* board = OpenBoard(client)->Board();
    const int employeeId = DropOnTheFirstRowThatTakesIt(board, order, NextWorkday().AddHours(9), answers);
    ASSERT_NE(employeeId, 0) << answers.messages.join("\n").toStdString();
    auto items = ItemsOf(order->Id);
    ASSERT_EQ(items.size(), 1u) << answers.messages.join("\n").toStdString();
    EXPECT_EQ(items[0]->EmployeeId, employeeId);
    const KorvaneOrderItemPtr dropped = items[0];
    // Written once the plan is stored; rows that refused the order wrote none.
    const QStringList plannedByDrop{QString("PLANNED, eingeplant, %1").arg(employeeId)};
    EXPECT_TRUE(Eventually([&] { return HistoryOf(order->Id) == plannedByDrop; }))
        << HistoryOf(order->Id).join("\n").toStdString();
    Settle();
    EXPECT_EQ(addedHistory(), 1);

    // The rest of the first region is planned automatically, and the plan is saved.
    client.Open("OrderAutoPlannerPageVer2");
    Click("btnFilter");
    ASSERT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }));
    ClickRow("listBoxServiceArea", RowsOf("listBoxServiceArea").first());
    Press(Qt::Key_Space);
    Settle();
    ASSERT_GT(TextOf("textblockOrderCount").toInt(), 0);
    Click("btnStartPlanning");
    ASSERT_TRUE(Eventually([] { return FindVisible("btnSave")->isEnabled(); }, std::chrono::seconds(60)));
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("gespeichert"); },
                           std::chrono::seconds(10)));
    const auto run = All<KorvaneSimulation>().back();
    const auto planned = All<Item>(Where(&Item::DistributedId, run->Id));
    ASSERT_FALSE(planned.empty());
    for (const auto& item : planned)
        EXPECT_EQ(Stored<Order>(item->OrderId)->SimulationId, run->Id);
    EXPECT_NE(Stored(order)->SimulationId, run->Id);
    EXPECT_EQ(addedHistory(), 1);

    // The dropped order is released from its bar.
    board = OpenBoard(client)->Board();
    ASSERT_TRUE(Eventually([&] { return board->View()->BarRect(employeeId, dropped->Id).isValid(); }));
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(employeeId, dropped->Id).center());
    WaitForWidget("flyoutPlannedItem");
    Click("send");
    ASSERT_TRUE(Eventually([&] { return Stored(order)->OrderState == OrderStateId::Pending; }))
        << answers.messages.join("\n").toStdString();
    EXPECT_EQ(ItemsOf(order->Id).size(), 1u);
    Settle();
    EXPECT_EQ(HistoryOf(order->Id), plannedByDrop);
    EXPECT_EQ(addedHistory(), 1);

    // The automatic plan is taken back: its items go, and its orders are new again.
    Click("redo");
    WaitForDialog();
    ClickRow("listview", QString::number(run->Id));
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return Stored(run)->State == planning::RunState::TakenBack; }));
    EXPECT_TRUE(All<Item>(Where(&Item::DistributedId, run->Id)).empty());
    for (const auto& item : planned)
        EXPECT_EQ(Stored<Order>(item->OrderId)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::Pending);
    Settle();
    EXPECT_EQ(addedHistory(), 1);

    // A word in the chat about an order that was taken back; a released one takes no more messages.
    const auto back = Stored<Order>(planned.front()->OrderId);
    client.Open("OrdersPage", back->Id);
    Await(client.shell->ShowChat(ChatTopic{"KorvaneOrders", back->Id, back->OrderNumber}));
    Settle();
    Type("TextBoxNewMessage", "Der Einsatz wird neu geplant.");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(All<KorvaneChat>(
                  Where(&KorvaneChat::ChatText, "Der Einsatz wird neu geplant.").And(&KorvaneChat::ObjectId, back->Id))
                  .size(),
              1u);

    // The day's visits are exported for the company.
    using E = KorvaneExport;
    using C = KorvaneExportColumn;
    const auto company = Await(Table::Get<KorvaneCompany>(Generell::CompanyId));
    const auto definition = Add<E>({{&E::Name, "Tagesplan"},
                                    {&E::ViewName, "Einsatzplan"},
                                    {&E::FileName, "tagesplan.xml"},
                                    {&E::ObjectName, "Unternehmen"},
                                    {&E::ObjectId, company->Id}});
    for (const char* column : {"Beginn", "Kunde"})
        Add<C>({{&C::ExportId, definition->Id}, {&C::ColumnName, column}});
    client.Open("ExportPage");
    ClickRow("listViewMain", "Tagesplan");
    Choose("flieView", "Ausführen");
    Click("btnRun");
    Settle();
    SaveScreenshot(client.shell.get(), "day-export");
    EXPECT_TRUE(QFile::exists(server.Path(QString("files/%1/Data/tagesplan.xml").arg(company->BaseDirectory))))
        << RowsOf("listExecute").join("\n").toStdString();
}

} // namespace
} // namespace korvane
