#include "support/DemoTest.h"

#include "demo/DemoData.h"
#include "store/Globals.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/system/KorvaneSettings.h"

#include <QLockFile>

#include <filesystem>

namespace korvane {

namespace fs = std::filesystem;

DemoTest::DemoTest()
{
    ProvideData();
    SignIn();
    server.ClearRequests();
}

// Every test is a process of its own, so the filled data directory is kept beside the test program. It holds for one
// build of that program and one day.
void DemoTest::ProvideData()
{
    // A filled data directory given by the one who runs the test, such as that of the large demo company, is copied.
    if (const QString given = qEnvironmentVariable("KORVANE_DEMO_DATA"); !given.isEmpty()) {
        server.ServeCopyOf(given);
        return;
    }
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString cache = program.filePath() + ".demo";
    const QString stamp =
        QString::number(program.lastModified().toMSecsSinceEpoch()) + LocalTime::Today().ToString(u"-yyyyMMdd");
    const fs::path kept = (cache + u'/' + stamp).toStdString();
    const fs::path live = server.Path().toStdString();

    QLockFile lock(cache + ".lock");
    lock.setStaleLockTime(0);
    lock.lock();
    if (fs::exists(kept)) {
        server.ServeCopyOf(QString::fromStdString(kept.string()));
        return;
    }
    Await(demo::Fill());
    server.Stop();
    const fs::path unfinished = kept.parent_path() / "unfinished";
    fs::remove_all(kept.parent_path());
    fs::create_directories(unfinished);
    fs::copy(live, unfinished, fs::copy_options::recursive);
    fs::rename(unfinished, kept);
    server.Start();
}

void DemoTest::SignIn()
{
    const KorvaneUserPtr admin = All<KorvaneUser>(Where(&KorvaneUser::UserName, "admin")).at(0);
    Generell::UserName = admin->UserName;
    Generell::UserId = admin->Id;
    Generell::RoleId = admin->RoleId;
    Generell::EmployeeId = admin->EmployeeId;
    Generell::CompanyId = All<KorvaneCompany>().at(0)->Id;
    Globals::korvaneSettings = Stored<KorvaneSettings>(1);
    ReloadCaches();
}

} // namespace korvane
