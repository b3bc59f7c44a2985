/*
 * Caches lookup texts by table in one map that all calls share, and asks the server only when a
 * wanted id other than 0 is missing from it.
 */
#include "store/LoV.h"

#include "store/Table.h"

namespace korvane {

namespace {

std::map<QString, QHash<int, QString>> dataList;

} // namespace

Task<QString> LoV::GetItem(QString tableName, int id, QString fieldName)
{
    co_return (co_await GetItems(tableName, {id}, fieldName)).front();
}

Task<std::vector<QString>> LoV::GetItems(QString tableName, std::vector<int> ids, QString fieldName)
{
    const auto isUnknown = [&known = dataList[tableName]](int id) { return id != 0 && !known.contains(id); };
    if (std::ranges::any_of(ids, isUnknown))
        co_await AddNewValues(tableName, fieldName);

    // Looked up again after the wait, during which Clear may have removed the entry that an
    // earlier reference pointed to.
    const QHash<int, QString>& known = dataList[tableName];
    const QString none = "";
    std::vector<QString> texts;
    texts.reserve(ids.size());
    for (const int id : ids)
        texts.push_back(id == 0 ? none : known.value(id, none));
    co_return texts;
}

Task<> LoV::AddNewValues(QString tableName, QString fieldName)
{
    QHash<int, QString> texts = co_await Table::SelectXml(tableName, fieldName);
    // Inserting the old texts over the new ones lets a known text win.
    texts.insert(dataList[tableName]);
    dataList[tableName] = std::move(texts);
}

void LoV::Clear()
{
    dataList.clear();
}

} // namespace korvane
