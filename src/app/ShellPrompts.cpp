#include "app/ShellPrompts.h"

#include "ui/Message.h"

namespace korvane {
namespace {

/// Several loads often fail for one reason; the user reads it once.
void ShowOnce(const QString& text)
{
    const bool isShown = std::ranges::any_of(Layer::OpenLayers(), [&](const Layer* layer) {
        const auto* message = qobject_cast<const Message*>(layer);
        return message && message->Info() == text;
    });
    if (!isShown && Layer::MainWindow())
        Detach(ui::TellError(text));
}

} // namespace

ShellPrompts::ShellPrompts(std::function<void()> endApplication)
    : m_endApplication(std::move(endApplication)), m_previousSink(SetErrorSink(ShowOnce))
{
    Install(this);
}

ShellPrompts::~ShellPrompts()
{
    SetErrorSink(m_previousSink);
}

Task<bool> ShellPrompts::ConnectionLost(QString text, QString more)
{
    return (new DatabaseErrorMessage(text, more))->ShowAsync();
}

Task<> ShellPrompts::ShowMessage(QString title, QString text, QString more)
{
    auto* message = new Message(text, title);
    message->SetMore(more);
    co_await message->ShowAsync();
}

void ShellPrompts::EndApplication(const QString&)
{
    m_endApplication();
}

} // namespace korvane
