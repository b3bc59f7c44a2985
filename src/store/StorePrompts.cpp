#include "store/StorePrompts.h"

#include "core/Error.h"

namespace korvane {

namespace {

StorePrompts* installed = nullptr;

} // namespace

StorePrompts::~StorePrompts()
{
    if (installed == this)
        installed = nullptr;
}

Task<bool> StorePrompts::ConnectionLost(QString, QString)
{
    co_return false;
}

Task<> StorePrompts::ShowMessage(QString, QString text, QString more)
{
    ReportError(Error(more.isEmpty() ? text : text + '\n' + more), "StorePrompts::ShowMessage");
    co_return;
}

void StorePrompts::ServerSilent(std::chrono::seconds, QString) {}

void StorePrompts::EndApplication(const QString& reason)
{
    throw Error(reason);
}

StorePrompts& StorePrompts::Current()
{
    static StorePrompts windowless;
    return installed ? *installed : windowless;
}

void StorePrompts::Install(StorePrompts* prompts)
{
    installed = prompts;
}

} // namespace korvane
