#pragma once

#include "ui/ValueTable.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace korvane {

/// One column of a DataGrid.
struct GridColumn
{
    /// A link cell holds a server path, which the host fetches; an icon column shows a search symbol on every row.
    /// A check cell holds "True" or "False".
    enum class Kind { Text, Link, Icon, Check };

    Kind kind = Kind::Text;
    /// The row member that the column shows.
    QString name;
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool hidden = false;
    bool editable = false;
    /// An editable text cell with choices offers only these.
    QStringList choices = {};
};

/// One row: named texts, in the order in which they were added.
struct GridRow
{
    std::vector<std::pair<QString, QString>> members;

    /// Empty when the row has no member of that name.
    QString Value(const QString& name) const;
    void Set(const QString& name, const QString& value);
};

/// What the grid shows: visible text and link columns, rows sorted and filtered, each cell as the screen shows it and
/// as it is stored.
struct GridContent
{
    QStringList headers;
    std::vector<Qt::Alignment> alignments;
    std::vector<QStringList> rows;
    /// The stored texts of the same cells, such as "2026-12-31T17:00:00" where a row shows "31.12.2026 17:00".
    std::vector<QStringList> values;
};

/// A table of named texts with text, link and icon columns, a filter field, sorting by the column headers and,
/// where a column allows it, editing. It exports what it shows.
class DataGrid : public QWidget
{
    Q_OBJECT

public:
    explicit DataGrid(const QString& name, QWidget* parent = nullptr);

    void SetColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& Columns() const { return m_columns; }
    void SetRows(std::vector<GridRow> rows);
    const std::vector<GridRow>& Rows() const { return m_table->Rows(); }
    std::optional<GridRow> Current() const { return m_table->Current(); }
    void SetFilterVisible(bool visible);
    /// The filter field, for a host that places it elsewhere, such as beside its title.
    QLineEdit* Filter() const { return m_filter; }

    GridContent Shown() const;
    ValueTable<GridRow>* Table() const { return m_table; }

signals:
    /// A link cell was clicked; the text is the cell's value.
    void LinkActivated(const QString& text);
    /// The search symbol of the current row was clicked.
    void IconActivated();
    void CellEdited(int row, const QString& column);

private:
    void OnClicked(const QModelIndex& index);

    std::vector<GridColumn> m_columns;
    QLineEdit* m_filter;
    ValueTable<GridRow>* m_table;
};

namespace grid {

/// Writes the stored values into a workbook of one sheet. A column whose every value is a number, or every value a day
/// or a time, has number or date cells, shown as on the screen, so that a spreadsheet sorts and sums them; any other
/// column has text cells, and nothing typed into a cell becomes a formula. Throws Error when the file cannot be
/// written.
void SaveXlsx(const GridContent& content, const QString& path);
/// Writes the content into a paged PDF; every page repeats the title and the column headers. Throws Error.
void SavePdf(const GridContent& content, const QString& title, const QString& path);

} // namespace grid
} // namespace korvane
