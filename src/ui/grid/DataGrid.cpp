/*
 * Shows rows of named texts in a filterable table, lets the user edit or click cells, and hands
 * out what is visible for export. SetColumns turns each column description into callbacks that
 * read and write a row by member name. Text typed into the filter goes to the table's search,
 * while edits and clicks come back as positions, which are looked up in m_columns and leave as
 * signals. That lookup relies on m_columns and the table's columns having the same order, hidden
 * ones included.
 */
#include "ui/grid/DataGrid.h"

#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/Theme.h"
#include "ui/grid/CellValue.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace korvane {
namespace {

// Edits a cell by a choice of texts.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    ChoiceDelegate(QStringList choices, QObject* parent) : QStyledItemDelegate(parent), m_choices(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName("cellChoice");
        box->addItems(m_choices);
        // A pick is taken at once, as with a check box.
        connect(box, &QComboBox::activated, box, [this, box] {
            // The signals are not const, but createEditor is. The commit comes first, because
            // closing lets the view discard the box whose text setModelData still has to read.
            auto* self = const_cast<ChoiceDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A stored text that is not among the choices gives -1, and the box opens with nothing
        // selected. Setting the index does not emit activated, so opening the editor commits
        // nothing.
        static_cast<QComboBox*>(editor)->setCurrentIndex(int(m_choices.indexOf(index.data(Qt::EditRole).toString())));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList m_choices;
};

} // namespace

QString GridRow::Value(const QString& name) const
{
    for (const auto& [member, value] : members) {
        if (member == name)
            return value;
    }
    return {};
}

// Replaces the first member of that name or appends a new one, so it never adds a duplicate, and
// the order of the members stays.
void GridRow::Set(const QString& name, const QString& value)
{
    for (auto& [member, old] : members) {
        if (member == name) {
            old = value;
            return;
        }
    }
    members.emplace_back(name, value);
}

DataGrid::DataGrid(const QString& name, QWidget* parent)
    : QWidget(parent), m_filter(new QLineEdit), m_table(new ValueTable<GridRow>(name))
{
    setObjectName(name + "Box");
    m_filter->setObjectName(name + "Filter");
    m_filter->setPlaceholderText("Filtern");
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName("Zeilen filtern");
    m_table->SetEmptyText("table_chart", "Keine Zeilen");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme::Gap / 2);
    layout->addWidget(m_filter);
    layout->addWidget(m_table, 1);
    connect(m_filter, &QLineEdit::textChanged, m_table, &ValueTableBase::SetSearchText);
    connect(m_table, &QAbstractItemView::clicked, this, &DataGrid::OnClicked);
    // The signal brings only the row, so the column is taken from the current cell; without one
    // the name goes out empty.
    connect(m_table, &ValueTableBase::RowEdited, this, [this](int row) {
        const QModelIndex current = m_table->currentIndex();
        const bool known = current.isValid() && current.column() < int(m_columns.size());
        emit CellEdited(row, known ? m_columns[current.column()].name : QString());
    });
}

void DataGrid::SetFilterVisible(bool visible)
{
    m_filter->setVisible(visible);
}

void DataGrid::SetColumns(std::vector<GridColumn> columns)
{
    m_columns = std::move(columns);
    ValueTable<GridRow>::Columns shown;
    for (const GridColumn& column : m_columns) {
        ValueColumn<GridRow> cell{.title = column.header, .alignment = column.alignment};
        // The callbacks keep their own copy of the name, since the column they are built from goes
        // away with the next SetColumns.
        const QString name = column.name;
        if (column.kind == GridColumn::Kind::Check) {
            cell.width = 80;
            // Anything but exactly "True" counts as unchecked, an absent member too.
            cell.checked = [name](const GridRow& row) { return row.Value(name) == "True"; };
            if (column.editable)
                cell.setChecked = [name](GridRow& row, bool on) { row.Set(name, on ? "True" : "False"); };
        } else if (column.kind == GridColumn::Kind::Icon) {
            cell.width = 36;
            cell.icon = [](const GridRow&) { return ui::Icon("search", theme::Accent); };
            cell.toolTip = [](const GridRow&) { return QString("Dokument öffnen"); };
            cell.sortKey = [](const GridRow&) { return QVariant(); };
        } else {
            cell.text = [name](const GridRow& row) { return grid::CellValue::DisplayText(row.Value(name)); };
            // Sorting goes by the stored text: "2026-12-31" comes before "2027-01-01", while the
            // shown "31.12.2026" would come after "01.01.2027". Shown also reads this key as the
            // stored value.
            cell.sortKey = [name](const GridRow& row) { return QVariant(row.Value(name)); };
            if (column.kind == GridColumn::Kind::Link) {
                cell.color = [](const GridRow&) { return theme::Accent; };
                cell.toolTip = [](const GridRow&) { return QString("Dokument öffnen"); };
            }
            if (column.editable)
                cell.setText = [name](GridRow& row, const QString& value) { row.Set(name, value); };
        }
        shown.push_back(std::move(cell));
    }
    m_table->SetColumns(std::move(shown));
    for (int i = 0; i < int(m_columns.size()); ++i) {
        m_table->setColumnHidden(i, m_columns[i].hidden);
        // The view does not own its column delegates, so the one from an earlier call is deleted
        // by hand, and only after its replacement is set, so that the view never points to a
        // deleted one. Null restores the table's general delegate.
        QAbstractItemDelegate* old = m_table->itemDelegateForColumn(i);
        m_table->setItemDelegateForColumn(
            i, m_columns[i].choices.isEmpty() ? nullptr : new ChoiceDelegate(m_columns[i].choices, m_table));
        delete old;
    }
    m_table->header()->setSectionsClickable(true);
}

void DataGrid::SetRows(std::vector<GridRow> rows)
{
    m_table->SetRows(std::move(rows));
}

void DataGrid::OnClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return;
    const GridColumn& column = m_columns[index.column()];
    if (column.kind == GridColumn::Kind::Link)
        emit LinkActivated(index.data(Qt::DisplayRole).toString());
    else if (column.kind == GridColumn::Kind::Icon)
        emit IconActivated();
}

GridContent DataGrid::Shown() const
{
    GridContent content;
    std::vector<int> columns;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_columns[i].kind != GridColumn::Kind::Icon && m_columns[i].kind != GridColumn::Kind::Check &&
            !m_columns[i].hidden) {
            // Headers, alignments and the cells of each row are filled in this one order, so the
            // same position means the same column in all of them; the export relies on it.
            columns.push_back(i);
            content.headers << m_columns[i].header;
            content.alignments.push_back(m_columns[i].alignment);
        }
    }
    const QAbstractItemModel* model = m_table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells, values;
        for (const int column : columns) {
            const QModelIndex index = model->index(row, column);
            cells << index.data(Qt::DisplayRole).toString();
            // A text or link cell sorts by its stored text.
            values << index.data(ValueTableBase::SortRole).toString();
        }
        content.rows.push_back(cells);
        content.values.push_back(values);
    }
    return content;
}

} // namespace korvane
