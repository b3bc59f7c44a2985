#pragma once

#include "store/RecordPtrs.h"

#include <QVariant>

#include <functional>
#include <map>

namespace korvane {

/// Gives markup the value of a binding path such as "Name" or "KorvaneOrders.ContractNumber"; invalid if there is none.
using Bindings = std::function<QVariant(const QString& path)>;

/// A record's properties and user-defined columns. Secret columns are not among them; a code that is shown as another
/// property gives that property's value, and a date without time of day (`Column::dateOnly`) a QDate.
Bindings BindRecord(TablePtr record);

/// Several records, each under the name that a path begins with. Other paths go to `rest`, if it is given.
Bindings BindRecords(std::map<QString, TablePtr> records, Bindings rest = {});

} // namespace korvane
