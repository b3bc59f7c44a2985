#include "core/Heap.h"

#include <QCoreApplication>

#include <atomic>
#include <malloc.h>

namespace korvane::heap {

void GiveBackSoon()
{
    static std::atomic_bool isAsked = false;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || isAsked.exchange(true))
        return;
    // Posted, so that it runs once the code that awaited the read has taken the new rows and dropped the old ones.
    QMetaObject::invokeMethod(
        application,
        [] {
            isAsked = false;
            malloc_trim(0);
        },
        Qt::QueuedConnection);
}

} // namespace korvane::heap
