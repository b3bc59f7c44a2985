#pragma once

#include "planning/operations/Prompts.h"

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

} // namespace korvane::board
