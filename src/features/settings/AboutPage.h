#pragma once

#include "ui/Page.h"

namespace korvane {

/// Shows the version of this client.
class AboutPage : public Page
{
    Q_OBJECT

public:
    AboutPage();
};

} // namespace korvane
