#pragma once

class QWidget;

namespace korvane {

/// Moves the focus to the nearest control in the direction of an arrow key. False for another key, or without one.
bool MoveFocusByArrow(QWidget* window, int key);

} // namespace korvane
