#pragma once

#include "store/Column.h"

#include <QHash>

#include <span>
#include <vector>

namespace korvane {

/// Describes one record class. There is one per class, for the life of the process: `KorvaneOrders::StaticInfo()`.
class TableInfo
{
public:
    const QString& Name() const { return m_name; }

    /// The server's columns in their order, followed by the virtual and derived properties.
    const std::vector<Column>& Properties() const { return m_properties; }
    /// The server's columns alone.
    std::span<const Column> Columns() const { return {m_properties.data(), m_storedCount}; }

    /// The property of exactly this name, or null.
    const Column* Find(const QString& name) const;
    bool Has(const QString& name) const { return Find(name) != nullptr; }

    /// The property behind a member: `info.Of(&KorvaneOrders::OrderNumber)`.
    template <Scalar T, class R>
    const Column& Of(T R::* member) const
    {
        return Of(Member(static_cast<T Table::*>(member)));
    }
    const Column& Of(const Member& member) const;

    /// A new record with its initial values.
    TablePtr Create() const { return m_create(); }

private:
    friend class TableBuilder;
    friend class Table;

    QString m_name;
    std::vector<Column> m_properties;
    std::size_t m_storedCount = 0;
    QHash<QString, std::size_t> m_indexByName;
    std::vector<std::pair<std::size_t, QVariant>> m_initialValues;
    TablePtr (*m_create)() = nullptr;
    TablePtr (*m_clone)(const Table&) = nullptr;
    void (*m_assign)(Table&, const Table&) = nullptr;
};

/// The property behind a member: `ColumnOf(&KorvaneOrders::OrderNumber).name`. Id and the audit columns are members
/// of Table and come with the usual captions; `R::StaticInfo().Of(&R::Id)` has a table's own marks for them.
template <Scalar T, class R>
const Column& ColumnOf(T R::* member)
{
    return R::StaticInfo().Of(member);
}

/// Every record class.
const std::vector<const TableInfo*>& AllTables();
/// The record class of exactly this name, or null.
const TableInfo* FindTable(const QString& name);

} // namespace korvane
