#pragma once

namespace korvane {

/// The categories of orders, customers and persons, the zip areas, and the registered tables.
void RegisterCataloguePages();

} // namespace korvane
