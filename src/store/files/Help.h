#pragma once

#include "core/Task.h"

#include <QString>

namespace korvane {

/// The help documents in the server's help directory.
class Help
{
public:
    /// Opens <area>.pdf. Without a help directory it does nothing.
    static Task<> LauchHelp(QString area);
};

} // namespace korvane
