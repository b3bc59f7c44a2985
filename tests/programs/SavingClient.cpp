#include "core/LocalTime.h"
#include "core/Task.h"
#include "planning/operations/SavePlan.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/Table.h"
#include "support/Await.h"
#include "support/PlanningTest.h"
#include "support/ScratchHome.h"

#include <QCoreApplication>

#include <cstdio>

// A client that a test can kill amid a save: as "dispo", it plans every order of the server that its argument names
// onto every employee over the planning test's week and saves the plan, at the pace its second argument gives.
int main(int argc, char** argv)
{
    using namespace korvane;
    if (argc != 3) {
        std::fputs("usage: saving-client <server url> <pace>\n", stderr);
        return 2;
    }
    const ScratchHome home;
    const QCoreApplication application(argc, argv);
    ServerAccess::RemoteServerUri = QString::fromLocal8Bit(argv[1]);
    SetDelayScale(QString::fromLocal8Bit(argv[2]).toDouble());
    Generell::UserName = "dispo";
    Generell::UserId = 1;
    LocalTime::FixNow(PlanningTest::At(-1, 12));
    try {
        Await(Table::ReadOrderStates());
        const auto result =
            PlanningTest::PlanWeek(Await(Table::Select<KorvaneEmployee>()), Await(Table::Select<KorvaneOrders>()));
        Await(planning::SavePlan(result, PlanningTest::At(4, 0), false));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "saving-client: %s\n", error.what());
        return 1;
    }
    return 0;
}
