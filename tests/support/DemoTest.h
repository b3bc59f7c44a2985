#pragma once

#include "support/StoreTest.h"

namespace korvane {

/// A server with the demo company, and a client on which "admin" is signed in to it, with caches and settings loaded.
/// `KORVANE_DEMO_DATA` names a filled data directory to take instead, such as that of the large demo company.
class DemoTest : public StoreTest
{
public:
    DemoTest();

private:
    void ProvideData();
    static void SignIn();
};

} // namespace korvane
