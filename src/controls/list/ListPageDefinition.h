#pragma once

#include "store/Table.h"

namespace korvane {

/// Everything in which one list page differs from the others.
struct ListPageDefinition
{
    /// A column that a new record gets once its id is known: `{"BaseDirectory", "GROUP_"}` gives "GROUP_12".
    struct IdColumn
    {
        QString column = {};
        QString prefix = {};
    };

    /// The page's class name, as in the menu and in role rights. The list setting is stored under it.
    QString pageName;
    /// RecordRegistry has the editor and the title for it.
    const TableInfo* table;
    /// The list's templates are stored under it: "USERPAGE.LISTVIEW".
    QString listKey;

    /// The values of a new record. Without any there is no add button.
    std::vector<ColumnValue> newValues = {};
    bool newInSelectedCompany = false;
    /// For values that depend on the moment.
    std::function<void(Table&)> prepareNew = {};
    /// Refuses a new record in words, by throwing `EditRejected`, before it is inserted.
    std::function<Task<>(const Table&)> admitNew = {};
    IdColumn idColumn = {};

    /// The page keeps its state between visits.
    bool keptAlive = true;
    /// The list is read at the first visit only.
    bool loadsOnce = false;
    /// A search narrows the rows that were read last, and any other load shows all of them.
    bool searchesOnClient = false;
    /// A selected record is read again before it is shown.
    bool rereadsSelection = false;
    /// Without conditions, no more rows are read than the setting MaxRecords allows.
    bool limitsRows = false;
    /// Gives the page a help button.
    QString helpTopic = {};
    /// Writes the start and the end of each visit and load to the message log.
    bool logsVisits = false;
    /// Adds what only this page has, such as a button in its header.
    std::function<void(class ListPage&)> extend = {};
};

} // namespace korvane
