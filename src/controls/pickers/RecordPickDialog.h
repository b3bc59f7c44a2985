#pragma once

#include "controls/list/RecordListView.h"
#include "ui/Dialog.h"

class QLineEdit;

namespace korvane {

/// Picks one record from the rows that a query gives, with or without a search box. Yields nothing when cancelled.
/// The usual ones are in RecordPickers.h.
class RecordPickDialog : public ResultDialog<TablePtr>
{
    Q_OBJECT

public:
    enum class Search {
        None,     ///< The query runs once, with an empty text.
        AsTyped,  ///< It runs at every change of the text.
        OnSubmit, ///< It runs at Enter, unless the text is empty.
    };
    using Query = std::function<Task<Records<Table>>(QString text)>;

    RecordPickDialog(const QString& title, const DefaultTemplates& templates, Search search, Query query);

signals:
    void RowsShown();

protected:
    RecordListView* List() const { return m_list; }
    /// Puts a pane beside the list.
    void AddDetails(QWidget* details);

    void OnOk() override;
    void OnEnter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler Run(QString text);

    Search m_search;
    Query m_query;
    QLineEdit* m_text;
    RecordListView* m_list;
    QBoxLayout* m_panes;
    LatestLoad m_load;
};

} // namespace korvane
