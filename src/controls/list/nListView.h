#pragma once

#include "controls/list/RecordListView.h"
#include "controls/list/TitledList.h"

class QAbstractButton;

namespace korvane {

/// A titled list of related records in an editor. Its host reads the rows and does the adding and removing.
class nListView : public TitledList
{
    Q_OBJECT

public:
    explicit nListView(const QString& name);

    /// Applies the templates stored under the list name, such as "GROUPVIEW.EMPLOYEEVIEW".
    template <class R>
    Handler AddTemplates(QString definitionName)
    {
        return AddTemplates(R::StaticInfo(), definitionName);
    }
    Handler AddTemplates(const TableInfo& table, QString definitionName);
    /// With defaults of the host's own, for a table whose columns have no captions.
    Handler AddTemplates(QString definitionName, DefaultTemplates defaults);

    template <class R>
    void SetItemsSource(const Records<R>& records)
    {
        m_view->SetRecords(records);
    }
    void ClearItemsSource() { m_view->SetRecords({}); }
    RecordListView* View() const { return m_view; }

    void SetAddButtonVisible(bool visible);
    void SetRemoveButtonVisible(bool visible);

signals:
    void SelectionChanged(int id);
    void AddRecord();
    void RemoveRecord(const korvane::TablePtr& record);

private:
    nListView(const QString& name, RecordListView* view);

    RecordListView* m_view;
    QAbstractButton* m_add;
    QAbstractButton* m_remove;
};

} // namespace korvane
