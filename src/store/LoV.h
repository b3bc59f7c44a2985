#pragma once

#include "core/Task.h"

#include <QString>

#include <vector>

namespace korvane {

/// The texts that lookup fields show, by table and id. An unknown id reloads its table; a known text stays for the run.
class LoV
{
public:
    /// Empty for id 0 and for an id that the table does not have.
    static Task<QString> GetItem(QString tableName, int id, QString fieldName);
    /// One text per id, with at most one request.
    static Task<std::vector<QString>> GetItems(QString tableName, std::vector<int> ids, QString fieldName);
    static Task<> AddNewValues(QString tableName, QString fieldName);

    static void Clear();
};

} // namespace korvane
