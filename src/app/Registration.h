#pragma once

#include "ui/Navigator.h"

#include <functional>

namespace korvane {

/// What features give the shell besides pages. The shell leaves out what is not set.
struct ShellExtensions
{
    std::function<ChatPane*()> makeChatPane;
    /// Whether the role has a dashboard, which is then its home page.
    std::function<Task<bool>()> hasHomeDashboard;
};

/// The one place that knows every feature. The menu offers only pages that are registered here.
ShellExtensions RegisterFeatures();

} // namespace korvane
