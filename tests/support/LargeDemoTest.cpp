#include "support/LargeDemoTest.h"

#include <QFileInfo>

namespace korvane {

void LargeDemoTest::SetUp()
{
    const QString directory = qEnvironmentVariable("KORVANE_LARGE_DATA");
    ASSERT_TRUE(QFileInfo(directory + "/korvane.db").isFile())
        << "No large demo company in \"" << directory.toStdString() << "\": tools/large-demo fills it.";
    server.ServeCopyOf(directory);
    SetDelayScale(0.01);
    client = std::make_unique<ClientWindow>(server);
    client->SignIn();
}

} // namespace korvane
