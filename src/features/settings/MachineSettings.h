#pragma once

class QWidget;

namespace korvane {

/// The form for what is kept in the local settings: the map services and the key that updates are checked against.
QWidget* MachineSettings();

} // namespace korvane
