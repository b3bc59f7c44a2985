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

} // namespace korvane::board
