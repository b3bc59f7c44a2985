/*
 * Shows rows that a derived class holds, with search, sorting, fitted columns and a text for the
 * empty state. The model keeps no values: it lists the numbers of the rows shown and reads cells
 * through CellData. New rows, a new search and a new sort order all go through Reload, which
 * resets the model, selects rows again, fits the columns and updates the empty state. Two kinds of
 * row number meet here, the position on the screen and the row in the derived class; RowAt and
 * IndexOf translate between them, and signals and virtual methods use the latter.
 */
#include "ui/ValueTableBase.h"

#include "ui/ColumnFit.h"
#include "ui/EmptyState.h"
#include "ui/KeyboardRules.h"
#include "ui/StateOverlay.h"
#include "ui/Theme.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

namespace korvane {

/// Presents the table's rows filtered and sorted.
class ValueTableModel : public QAbstractTableModel
{
public:
    explicit ValueTableModel(ValueTableBase* table) : QAbstractTableModel(table), m_table(table) {}

    // From a position on the screen to the table's row. With m_shown holding 4, 0, 2 the second
    // line is row 0.
    int RowAt(const QModelIndex& index) const { return index.isValid() ? m_shown[index.row()] : -1; }

    // The way back, by a linear search. A row that the search text hides gives an invalid index,
    // which callers have to check.
    QModelIndex IndexOf(int row) const
    {
        const auto found = std::ranges::find(m_shown, row);
        return found == m_shown.end() ? QModelIndex() : index(int(found - m_shown.begin()), 0);
    }

    // Runs the change between begin and end of the reset, so that views do not read rows or
    // headers while they are being replaced, then filters and sorts anew. Indexes and the
    // selection from before do not survive this; Reload restores the selection.
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        m_shown.clear();
        for (int row = 0; row < m_table->RowCount(); ++row) {
            if (Matches(row))
                m_shown.push_back(row);
        }
        // The column is -1 until the user sorts, which leaves the rows in the table's own order,
        // and may lie beyond the end once there are fewer headers.
        if (m_sortColumn >= 0 && m_sortColumn < columnCount())
            SortShown();
        endResetModel();
    }

    // Stores the words and filters nothing yet; the next Reset applies them.
    void SetSearchText(const QString& text) { m_words = text.split(' ', Qt::SkipEmptyParts); }
    QString SearchText() const { return m_words.join(' '); }

    void sort(int column, Qt::SortOrder order) override
    {
        m_sortColumn = column;
        m_sortOrder = order;
        // The selected rows are captured before Reload resets the model, which would lose them.
        // With nothing shown, column and order just wait for the next Reset.
        if (!m_shown.empty())
            m_table->Reload([rows = m_table->SelectedRows()] { return rows; });
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(m_table->m_headers.size()); }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? QAbstractTableModel::flags(index) | m_table->m_headers[index.column()].flags
                               : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() ? m_table->CellData(RowAt(index), index.column(), role) : QVariant();
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const int row = RowAt(index);
        // Committing an unchanged value counts as done and tells nobody, so leaving an editor
        // without a change does not cause a save.
        if (data(index, role) == value) {
            // The value stands in the row, but the server refused it: committing it again is a reason to save.
            if (m_table->m_unsaved && m_table->m_unsaved(row))
                emit m_table->RowEdited(row);
            return true;
        }
        m_table->SetCellData(row, index.column(), role, value);
        // The whole row is announced, because an edit may change what its other columns show. The
        // row keeps its place and stays visible until the next Reset, even if it no longer fits
        // the order or the search.
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
        emit m_table->RowEdited(row);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        // The alignment belongs to the column, so it is asked for with row -1. CellData must
        // therefore not touch a row for this role.
        if (role == Qt::TextAlignmentRole)
            return m_table->CellData(-1, section, role);
        return role == Qt::DisplayRole ? m_table->m_headers[section].title : QVariant();
    }

