#pragma once

#include "controls/inputs/PickBox.h"

namespace korvane {

/// Holds the id of one row of a table and shows its name. Small tables are picked from a flyout, large ones in a
/// search dialog. It only reads: storing the id is its host's work.
class SelectBox : public PickBox
{
    Q_OBJECT

public:
    enum class Picker { Flyout, CustomerDialog, ListDialog, RowDialog };

    /// With the table's usual picker. `controlName` names the list templates of a table that has none.
    explicit SelectBox(const QString& tableName, const QString& controlName = {});
    SelectBox(const QString& tableName, Picker picker, const QString& controlName = {});
    /// Picks from the table's three picker columns; only administrators may.
    static SelectBox* Universal(const QString& tableName);

    /// 0 means no row.
    int Id() const { return m_id; }
    /// Looks the name up, and raises nothing.
    void SetId(int id);

signals:
    /// The user has picked a row or cleared the box.
    void IdChanged(int id);

protected:
    Handler Pick() override;
    void ClearValue() override { Take(0); }
    /// Opens the templates of the general dialog's list.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Take(int id);
    Handler SetText();

    const TableInfo* m_table;
    Picker m_picker;
    QString m_controlName;
    int m_id = 0;
    LatestLoad m_lookup;
};

} // namespace korvane
