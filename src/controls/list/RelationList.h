#pragma once

#include "controls/list/TitledList.h"
#include "store/DummyTable.h"

namespace korvane {

/// A titled list of the rows of a server view. Its templates bind StrCol1 to StrCol20.
class RelationList : public TitledList
{
    Q_OBJECT

public:
    explicit RelationList(const QString& name);

    /// Applies the templates stored under the list name.
    Handler Initialize(QString listName);
    void SetRows(std::vector<DummyTable> rows);
    int RowCount() const { return m_list->RowCount(); }

private:
    RelationList(const QString& name, MarkupList* list);

    MarkupList* m_list;
};

} // namespace korvane