private:
    // True when each word occurs in some column, ignoring case: "ber 12" finds a row with the
    // cells "Berlin" and "120". Without words every row matches and no cell is read.
    bool Matches(int row) const
    {
        QString text;
        for (int column = 0; !m_words.isEmpty() && column < columnCount(); ++column)
            text += m_table->CellData(row, column, Qt::DisplayRole).toString() + '\n';
        // The line break added after each cell keeps a word from matching across two of them: "bc"
        // does not find "ab" next to "cd".
        return std::ranges::all_of(m_words,
                                   [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    }

    void SortShown()
    {
        // Indexed by the table's row, not by position, so the comparison can look keys up
        // directly. Each key is read once instead of at every comparison; rows that are not shown
        // keep an empty key that is not used.
        std::vector<QVariant> keys(m_table->RowCount());
        for (const int row : m_shown)
            keys[row] = m_table->CellData(row, m_sortColumn, ValueTableBase::SortRole);
        QCollator collator{QLocale(QLocale::German)};
        // Numbers inside texts compare by value, so "Tour 9" comes before "Tour 10".
        collator.setNumericMode(true);
        std::ranges::stable_sort(m_shown, [&](int left, int right) {
            // Swapping the two sides, rather than reversing the result, leaves equal rows in their
            // own order in both directions.
            if (m_sortOrder == Qt::DescendingOrder)
                std::swap(left, right);
            if (keys[left].typeId() == QMetaType::QString)
                return collator.compare(keys[left].toString(), keys[right].toString()) < 0;
            return QVariant::compare(keys[left], keys[right]) == QPartialOrdering::Less;
        });
    }

    ValueTableBase* m_table;
    // The table's rows that match the search, in the order shown.
    std::vector<int> m_shown;
    QStringList m_words;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

ValueTableBase::ValueTableBase(const QString& name)
    : m_model(new ValueTableModel(this)), m_state(new StateOverlay(this))
{
    setObjectName(name);
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // The widths follow the values in view and some fifty rows around them, which a long list can afford.
    header()->setResizeContentsPrecision(50);
    // A resize outside FitColumns counts as the user's, and from then on the widths are left alone
    // until new headers are set.
    connect(header(), &QHeaderView::sectionResized, this, [this] { m_sizedByUser = m_sizedByUser || !m_fitting; });
    header()->viewport()->installEventFilter(this);
    // Enabling the sorting below sorts at once by the column the header indicates; with -1 set
    // first, the rows keep the order they were given in.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    // The arrow moves to another column, which then needs more room for its title.
    connect(header(), &QHeaderView::sortIndicatorChanged, this, [this] { FitColumns(); });
    setSortingEnabled(true);
    m_state->SetEmpty(true);
    // On an editable cell the double click opens the editor instead, so it does not activate the
    // row as well.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!(index.flags() & Qt::ItemIsEditable))
            emit RowActivated();
    });
}

void ValueTableBase::SetHeaders(std::vector<Header> headers)
{
    // The headers change inside the reset, since the model takes its column count from them.
    m_model->Reset([&] { m_headers = std::move(headers); });
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setHeaderHidden(std::ranges::all_of(m_headers, [](const Header& header) { return header.title.isEmpty(); }));
    // Cleared after the steps above, as a section resized by them would count as the user's doing.
    m_sizedByUser = false;
    FitColumns();
}

// Collects what each visible column needs, lets korvane::FitColumns share out the viewport's width
// and applies the result. Does nothing once the user has set a width.
void ValueTableBase::FitColumns()
{
    if (m_sizedByUser || m_headers.empty())
        return;
    constexpr int Least = 72;
    std::vector<int> columns;
    std::vector<ColumnNeed> needs;
    for (int column = 0; column < std::ssize(m_headers); ++column) {
        if (isColumnHidden(column))
            continue;
        // Hidden columns are left out, so the k-th need and width belong to columns[k], not to
        // column k.
        columns.push_back(column);
        // Room for the sort arrow only where it shows.
        const bool sorted = header()->isSortIndicatorShown() && header()->sortIndicatorSection() == column;
        const int title = sorted && !isHeaderHidden() ? header()->sectionSizeHint(column) : TitleWidth(column);
        // A column without content asks for no more than its title and does not use its preferred
        // width.
        if (ShowsNothing(column)) {
            needs.push_back({.content = title, .empty = true});
            continue;
        }
        const int content = std::max(title, sizeHintForColumn(column));
        needs.push_back({.content = content, .preferred = m_headers[column].width});
    }
    const std::vector<int> widths = korvane::FitColumns(needs, viewport()->width(), Least);
    // Marks the resizes below as the table's own, and puts the former value back on leaving.
    const QScopedValueRollback fitting(m_fitting, true);
    for (std::size_t k = 0; k < columns.size(); ++k)
        header()->resizeSection(columns[k], widths[k]);
}

