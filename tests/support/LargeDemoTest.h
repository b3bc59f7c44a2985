#pragma once

#include "support/WindowTest.h"

#include <QFileInfo>

namespace korvane {

/// The real window at 1366 × 768 over a copy of a large demo company's server directory, which $KORVANE_LARGE_DATA
/// names: the test preset names the one that tools/large-demo fills, and ./test runs that first.
class LargeDemoTest : public StoreTest
{
protected:
    void SetUp() override
    {
        const QString directory = qEnvironmentVariable("KORVANE_LARGE_DATA");
        ASSERT_TRUE(QFileInfo(directory + "/korvane.db").isFile())
            << "No large demo company in \"" << directory.toStdString() << "\": tools/large-demo fills it.";
        server.ServeCopyOf(directory);
        SetDelayScale(0.01);
        client = std::make_unique<ClientWindow>(server);
        client->SignIn();
    }

    std::unique_ptr<ClientWindow> client;
};

} // namespace korvane
