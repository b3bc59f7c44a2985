#pragma once

#include "controls/editor/RecordPanel.h"
#include "features/staff/SelectedRowButton.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The rows of another table that belong to the bound record, such as the days of a calendar. A double click or
/// Enter edits the selected one, and the remove button deletes it at once.
template <class Row>
class ChildRows : public RecordPanel
{
public:
    using RowPtr = std::shared_ptr<Row>;

    /// `owner` is the column that holds the bound record's id.
    ChildRows(int Row::* owner, const QString& listName, typename ValueTable<RowPtr>::Columns columns)
        : m_owner(owner), m_list(new ValueTable<RowPtr>(listName, std::move(columns)))
    {
        QObject::connect(m_list, &ValueTableBase::RowActivated, this, [this] { EditSelected(); });
    }

protected:
    ValueTable<RowPtr>* List() const { return m_list; }
    QToolButton* RemoveButton(const QString& toolTip)
    {
        return SelectedRowButton(m_list, "btnRemove", "delete", toolTip, this, &ChildRows::RemoveSelected);
    }

    /// The order in which the rows are shown after a reading.
    virtual void Arrange(Records<Row>&) const {}
    /// A row that was just stored joins the rows in the order the server gave them, last, until the next reading.
    void Append(RowPtr row)
    {
        m_read.push_back(std::move(row));
        m_list->SetRows(m_read);
        m_list->SelectRow(int(m_read.size()) - 1);
    }
    virtual Handler EditSelected() = 0;

    Handler Load(TablePtr record) override
    {
        m_read = co_await Table::Select<Row>(Where(m_owner, record->Id));
        Records<Row> rows = m_read;
        Arrange(rows);
        m_list->SetRows(std::move(rows));
    }
    void Clear() override
    {
        m_read.clear();
        m_list->SetRows({});
    }

private:
    Handler RemoveSelected()
    {
        if (const auto selected = m_list->Current()) {
            co_await (*selected)->Remove();
            co_await Reload();
        }
    }

    int Row::* m_owner;
    ValueTable<RowPtr>* m_list;
    Records<Row> m_read;
};

} // namespace korvane
