#pragma once

#include "support/WindowTest.h"

#include <memory>

namespace korvane {

/// The real window at 1366 × 768 over a copy of a large demo company's server directory, which $KORVANE_LARGE_DATA
/// names: the test preset names the one that tools/large-demo fills, and ./test runs that first. Signed in as admin.
class LargeDemoTest : public StoreTest
{
protected:
    void SetUp() override;

    std::unique_ptr<ClientWindow> client;
};

} // namespace korvane
