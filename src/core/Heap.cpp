#include "core/Heap.h"

#include <QCoreApplication>
#include <QTimer>

#include <malloc.h>

namespace korvane::heap {
namespace {

using namespace std::chrono_literals;

/// Reads that follow each other closely reuse the pages that the one before gave up; handing them back in between
/// would only make the next read fault them in again.
constexpr auto QuietBeforeGivingBack = 100ms;

} // namespace

void GiveBackSoon()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // On the application's thread, which owns the timer; at once when asked there.
    QMetaObject::invokeMethod(application, [application] {
        static QTimer* const quiet = [application] {
            auto* timer = new QTimer(application);
            timer->setSingleShot(true);
            timer->setInterval(QuietBeforeGivingBack);
            QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
            return timer;
        }();
        quiet->start();
    });
}

} // namespace korvane::heap
