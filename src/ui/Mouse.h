#pragma once

#include <QtGlobal>

namespace korvane {

/// The pointer over the whole application. Calls are not counted: one Arrow ends any number of Waits.
class Mouse
{
public:
    static void Wait();
    static void Hand();
    static void Arrow();
};

/// Shows the wait cursor until the last of these guards has ended, however its handler ends.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

/// Holds the wait cursor back while the user is asked something.
class ArrowCursor
{
public:
    ArrowCursor();
    ~ArrowCursor();
    Q_DISABLE_COPY_MOVE(ArrowCursor)
};

} // namespace korvane
