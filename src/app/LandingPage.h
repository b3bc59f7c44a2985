#pragma once

#include "ui/Page.h"

namespace korvane {

/// The home page of a role without a dashboard.
class LandingPage : public Page
{
    Q_OBJECT

public:
    LandingPage();
};

} // namespace korvane
