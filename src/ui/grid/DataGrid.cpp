#include "ui/grid/DataGrid.h"

#include "core/Format.h"
#include "core/LocalTime.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/Theme.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>

namespace korvane {
namespace {

// Servers write times as "2026-12-31T17:00:00"; readers expect "31.12.2026 17:00".
QString DisplayText(const QString& value)
{
    static const QRegularExpression isoTime(R"(^\d{4}-\d\d-\d\d([T ]\d\d:\d\d(:\d\d(\.\d+)?)?)?$)");
    if (!isoTime.match(value).hasMatch())
        return value;
    const std::optional<LocalTime> time = LocalTime::Parse(QStringView(value).left(19));
    if (!time)
        return value;
    return value.size() == 10 ? FormatDate(*time) : FormatDateTime(*time);
}

} // namespace

QString GridRow::Value(const QString& name) const
{
    for (const auto& [member, value] : members) {
        if (member == name)
            return value;
    }
    return {};
}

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
    connect(m_table, &ValueTableBase::RowEdited, this, [this](int row) {
        const QModelIndex current = m_table->currentIndex();
        if (current.isValid() && current.column() < int(m_columns.size()))
            emit CellEdited(row, m_columns[current.column()].name);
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
        const QString name = column.name;
        if (column.kind == GridColumn::Kind::Icon) {
            cell.width = 36;
            cell.icon = [](const GridRow&) { return ui::Icon("search", theme::Accent); };
            cell.toolTip = [](const GridRow&) { return QString("Dokument öffnen"); };
            cell.sortKey = [](const GridRow&) { return QVariant(); };
        } else {
            cell.text = [name](const GridRow& row) { return DisplayText(row.Value(name)); };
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
    for (int i = 0; i < int(m_columns.size()); ++i)
        m_table->setColumnHidden(i, m_columns[i].hidden);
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
        if (m_columns[i].kind != GridColumn::Kind::Icon && !m_columns[i].hidden) {
            columns.push_back(i);
            content.headers << m_columns[i].header;
            content.alignments.push_back(m_columns[i].alignment);
        }
    }
    const QAbstractItemModel* model = m_table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (const int column : columns)
            cells << model->index(row, column).data(Qt::DisplayRole).toString();
        content.rows.push_back(cells);
    }
    return content;
}

} // namespace korvane
