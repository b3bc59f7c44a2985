#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

/// What a command says when an input that it needs refuses what was typed in it.
namespace korvane::ui {

/// The caption under which the input stands: that of its form row, or the label whose buddy it is, or else its
/// accessible name. Empty where it has none.
QString InputName(const QWidget* input);

/// Says in a line beside the command, which stays on the screen, that the command has not run, which input stopped it
/// and why. In a dialog it is the dialog's message line; elsewhere a line right above the command's row, or right below
/// it where that row heads its column, as a title row does. It goes once the input takes a value or gives its text
/// back, or has gone.
void SayRefused(QAbstractButton* command, QWidget* input);

} // namespace korvane::ui
