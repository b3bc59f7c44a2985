#pragma once

#include "core/Task.h"

#include <QStringList>

namespace korvane {

class SelectBoxString;

/// The server's views and the columns of a view or table, for the choosers of dashboard items, relations and view
/// exports. Empty names, which a refused read gives, are dropped.
namespace ViewChooser {

/// The views of the server's database, sorted by name.
Task<QStringList> ViewNames();
Task<QStringList> ColumnNames(QString viewOrTable);
/// Offers the texts in a choice box.
void Offer(SelectBoxString* box, const QStringList& texts);

} // namespace ViewChooser
} // namespace korvane
