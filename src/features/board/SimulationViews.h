#pragma once

#include "store/RecordPtrs.h"

class QWidget;

namespace korvane::board {

/// What the engine has worked out for an order of an automatic run: the times and rides of its assignment. An
/// administrator sees every property of the order.
void ShowSimulationDialog(const KorvaneOrdersPtr& order);

/// The customer, the order and its planning in a side panel over `owner`.
void ShowSimulationProperties(QWidget* owner, const KorvaneOrdersPtr& order);

} // namespace korvane::board
