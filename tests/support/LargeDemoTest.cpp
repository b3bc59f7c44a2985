#include "support/LargeDemoTest.h"

#include <QFile>
#include <QFileInfo>

namespace korvane {

void LargeDemoTest::SetUp()
{
    const QString directory = qEnvironmentVariable("KORVANE_LARGE_DATA");
    ASSERT_TRUE(QFileInfo(directory + "/korvane.db").isFile())
        << "No large demo company in \"" << directory.toStdString() << "\": tools/large-demo fills it.";
    // The demo is dated around the day it was made for, which tools/large-demo notes beside the data.
    if (QFile day(directory + "/demo-day"); day.open(QIODevice::ReadOnly)) {
        const std::optional<LocalTime> madeFor = LocalTime::Parse(QString::fromUtf8(day.readAll()).trimmed());
        ASSERT_EQ(madeFor, LocalTime::Today())
            << "The large demo company in \"" << directory.toStdString()
            << "\" was made for another day than today: tools/large-demo fills it anew.";
    }
    server.ServeCopyOf(directory);
    SetDelayScale(0.01);
    client = std::make_unique<ClientWindow>(server);
    client->SignIn();
}

} // namespace korvane
