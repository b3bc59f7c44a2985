#include "planning/operations/board/DropOrder.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "support/PlanningTest.h"
#include "support/WindowTest.h"

#include <QSemaphore>
#include <QThreadPool>

namespace korvane {
namespace {

using namespace std::chrono_literals;
using O = KorvaneOrders;

/// Keeps every thread of the pool busy, so that the engine's next run waits, as a long one would, with no request
/// outstanding.
class BusyPool
{
public:
    BusyPool()
    {
        for (int thread = 0; thread < m_threads; ++thread)
            QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    ~BusyPool() { Release(); }

    void Release() { m_gate.release(std::exchange(m_threads, 0)); }

private:
    QSemaphore m_gate;
    int m_threads = QThreadPool::globalInstance()->maxThreadCount();
};

/// The real window while the board's drop of an order with a child order is between the parent's writes and the
/// child's, the engine still looking for the child's place.
class CommandAtClose : public WindowTest
{
public:
    CommandAtClose() { QApplication::setActiveWindow(client.shell.get()); }

    /// Drops the parent, whose first write the server holds.
    void StartDrop()
    {
        server.Hold(Nth(1, Command("INSERT", "KorvaneOrderItem")));
        drop = planning::DropOrder({.orderId = parent->Id, .employee = anna, .start = Monday, .whole = true}, prompts);
        ASSERT_TRUE(Eventually([this] { return server.HeldCount() > 0; }, 5s));
    }

    /// Returns once the parent is stored and the engine is held for the child. Qt paints a dialog's shadow on the
    /// pool too, so none may be open until `pool` is released; the company switch is therefore tested with the
    /// parent's write held.
    void HoldTheEngine()
    {
        pool.emplace();
        server.Release();
        server.Behave();
        ASSERT_TRUE(Eventually([this] { return State(parent) == OrderStateId::Planned; }, 5s));
    }

    int State(const KorvaneOrdersPtr& order)
    {
        return server.Value(QString("SELECT OrderState FROM KorvaneOrders WHERE Id = %1").arg(order->Id)).toInt();
    }

    /// Both orders planned, each with its item and the two linked; or neither.
    void ExpectTheDropWholeOrUndone()
    {
        EXPECT_EQ(MisplannedOrders(server), QStringList());
        EXPECT_EQ(State(parent), State(child));
        const QString parentItem = server.Value(QString("SELECT ChildOrderItemId FROM KorvaneOrderItem WHERE OrderId = "
                                                        "%1")
                                                    .arg(parent->Id));
        const QString childItem =
            server.Value(QString("SELECT Id FROM KorvaneOrderItem WHERE OrderId = %1").arg(child->Id));
        EXPECT_EQ(parentItem, childItem);
    }

    static constexpr LocalTime Monday{2030, 1, 7, 8, 0};

    const KorvaneWorkingTimePtr workingTime = PlanningTest::AddWorkingTime();
    const KorvaneEmployeePtr anna = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Anna"},
                                                          {&KorvaneEmployee::Lat, 51.0},
                                                          {&KorvaneEmployee::Lng, 7.0},
                                                          {&KorvaneEmployee::WorkingTimeId, workingTime->Id}});
    const KorvaneOrdersPtr child = Add<O>({{&O::OrderNumber, "KIND-1"},
                                           {&O::CustomerLat, 51.3},
                                           {&O::CustomerLng, 7.0},
                                           {&O::TimeNeeded, 60},
                                           {&O::OrderState, int(OrderStateId::New)},
                                           {&O::CompanyId, Generell::CompanyId}});
    const KorvaneOrdersPtr parent = Add<O>({{&O::ChildOrderNumber, "KIND-1"},
                                            {&O::CustomerLat, 51.2},
                                            {&O::CustomerLng, 7.0},
                                            {&O::TimeNeeded, 60},
                                            {&O::OrderState, int(OrderStateId::New)},
                                            {&O::CompanyId, Generell::CompanyId}});
    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();
    std::optional<Task<planning::DropResult>> drop;
    std::optional<BusyPool> pool;
};

TEST_F(CommandAtClose, TheWindowClosesOnlyOnceACommandThatHasBegunHasEnded)
{
    StartDrop();
    HoldTheEngine();
    client.shell->close();
    EXPECT_FALSE(Eventually([&] { return !client.shell->isVisible(); }, 1s));
    EXPECT_EQ(State(child), OrderStateId::New);

    pool->Release();
    EXPECT_TRUE(Eventually([&] { return !client.shell->isVisible(); }));
    // What the server has when the window goes is what a client that ends then leaves.
    ExpectTheDropWholeOrUndone();
    EXPECT_EQ(State(child), OrderStateId::Planned);
    EXPECT_TRUE(Await(*drop).done);
}

TEST_F(CommandAtClose, TheCompanySwitchesOnlyOnceACommandThatHasBegunHasEnded)
{
    const int ownCompany = Generell::CompanyId;
    const auto other = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Zweite GmbH"}});
    for (const int company : {ownCompany, other->Id})
        Add<KorvaneCompany2Role>(
            {{&KorvaneCompany2Role::RoleId, Generell::RoleId}, {&KorvaneCompany2Role::CompanyId, company}});
    StartDrop();
    Click("textBlockCompany");
    DoubleClickRow("listBox", "Zweite GmbH");
    QTest::qWait(300);
    EXPECT_EQ(Generell::CompanyId, ownCompany);

    server.Release();
    server.Behave();
    EXPECT_TRUE(Await(*drop).done);
    ExpectTheDropWholeOrUndone();
    EXPECT_EQ(State(child), OrderStateId::Planned);
    EXPECT_TRUE(Eventually([&] { return Generell::CompanyId == other->Id; }));
    EXPECT_EQ(TextOf("textBlockCompany"), "Zweite GmbH");
}

} // namespace
} // namespace korvane
