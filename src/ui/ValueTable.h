#pragma once

#include "ui/Icons.h"
#include "ui/ValueTableBase.h"

#include <optional>

namespace korvane {

/// One column of a ValueTable. Only what is given is used.
template <typename Value>
struct ValueColumn
{
    template <typename Result>
    using Reader = std::function<Result(const Value&)>;

    QString title = {};
    Reader<QString> text = {};
    /// 0 shares the room that the other columns leave.
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    /// For dates and amounts, whose texts do not sort.
    Reader<QVariant> sortKey = {};
    Reader<QIcon> icon = {};
    Reader<QColor> color = {};
    Reader<QString> toolTip = {};
    Reader<bool> checked = {};
    std::function<void(Value&, bool)> setChecked = {};
    std::function<void(Value&, const QString&)> setText = {};
};

/// A sortable table over a vector of values; with untitled columns it is a plain list.
///
///     auto *stops = new ValueTable<Stop>("listStops", {
///         {"Ort", [](const Stop &stop) { return stop.city; }},
///         {"km", [](const Stop &stop) { return QString::number(stop.km); }, 80, Qt::AlignRight}});
template <typename Value>
class ValueTable : public ValueTableBase
{
public:
    using Columns = std::vector<ValueColumn<Value>>;

    explicit ValueTable(const QString& name, Columns columns = {}) : ValueTableBase(name)
    {
        SetColumns(std::move(columns));
    }

    void SetColumns(Columns columns)
    {
        m_columns = std::move(columns);
        std::vector<Header> headers;
        for (const ValueColumn<Value>& column : m_columns) {
            Qt::ItemFlags flags;
            flags.setFlag(Qt::ItemIsUserCheckable, bool(column.setChecked));
            flags.setFlag(Qt::ItemIsEditable, bool(column.setText));
            headers.push_back({column.title, column.width, flags});
        }
        SetHeaders(std::move(headers));
    }

    /// Says which values are the same, usually by id, so that SetRows keeps the selection.
    void SetKey(std::function<QVariant(const Value&)> key) { m_key = std::move(key); }

    /// Says which values hold edits whose save was refused. Committing a cell of such a row tells `RowEdited` even
    /// when its value stays the same, so that the edit is sent again; and `SetRows` keeps such a value.
    void SetUnsaved(std::function<bool(const Value&)> unsaved)
    {
        m_unsaved = std::move(unsaved);
        SetUnsavedRows([this](int row) { return m_unsaved(m_rows[row]); });
    }

    /// A value with unsaved edits stays in place of a fresh one with its key, also after rows without it were shown,
    /// so that what was typed comes back on the screen and is sent again.
    void SetRows(std::vector<Value> rows)
    {
        if (m_key && m_unsaved)
            KeepUnsaved(rows);
        QVariantList selectedKeys;
        for (const int row : m_key ? SelectedRows() : std::vector<int>())
            selectedKeys << m_key(m_rows[row]);
        MarkRead();
        Reload([&] {
            m_rows = std::move(rows);
            std::vector<int> kept;
            for (int row = 0; !selectedKeys.isEmpty() && row < RowCount(); ++row) {
                if (selectedKeys.contains(m_key(m_rows[row])))
                    kept.push_back(row);
            }
            return kept;
        });
    }

    const std::vector<Value>& Rows() const { return m_rows; }

    std::optional<Value> Current() const
    {
        const int row = CurrentRow();
        return row < 0 ? std::nullopt : std::optional<Value>(m_rows[row]);
    }

    std::vector<Value> Selected() const
    {
        std::vector<Value> values;
        for (const int row : SelectedRows())
            values.push_back(m_rows[row]);
        return values;
    }

    /// Selects the first value that matches, or none.
    template <typename Predicate>
    void Select(Predicate matches)
    {
        const auto found = std::ranges::find_if(m_rows, matches);
        SelectRow(found == m_rows.end() ? -1 : int(found - m_rows.begin()));
    }

protected:
    int RowCount() const override { return int(m_rows.size()); }

    QVariant CellData(int row, int columnIndex, int role) const override
    {
        const ValueColumn<Value>& column = m_columns[columnIndex];
        const auto read = [&](const auto& reader) { return reader ? QVariant(reader(m_rows[row])) : QVariant(); };
        switch (role) {
        case Qt::TextAlignmentRole:
            return int(column.alignment | Qt::AlignVCenter);
        case Qt::DisplayRole:
        case Qt::EditRole:
            return read(column.text);
        case SortRole:
            return column.sortKey ? read(column.sortKey) : column.text ? read(column.text) : read(column.checked);
        case Qt::DecorationRole:
            return read(column.icon);
        case Qt::ForegroundRole:
            return column.color && column.color(m_rows[row]).isValid() ? read(column.color) : QVariant();
        case Qt::ToolTipRole:
            return read(column.toolTip);
        case Qt::CheckStateRole:
            return column.checked ? int(column.checked(m_rows[row]) ? Qt::Checked : Qt::Unchecked) : QVariant();
        default:
            return {};
        }
    }

    void SetCellData(int row, int column, int role, const QVariant& value) override
    {
        if (role == Qt::CheckStateRole)
            m_columns[column].setChecked(m_rows[row], value.toInt() == Qt::Checked);
        else
            m_columns[column].setText(m_rows[row], value.toString());
    }

private:
    void KeepUnsaved(std::vector<Value>& rows)
    {
        std::vector<Value> unsaved;
        for (const Value& value : m_kept)
            if (m_unsaved(value))
                unsaved.push_back(value);
        for (const Value& value : m_rows)
            if (m_unsaved(value))
                unsaved.push_back(value);
        m_kept.clear();
        for (const Value& value : unsaved) {
            const auto fresh = std::ranges::find_if(rows, [&](const Value& row) { return m_key(row) == m_key(value); });
            if (fresh != rows.end())
                *fresh = value;
            else
                m_kept.push_back(value);
        }
    }

    Columns m_columns;
    std::vector<Value> m_rows;
    /// Values with unsaved edits that the rows shown meanwhile do not have.
    std::vector<Value> m_kept;
    std::function<QVariant(const Value&)> m_key;
    std::function<bool(const Value&)> m_unsaved;
};

} // namespace korvane
