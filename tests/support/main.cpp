#include "core/LocalTime.h"
#include "core/Task.h"
#include "support/ScratchHome.h"
#include "support/Testing.h"
#include "ui/Theme.h"

#include <QApplication>

namespace korvane {
namespace {

/// Gives every test empty local folders, a running clock and real delays.
class FreshStart : public testing::EmptyTestEventListener
{
public:
    explicit FreshStart(const ScratchHome& home) : m_home(home) {}

    void OnTestStart(const testing::TestInfo&) override
    {
        m_home.Clear();
        LocalTime::FixNow(std::nullopt);
        SetDelayScale(1);
        SetErrorSink([](const QString& message) { ADD_FAILURE() << "Reported: " << message.toStdString(); });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        WaitForBackground();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    const ScratchHome& m_home;
};

} // namespace
} // namespace korvane

// A coroutine that is still waiting when a test ends is never freed, which would count as a leak.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const korvane::ScratchHome home;
    const QApplication application(argc, argv);
    korvane::theme::Apply();
    testing::UnitTest::GetInstance()->listeners().Append(new korvane::FreshStart(home));
    return RUN_ALL_TESTS();
}
