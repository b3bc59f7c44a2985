/*
 * Shows which companies, groups and employees a directory is linked to, in three lists side by
 * side. Load reads the link rows, sorts their ids by the object name they carry, and has ObjectsOf
 * fetch the records of each kind.
 */
#include "features/staff/DirectoryAssignments.h"

#include "controls/editor/RecordRegistry.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {

namespace {

// The text comes from RecordRegistry, so one kind of list serves records of three different
// tables.
ValueTable<TablePtr>* ObjectList(const QString& name, const QString& empty)
{
    auto* list = new ValueTable<TablePtr>(
        name, {{.text = [](const TablePtr& row) { return RecordRegistry::DisplayText(*row); }}});
    list->SetEmptyText("folder_off", empty);
    return list;
}

/// The objects of one table that the rows name, in the order of the rows; those that no longer exist are skipped.
Task<Records<Table>> ObjectsOf(const TableInfo* table, std::vector<int> ids)
{
    // Without ids there is nothing to ask for, and the request is spared.
    if (ids.empty())
        co_return {};
    // The hash frees the result from the order of the answer. For ids 7, 3, 9 where 3 is deleted,
    // it holds 7 and 9, and the loop below yields them in that order.
    QHash<int, TablePtr> objects;
    for (const TablePtr& object : co_await Table::GetByIds(*table, ids))
        objects.insert(object->Id, object);
    Records<Table> found;
    for (const int id : ids) {
        if (const TablePtr object = objects.value(id))
            found.push_back(object);
    }
    co_return found;
}

} // namespace

DirectoryAssignments::DirectoryAssignments()
    : m_companies(ObjectList("listCompany", "Keinem Mandanten zugeordnet")),
      m_groups(ObjectList("listgroup", "Keiner Gruppe zugeordnet")),
      m_employees(ObjectList("listEmployee", "Keinem Mitarbeiter zugeordnet"))
{
    using namespace ui;
    Row{Grow(ui::Column{ui::Caption("Mandanten"), Grow(m_companies)}),
        Grow(ui::Column{ui::Caption("Gruppen"), Grow(m_groups)}),
        Grow(ui::Column{ui::Caption("Mitarbeiter"), Grow(m_employees)})}
        .AttachTo(this);
}

// Links of all kinds come in one request and are then split by ObjectName. A kind without links
// yields an empty vector, which empties its list.
Handler DirectoryAssignments::Load(TablePtr record)
{
    using Link = KorvaneDirectory2Object;
    const auto links = co_await Table::Select<Link>(Where(&Link::DirectoryId, record->Id));
    QHash<QString, std::vector<int>> ids;
    for (const auto& link : links)
        ids[link->ObjectName].push_back(link->ObjectId);

    // Three requests at once, one per kind of object; other names are no assignment of these.
    auto companies = ObjectsOf(&KorvaneCompany::StaticInfo(), ids.value("KorvaneCompany"));
    auto groups = ObjectsOf(&KorvaneGroup::StaticInfo(), ids.value("KorvaneGroup"));
    auto employees = ObjectsOf(&KorvaneEmployee::StaticInfo(), ids.value("KorvaneEmployee"));
    // Awaited only after all three tasks exist; awaiting each where it is made would run them one
    // after another.
    m_companies->SetRows(co_await companies);
    m_groups->SetRows(co_await groups);
    m_employees->SetRows(co_await employees);
}

void DirectoryAssignments::Clear()
{
    for (auto* list : {m_companies, m_groups, m_employees})
        list->SetRows({});
}

} // namespace korvane
