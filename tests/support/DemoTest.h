#pragma once

#include "support/StoreTest.h"

namespace korvane {

/// A server with the demo company, and a client on which "admin" is signed in to it, with caches and settings loaded.
class DemoTest : public StoreTest
{
public:
    DemoTest();

private:
    void ProvideData();
    static void SignIn();
};

} // namespace korvane
