#include "planning/operations/SavePlan.h"

#include "planning/operations/SimulationLocks.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "support/PlanningTest.h"

#include <QProcess>

namespace korvane::planning {
namespace {

using namespace std::chrono_literals;
using O = KorvaneOrders;

/// Both clients beat and watch at this pace, so that a mend waits a fifth of its time.
constexpr double Pace = 0.2;

class InterruptedSaveTest : public PlanningTest
{
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        SetDelayScale(Pace);
    }
    void TearDown() override
    {
        SetDelayScale(1);
        PlanningTest::TearDown();
    }

    /// The orders as the planner holds them before a save: new, in no plan, and held by the user.
    void Reset()
    {
        server.Behave();
        server.Sql("DELETE FROM KorvaneOrderItem");
        server.Sql("DELETE FROM KorvaneSimulation");
        server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1, SimulationId = 0, Locked4SimulationBy = %2")
                       .arg(OrderStateId::New)
                       .arg(Generell::UserId));
    }

    /// A client of its own, which can be killed, saving a plan of every order for the same user over the same server.
    std::unique_ptr<QProcess> StartSavingClient()
    {
        auto client = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        client->setProcessEnvironment(environment);
        client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client->setStandardOutputFile(QProcess::nullDevice());
        client->start(QCoreApplication::applicationDirPath() + "/saving-client", {server.Url(), QString::number(Pace)});
        EXPECT_TRUE(client->waitForStarted());
        return client;
    }

    /// Starts the saving client, lets the server stop working after `writes` writes and then kills the client. False
    /// when the save ended before.
    bool KillSaveAfter(int writes)
    {
        server.Stall(AfterWrites(writes));
        const auto client = StartSavingClient();
        EXPECT_TRUE(Eventually([&] { return server.HeldCount() > 0 || client->state() == QProcess::NotRunning; }, 60s));
        const bool cut = server.HeldCount() > 0;
        if (cut) {
            client->kill();
        } else {
            EXPECT_EQ(client->exitCode(), 0);
        }
        client->waitForFinished();
        server.Behave();
        return cut;
    }

    /// Every order that is neither untouched (new, in no plan, without an item) nor whole (planned, free, with one
    /// item of an open plan that names it), and every plan that is not open or has no item.
    QStringList NeitherUntouchedNorWhole()
    {
        QStringList wrong;
        for (const QStringList& row :
             server.Sql("SELECT o.Id, o.OrderState, o.SimulationId, o.Locked4SimulationBy, "
                        "(SELECT count(*) FROM KorvaneOrderItem i WHERE i.OrderId = o.Id), "
                        "(SELECT count(*) FROM KorvaneOrderItem i JOIN KorvaneSimulation s ON s.Id = i.DistributedId "
                        " WHERE i.OrderId = o.Id AND s.Id = o.SimulationId AND s.State = 1) FROM KorvaneOrders o")) {
            const QString how = row.mid(1).join(u',');
            if (how != QString("%1,0,0,0,0").arg(OrderStateId::New) &&
                !(row[1].toInt() == OrderStateId::Planned && row[2] != "0" && row.mid(3) == QStringList{"0", "1", "1"}))
                wrong << QString("order %1: %2").arg(row[0], how);
        }
        for (const QStringList& row :
             server.Sql("SELECT s.Id, s.State, (SELECT count(*) FROM KorvaneOrderItem i WHERE i.DistributedId = s.Id) "
                        "AS n FROM KorvaneSimulation s WHERE s.State <> 1 OR n = 0"))
            wrong << QString("plan %1: state %2, %3 items").arg(row[0], row[1], row[2]);
        return wrong;
    }

    /// The first items of the order and of its following order point to each other wherever both are planned.
    bool Linked(const KorvaneOrdersPtr& parent, const KorvaneOrdersPtr& child)
    {
        const QString query = "SELECT Id, FollowingOrderItemId, PreviousOrderItemId FROM KorvaneOrderItem "
                              "WHERE OrderId = %1";
        const QStringList first = server.Sql(query.arg(parent->Id)).value(0);
        const QStringList second = server.Sql(query.arg(child->Id)).value(0);
        return first.isEmpty() || second.isEmpty() || (first[1] == second[0] && second[2] == first[0]);
    }
};

TEST_F(InterruptedSaveTest, AClientKilledAtAnyWriteOfASaveLeavesEveryOrderUntouchedOrWholeOnceThePlannerStartsAgain)
{
    const auto child = AddOrder(25, 60);
    const auto parent = AddOrder(25, 60, {{&O::ChildOrderId, child->Id}});
    for (int index = 0; index < 3; ++index)
        AddOrder(37.5, 30);

    int leftHalfDone = 0;
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(testing::Message() << "killed after " << writes << " writes");
        Reset();
        const bool cut = KillSaveAfter(writes);
        // What the kill leaves: orders that hold an item of the plan while they are still new.
        leftHalfDone += MisplannedOrders(server).isEmpty() ? 0 : 1;

        // The planner's next start.
        Await(MendInterruptedSaves());
        Await(ReleaseSimulationLocks());
        EXPECT_EQ(NeitherUntouchedNorWhole(), QStringList());
        EXPECT_EQ(MisplannedOrders(server), QStringList());
        EXPECT_TRUE(Linked(parent, child));
        if (!cut) {
            EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneOrderItem"), "5");
            break;
        }
    }
    EXPECT_GT(leftHalfDone, 0);
}

