#pragma once

#include "controls/editor/RecordPanel.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The companies, groups and employees that the bound directory is assigned to. An assignment whose object has been
/// deleted is left out.
class DirectoryAssignments : public RecordPanel
{
    Q_OBJECT

public:
    DirectoryAssignments();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    ValueTable<TablePtr>* m_companies;
    ValueTable<TablePtr>* m_groups;
    ValueTable<TablePtr>* m_employees;
};

} // namespace korvane
