#pragma once

#include "controls/editor/RecordPanel.h"
#include "controls/list/DefaultTemplates.h"

#include <optional>

namespace korvane {

class nListView;

/// Lists the rows of another table that point to the bound record.
///
///     new RelatedList(&KorvaneEmployee::GroupId, "GROUPVIEW.EMPLOYEEVIEW")
class RelatedList : public RecordPanel
{
    Q_OBJECT

public:
    /// The list's templates are stored under `listName`.
    template <class Related>
    RelatedList(int Related::* foreignKey, const QString& listName)
        : RelatedList(Related::StaticInfo(), ColumnOf(foreignKey).name, listName)
    {}
    RelatedList(const TableInfo& related, const QString& foreignKey, const QString& listName);

    /// The rows in the order of these columns: "Created".
    RelatedList* OrderedBy(QString orderFields)
    {
        m_orderFields = std::move(orderFields);
        return this;
    }

    /// Rows of these columns until somebody edits the list's templates, in place of the table's display properties.
    RelatedList* Showing(DefaultTemplates defaults)
    {
        m_defaults = std::move(defaults);
        return this;
    }

    /// Its add and remove buttons are hidden, for a host to show and serve them.
    nListView* List() const { return m_list; }

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    const TableInfo& m_related;
    QString m_foreignKey;
    QString m_listName;
    QString m_orderFields;
    std::optional<DefaultTemplates> m_defaults;
    nListView* m_list;
    bool m_hasTemplates = false;
};

} // namespace korvane
