#pragma once

namespace korvane {

/// Registers the pages of the form definitions and of the received forms.
void RegisterFormPages();

} // namespace korvane