bool ValueTableBase::ShowsNothing(int column) const
{
    // A list without rows shows its empty state, and keeps the widths that its rows will need.
    if (RowCount() == 0)
        return false;
    // Goes through all rows, also those that the search hides, so a column does not collapse while
    // the user is searching.
    for (int row = 0; row < RowCount(); ++row) {
        if (!CellData(row, column, Qt::DisplayRole).toString().isEmpty() ||
            CellData(row, column, Qt::CheckStateRole).isValid() ||
            !CellData(row, column, Qt::DecorationRole).value<QIcon>().isNull())
            return false;
    }
    return true;
}

int ValueTableBase::TitleWidth(int column) const
{
    if (isHeaderHidden())
        return 0;
    // The margins of the title, as the style lays it out where no sort arrow stands beside it; rounded up, or the last
    // fraction of a letter would cut the title.
    // The header makes no section narrower than its least size.
    const QFontMetricsF metrics(header()->font());
    // With a gap of 8, a title 50.3 wide needs 51 + 16 + 1 = 68.
    return std::max(int(std::ceil(metrics.horizontalAdvance(m_headers[column].title))) + 2 * theme::Gap + 1,
                    header()->minimumSectionSize());
}

void ValueTableBase::resizeEvent(QResizeEvent* event)
{
    // The base class comes first, so that the viewport already has its new width when the columns
    // are fitted.
    QTreeView::resizeEvent(event);
    FitColumns();
}

// A title that its column cuts shows whole as the tooltip.
bool ValueTableBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int section = header()->logicalIndexAt(help->pos());
        // The section is -1 to the right of the last column.
        if (section >= 0 && header()->sectionSize(section) < TitleWidth(section))
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(m_headers[section].title), header());
        else
            QToolTip::hideText();
        return true;
    }
    return QTreeView::eventFilter(watched, event);
}

// A value that its column cuts shows whole as the tooltip, unless the column gives a tooltip of its own. The columns
// are fitted again when a scroll bar that comes or goes changes the room without resizing the table.
bool ValueTableBase::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        FitColumns();
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        // A column's own tooltip is left to the base class below, which shows it.
        if (index.isValid() && index.data(Qt::ToolTipRole).toString().isEmpty() && !text.isEmpty()) {
            if (sizeHintForIndex(index).width() > visualRect(index).width())
                QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), this);
            else
                QToolTip::hideText();
            return true;
        }
    }
    return QTreeView::viewportEvent(event);
}

void ValueTableBase::SetEmptyText(const QString& icon, const QString& text, const QString& hint)
{
    m_empty = {icon, text, hint};
    ShowEmptyText();
}

void ValueTableBase::SetUnreadText(const QString& icon, const QString& text, const QString& hint)
{
    m_unread = EmptyText{icon, text, hint};
    ShowEmptyText();
}

// Chooses the text alone; rows already there stay, and the overlay appears only when Reload finds
// nothing to show.
void ValueTableBase::ShowUnread()
{
    m_read = false;
    if (m_unread)
        ShowEmptyText();
}

void ValueTableBase::MarkRead()
{
    // Kept even without an unread text, so that one set later does not show for rows already read.
    m_read = true;
    if (m_unread)
        ShowEmptyText();
}

void ValueTableBase::SetSearched(const QString& term)
{
    m_searched = term;
    ShowEmptyText();
}

void ValueTableBase::SetFiltered(bool filtered)
{
    m_filtered = filtered;
    ShowEmptyText();
}

