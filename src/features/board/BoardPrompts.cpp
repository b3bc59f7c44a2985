/*
 * Shows the messages of planning operations as dialogs, or queues them in `HeldMessages` until
 * `Release` passes them to the wrapped prompts.
 */
#include "features/board/BoardPrompts.h"

#include "ui/Message.h"

namespace korvane::board {

Task<> BoardPrompts::Tell(QString text)
{
    co_await ui::Tell(text);
}

Task<> BoardPrompts::TellWithTitle(QString title, QString text)
{
    co_await ui::Tell(text, title);
}

Task<bool> BoardPrompts::Ask(QString question)
{
    co_return co_await ui::Ask(question);
}

planning::PromptsPtr BoardPrompts::Make()
{
    return std::make_shared<BoardPrompts>();
}

Task<> HeldMessages::Tell(QString text)
{
    // The empty title marks a message without one; `Release` chooses the call by it.
    m_held.emplace_back(QString(), std::move(text));
    co_return;
}

Task<> HeldMessages::TellWithTitle(QString title, QString text)
{
    m_held.emplace_back(std::move(title), std::move(text));
    co_return;
}

Task<bool> HeldMessages::Ask(QString question)
{
    return m_prompts->Ask(std::move(question));
}

Task<> HeldMessages::Release()
{
    // The queue is emptied before the first `co_await`, so a message told while a dialog is open
    // waits for the next `Release` and leaves this loop undisturbed.
    const auto held = std::exchange(m_held, {});
    for (const auto& [title, text] : held) {
        if (title.isEmpty())
            co_await m_prompts->Tell(text);
        else
            co_await m_prompts->TellWithTitle(title, text);
    }
}

} // namespace korvane::board
