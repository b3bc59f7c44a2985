#pragma once

#include <QTreeView>

#include <functional>
#include <optional>
#include <vector>

namespace korvane {

class StateOverlay;
class ValueTableModel;

/// What a ValueTable does without knowing its value type. Rows are counted in the order in which they were given,
/// however the user has sorted them.
class ValueTableBase : public QTreeView
{
    Q_OBJECT

public:
    /// The empty and busy states.
    StateOverlay* State() const { return m_state; }
    void SetEmptyText(const QString& icon, const QString& text, const QString& hint = {});
    /// For a list that is read on request: until rows are first given, and again after `ShowUnread`, an empty list
    /// says this, so that "not read yet" is never taken for "none found".
    void SetUnreadText(const QString& icon, const QString& text, const QString& hint = {});
    void ShowUnread();
    /// The rows given next are what a search for `term` found: an empty list then says that nothing was found for it,
    /// not the empty text. An empty term ends the search; a filter set apart still holds.
    void SetSearched(const QString& term);
    /// The rows given next are, or are no longer, what a filter let through, besides any search.
    void SetFiltered(bool filtered);
    void SetMultiSelection(bool multiple);
    /// Shows only the rows in which every word of the text occurs; where none does, the list says so.
    void SetSearchText(const QString& text);

    /// -1 when nothing is selected.
    int CurrentRow() const;
    std::vector<int> SelectedRows() const;
    /// Selects the row and scrolls to it; -1 clears the selection.
    void SelectRow(int row);
    /// Repaints after values were changed in place.
    void Refresh() { viewport()->update(); }

    QSize sizeHint() const override { return {320, 220}; }

    /// The role of what a cell sorts by: a column's sort key, else its text.
    static constexpr int SortRole = Qt::UserRole;

signals:
    /// Another row, or none, is selected. A reload that keeps the selection stays silent.
    void CurrentChanged();
    /// A double click or Enter on the selected row.
    void RowActivated();
    /// The user has ticked or edited a cell, or committed one unchanged in a row that holds a refused edit.
    void RowEdited(int row);
    void MenuRequested(const QPoint& globalPosition);

protected:
    struct Header
    {
        QString title;
        int width;
        Qt::ItemFlags flags;
    };

    explicit ValueTableBase(const QString& name);

    void SetHeaders(std::vector<Header> headers);
    void SetUnsavedRows(std::function<bool(int row)> unsaved) { m_unsaved = std::move(unsaved); }
    /// Rows have been given; an empty list now means that there are none.
    void MarkRead();
    /// Runs `replace`, which swaps the values and returns the rows to select, and keeps the scroll position.
    void Reload(const std::function<std::vector<int>()>& replace);

    virtual int RowCount() const = 0;
    virtual QVariant CellData(int row, int column, int role) const = 0;
    virtual void SetCellData(int row, int column, int role, const QVariant& value) = 0;

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Gives the columns the widths at which their headers and values show whole, as far as the width allows; until
    /// the user sizes a column.
    void FitColumns();
    /// No row has a text, an icon or a tick box in the column.
    bool ShowsNothing(int column) const;
    /// What the column's title needs to show whole.
    int TitleWidth(int column) const;

    friend class ValueTableModel;

    ValueTableModel* m_model;
    StateOverlay* m_state;
    struct EmptyText
    {
        QString icon, text, hint;
    };
    void ShowEmptyText();

    std::vector<Header> m_headers;
    EmptyText m_empty;
    std::optional<EmptyText> m_unread;
    QString m_searched;
    bool m_filtered = false;
    bool m_read = false;
    std::function<bool(int row)> m_unsaved;
    bool m_reloading = false;
    bool m_fitting = false;
    bool m_sizedByUser = false;
};

} // namespace korvane
