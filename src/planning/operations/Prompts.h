#pragma once

#include "core/Task.h"

#include <QString>

#include <memory>

namespace korvane::planning {

/// How an operation talks to the user without knowing a widget. It is shared, because an operation outlives the window
/// that started it.
class Prompts
{
public:
    virtual ~Prompts() = default;

    /// Ends when the message has been dismissed.
    virtual Task<> Tell(QString text) = 0;
    virtual Task<> TellWithTitle(QString /*title*/, QString text) { return Tell(std::move(text)); }
    /// True for yes.
    virtual Task<bool> Ask(QString question) = 0;
};

using PromptsPtr = std::shared_ptr<Prompts>;

} // namespace korvane::planning
