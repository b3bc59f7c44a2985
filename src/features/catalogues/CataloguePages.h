#pragma once

namespace korvane {

/// The categories of orders, customers and persons, and the zip areas.
void RegisterCataloguePages();

} // namespace korvane
