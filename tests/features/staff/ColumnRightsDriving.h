#pragma once

#include "support/Driving.h"
#include "support/StoreTest.h"

namespace korvane {

/// Ticks "Nur lesen" for the column of this caption in the role editor's list of column rights.
inline void TickReadOnly(const QString& columnCaption)
{
    auto* columns = Find<QAbstractItemView>("listviewColumns");
    for (int row = 0; row < columns->model()->rowCount(); ++row) {
        const QModelIndex readOnly = columns->model()->index(row, 2);
        if (columns->model()->index(row, 0).data().toString() != columnCaption)
            continue;
        columns->scrollTo(readOnly);
        Click(columns->viewport(),
              {columns->visualRect(readOnly).left() + 15, columns->visualRect(readOnly).center().y()});
    }
    StoreTest::Settle();
}

} // namespace korvane
