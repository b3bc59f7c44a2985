#include "store/TableInfo.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

// Each is defined beside its record classes, by DEFINE_RECORDS.
std::vector<const TableInfo*> OrderTables();
std::vector<const TableInfo*> PlanningTables();
std::vector<const TableInfo*> StaffTables();
std::vector<const TableInfo*> CrmTables();
std::vector<const TableInfo*> FormTables();
std::vector<const TableInfo*> ExportTables();
std::vector<const TableInfo*> SystemTables();

const Column* TableInfo::Find(const QString& name) const
{
    const auto found = m_indexByName.constFind(name);
    return found == m_indexByName.cend() ? nullptr : &m_properties[*found];
}

const Column& TableInfo::Of(const Member& member) const
{
    const auto found = std::ranges::find(m_properties, member, &Column::member);
    if (found == m_properties.end())
        throw std::logic_error("not a property of " + m_name.toStdString());
    return *found;
}

const std::vector<const TableInfo*>& AllTables()
{
    static const auto all = [] {
        std::vector<const TableInfo*> tables;
        for (const auto subject :
             {SystemTables, StaffTables, OrderTables, PlanningTables, CrmTables, FormTables, ExportTables})
            std::ranges::copy(subject(), std::back_inserter(tables));
        return tables;
    }();
    return all;
}

const TableInfo* FindTable(const QString& name)
{
    const auto found = std::ranges::find(AllTables(), name, &TableInfo::Name);
    return found == AllTables().end() ? nullptr : *found;
}

} // namespace korvane