TEST_F(InterruptedSaveTest, AMendOnlyTouchesWhatASaveLeftAndNeitherASaveUnderWayNorAnotherUsersOrADayDistribution)
{
    const auto planned = AddOrder(25, 60);
    const auto halfDone = AddOrder(25, 60);
    const auto distributed = AddOrder(25, 60);
    Reset();
    server.Sql(QString("INSERT INTO KorvaneSimulation (Id, State, OwnerId, CreatedBy, Created) VALUES "
                       "(7, %1, 1, 'dispo', '2030-01-06T12:00:00'), (8, %1, 2, 'admin', '2030-01-06T12:00:00')")
                   .arg(RunState::Saving));
    // A day distribution's marker may have the plan's number; its item is older than the plan.
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id IN (%2, %3)")
                   .arg(OrderStateId::Planned)
                   .arg(planned->Id)
                   .arg(distributed->Id));
    server.Sql(QString("INSERT INTO KorvaneOrderItem (OrderId, DistributedId, CreatedBy, Created) VALUES "
                       "(%1, 7, 'dispo', '2030-01-06T12:00:00'), (%2, 7, 'dispo', '2030-01-06T12:00:01'), "
                       "(%3, 7, 'dispo', '2030-01-05T09:00:00'), (%2, 8, 'admin', '2030-01-06T12:00:00')")
                   .arg(planned->Id)
                   .arg(halfDone->Id)
                   .arg(distributed->Id));

    const SavesMended mended = Await(MendInterruptedSaves());
    EXPECT_EQ(mended.plans, 1);
    EXPECT_EQ(mended.completed, 1);
    EXPECT_EQ(mended.undone, 1);
    EXPECT_EQ(Stored(planned)->SimulationId, 7);
    EXPECT_EQ(Stored(planned)->Locked4SimulationBy, 0);
    EXPECT_EQ(Stored(distributed)->SimulationId, 0);
    EXPECT_EQ(server.Value(QString("SELECT count(*) FROM KorvaneOrderItem WHERE OrderId = %1").arg(distributed->Id)),
              "1");
    EXPECT_EQ(
        server.Value(
            QString("SELECT group_concat(DistributedId) FROM KorvaneOrderItem WHERE OrderId = %1").arg(halfDone->Id)),
        "8");
    EXPECT_EQ(Stored<KorvaneSimulation>(7)->State, RunState::Open);
    EXPECT_EQ(Stored<KorvaneSimulation>(8)->State, RunState::Saving);

    // A plan with nothing left in it is gone; one that this client is still saving waits for its save.
    server.Sql(QString("UPDATE KorvaneSimulation SET State = %1 WHERE Id = 7").arg(RunState::Saving));
    server.Sql("DELETE FROM KorvaneSimulation WHERE Id = 8");
    server.Sql("DELETE FROM KorvaneOrderItem WHERE DistributedId IN (7, 8)");
    Await(MendInterruptedSaves());
    EXPECT_EQ(Stored<KorvaneSimulation>(7)->Id, 0);

    server.Hold(Command("INSERT", "KorvaneOrderItem"));
    const Task<PlanSaved> saving = SavePlan(PlanWeek({anna}, {Stored(halfDone)}), At(4, 0), false);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() > 0; }));
    EXPECT_EQ(Await(MendInterruptedSaves()).plans, 0);
    server.Release();
    EXPECT_EQ(Await(saving).saved.size(), 1);
    EXPECT_EQ(NeitherUntouchedNorWhole().filter(QString("order %1:").arg(halfDone->Id)), QStringList());
}

TEST_F(InterruptedSaveTest, ASaveOfTheSameUserStillRunningElsewhereIsLeftToIt)
{
    for (int index = 0; index < 6; ++index)
        AddOrder(25, 60);
    Reset();
    // A slow server, so that the other client's save takes a few seconds.
    server.Delay([](const SeenRequest&) { return true; }, 150ms);
    const auto client = StartSavingClient();
    ASSERT_TRUE(Eventually(
        [&] {
            return server.Value(
                       QString("SELECT count(*) FROM KorvaneSimulation WHERE State = %1").arg(RunState::Saving)) == "1";
        },
        60s));

    const SavesMended mended = Await(MendInterruptedSaves());
    EXPECT_EQ(mended.plans, 0);
    EXPECT_EQ(mended.stillSaving, 1);
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneSimulation"), "1");

    ASSERT_TRUE(client->waitForFinished(60000));
    EXPECT_EQ(client->exitCode(), 0);
    EXPECT_EQ(NeitherUntouchedNorWhole(), QStringList());
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneOrderItem"), "6");
}

} // namespace
} // namespace korvane::planning
