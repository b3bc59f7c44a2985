#pragma once

#include "demo/DemoData.h"
#include "server/ApplicationServer.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneUser.h"
#include "support/Await.h"

#include <QTemporaryDir>

namespace korvane {

/// A server of its own in this process, filled with the large demo company, and "admin" signed in to it.
struct LargeDemoServer
{
    LargeDemoServer()
    {
        const auto admin = Await(Table::Select<KorvaneUser>(Where(&KorvaneUser::UserName, "admin"))).at(0);
        Generell::UserName = admin->UserName;
        Generell::UserId = admin->Id;
        Generell::CompanyId = data.company->Id;
    }

    const QTemporaryDir directory;
    server::ApplicationServer server{{.dataDirectory = directory.path().toStdString(), .port = 0}};
    const demo::DemoData data = [this] {
        ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(server.Port());
        return Await(demo::Fill(demo::LargeSize));
    }();
};

} // namespace korvane
