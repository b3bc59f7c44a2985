#pragma once

#include "controls/editor/RecordPanel.h"
#include "controls/inputs/NamedItems.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// What the bound role may do with each column of a table: hide it, only show it, or let it be changed. A column
/// without a stored right gets one that allows everything as soon as its table is opened.
class ColumnRightsPanel : public RecordPanel
{
    Q_OBJECT

public:
    ColumnRightsPanel();

    struct ColumnRow
    {
        QString caption;
        KorvaneColumnRightsPtr right;
    };

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler ShowColumns();
    Handler Store(KorvaneColumnRightsPtr right, int value);

    ValueTable<NamedItems>* m_tables;
    ValueTable<ColumnRow>* m_columns;
    LatestLoad m_columnsLoad;
};

} // namespace korvane
