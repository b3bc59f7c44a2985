#pragma once

namespace korvane {

/// Registers the order list page and the order editor.
void RegisterOrderPages();

} // namespace korvane