// Picks one of three texts by rank: not yet read, nothing found, and last the plain empty one.
void ValueTableBase::ShowEmptyText()
{
    if (m_unread && !m_read)
        return m_state->SetEmptyText(m_unread->icon, m_unread->text, m_unread->hint);
    // The table's own search hides rows that are there.
    const QString ownSearch = m_model->SearchText();
    // A search and a filter may narrow the rows at once; the term says more than the filter.
    if (!m_searched.isEmpty() || m_filtered || (!ownSearch.isEmpty() && RowCount() > 0)) {
        // With only a filter set, the term stays empty.
        const QString term = !m_searched.isEmpty() ? m_searched : ownSearch;
        return m_state->SetEmptyText(NothingFound::Icon, NothingFound::Text, NothingFound::Hint(term));
    }
    m_state->SetEmptyText(m_empty.icon, m_empty.text, m_empty.hint);
}

void ValueTableBase::SetMultiSelection(bool multiple)
{
    setSelectionMode(multiple ? ExtendedSelection : SingleSelection);
}

void ValueTableBase::SetSearchText(const QString& text)
{
    m_model->SetSearchText(text);
    // Rows that the new search hides drop out of the selection, and showing them again does not
    // bring them back into it.
    Reload([rows = SelectedRows()] { return rows; });
}

// Replaces the rows while keeping selection and scroll position. The callback runs inside the
// model reset and returns the rows to select, numbered as they are after the change.
void ValueTableBase::Reload(const std::function<std::vector<int>()>& replace)
{
    const std::size_t selectedBefore = SelectedRows().size();
    const int position = verticalScrollBar()->value();
    std::vector<int> rows;
    // Silences selectionChanged, which would otherwise report the states in between; the end of
    // this method tells of the change once.
    m_reloading = true;
    m_model->Reset([&] { rows = replace(); });
    QItemSelection selection;
    // Each row found adds one range of its own, so the size of the selection is the number of rows
    // selected again.
    for (const int row : rows) {
        if (const QModelIndex index = m_model->IndexOf(row); index.isValid())
            selection.select(index, index);
    }
    // Gives the keyboard a place to go on from, without touching the selection, which is set next.
    if (!selection.isEmpty())
        selectionModel()->setCurrentIndex(selection.first().topLeft(), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_reloading = false;

    // Laid out now rather than later, because the scroll bar would cut the old position to a range
    // that does not yet fit the new rows.
    doItemsLayout();
    FitColumns();
    verticalScrollBar()->setValue(position);
    ShowEmptyText();
    m_state->SetEmpty(m_model->rowCount() == 0);
    // If three rows were selected and the search leaves two of them, this sends the signal; with
    // all three found again it stays quiet.
    if (std::size_t(selection.size()) != selectedBefore)
        emit CurrentChanged();
}

// The current index may be deselected, for instance by a click with Ctrl, and then does not count.
// The topmost selected row takes its place, or -1 when there is none.
int ValueTableBase::CurrentRow() const
{
    if (selectionModel()->isSelected(currentIndex()))
        return m_model->RowAt(currentIndex());
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

std::vector<int> ValueTableBase::SelectedRows() const
{
    QModelIndexList indexes = selectionModel()->selectedRows();
    // The selection model gives no fixed order. Sorted by position, the rows come as they stand on
    // the screen: with 4, 0, 2 shown and the first and last selected, the result is 4, 2.
    std::sort(indexes.begin(), indexes.end());
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        rows.push_back(m_model->RowAt(index));
    return rows;
}

void ValueTableBase::SelectRow(int row)
{
    // Row -1, or one that the search hides, gives an invalid index, which clears the selection.
    const QModelIndex index = m_model->IndexOf(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (index.isValid())
        scrollTo(index);
}

void ValueTableBase::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (!m_reloading)
        emit CurrentChanged();
}

void ValueTableBase::keyPressEvent(QKeyEvent* event)
{
    if (ui::keyboard::SelectCurrentFirst(this, event))
        return;
    // Enter activates a row only outside an editor, where it has to finish the edit instead.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Where nobody listens, Enter goes on to the dialog's primary button.
    if (enter && state() != EditingState && CurrentRow() >= 0 &&
        isSignalConnected(QMetaMethod::fromSignal(&ValueTableBase::RowActivated)))
        emit RowActivated();
    else
        QTreeView::keyPressEvent(event);
}

void ValueTableBase::contextMenuEvent(QContextMenuEvent* event)
{
    emit MenuRequested(event->globalPos());
}

} // namespace korvane
