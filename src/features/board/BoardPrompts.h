#pragma once

#include "planning/operations/Prompts.h"

#include <vector>

namespace korvane::board {

/// The planning operations' questions and messages as the window's dialogs.
class BoardPrompts : public planning::Prompts
{
public:
    Task<> Tell(QString text) override;
    Task<> TellWithTitle(QString title, QString text) override;
    Task<bool> Ask(QString question) override;

    static planning::PromptsPtr Make();
};

/// Holds back what a command tells until the board shows its outcome, so that a message about what was left out does
/// not stand over rows that lack what was done. Questions go through at once.
class HeldMessages : public planning::Prompts
{
public:
    explicit HeldMessages(planning::PromptsPtr prompts) : m_prompts(std::move(prompts)) {}

    Task<> Tell(QString text) override;
    Task<> TellWithTitle(QString title, QString text) override;
    Task<bool> Ask(QString question) override;

    /// Tells what was held, in its order.
    Task<> Release();

private:
    planning::PromptsPtr m_prompts;
    std::vector<std::pair<QString, QString>> m_held;
};

} // namespace korvane::board
