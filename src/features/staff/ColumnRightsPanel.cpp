#include "features/staff/ColumnRightsPanel.h"

#include "controls/editor/FieldRights.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

using Rights = KorvaneColumnRights;
using RightRow = ColumnRightsPanel::ColumnRow;

/// The tables whose columns a role's rights can restrict, in the order of their captions.
std::vector<NamedItems> RestrictableTables()
{
    return {
        {.Name = "Aufträge", .TechnicalName = "KorvaneOrders"},
        {.Name = "Formulare", .TechnicalName = "KorvaneForms"},
        {.Name = "Gruppen", .TechnicalName = "KorvaneGroup"},
        {.Name = "Kampagnen", .TechnicalName = "KorvaneCampaign"},
        {.Name = "Kunden", .TechnicalName = "KorvaneCustomer"},
        {.Name = "Mandanten", .TechnicalName = "KorvaneCompany"},
        {.Name = "Mitarbeiter", .TechnicalName = "KorvaneEmployee"},
        {.Name = "Personen", .TechnicalName = "KorvanePerson"},
        {.Name = "Serviceregionen", .TechnicalName = "KorvaneServiceRegion"},
        {.Name = "Verkaufsprojekte", .TechnicalName = "KorvaneOpportunity"},
        {.Name = "Verzeichnisse", .TechnicalName = "KorvaneDirectory"},
    };
}

/// The properties that a right can be given: all but the key, the audit columns and what has no single value.
bool IsRestrictable(const Column& column)
{
    static const QStringList common{"Id", "Created", "CreatedBy", "Modified", "ModifiedBy"};
    return !common.contains(column.name) && column.type != ColumnType::Other && column.type != ColumnType::Record;
}

/// One choice of the three, ticked when the stored right is it. An unknown value counts as read and write.
ValueColumn<RightRow> Choice(const QString& title, int value, std::function<void(KorvaneColumnRightsPtr, int)> store)
{
    const auto shown = [value](const RightRow& row) {
        const int right = row.right->ColumnRight;
        const bool known = right == FieldRights::Invisible || right == FieldRights::ReadOnly;
        return value == FieldRights::ReadWrite ? !known : right == value;
    };
    return {.title = title,
            .width = 96,
            .checked = shown,
            // Like a radio button: ticking chooses, and clearing the ticked one changes nothing.
            .setChecked = [value, shown, store](RightRow& row, bool checked) {
                if (checked && !shown(row))
                    store(row.right, value);
            }};
}

} // namespace

ColumnRightsPanel::ColumnRightsPanel()
    : m_tables(
          new ValueTable<NamedItems>("listboxTables", {{.text = [](const NamedItems& table) { return table.Name; }}})),
      m_columns(new ValueTable<RightRow>("listviewColumns"))
{
    const auto store = [this](KorvaneColumnRightsPtr right, int value) { Store(std::move(right), value); };
    m_columns->SetColumns({{.title = "Spalte",
                            .text = [](const RightRow& row) { return row.caption; },
                            .toolTip = [](const RightRow& row) { return row.right->ColumnName; }},
                           Choice("Unsichtbar", FieldRights::Invisible, store),
                           Choice("Nur lesen", FieldRights::ReadOnly, store),
                           Choice("Ändern", FieldRights::ReadWrite, store)});
    m_columns->SetEmptyText("table_rows", "Keine Tabelle gewählt", "Wählen Sie links eine Tabelle.");
    m_tables->SetRows(RestrictableTables());
    m_tables->setMaximumWidth(220);
    connect(m_tables, &ValueTableBase::CurrentChanged, this, &ColumnRightsPanel::ShowColumns);

    using namespace ui;
    Row{ui::Column{ui::Caption("Tabelle"), Grow(m_tables)},
        Grow(ui::Column{ui::Caption("Rechte der Rolle an den Spalten"), Grow(m_columns)})}
        .AttachTo(this);
}

Handler ColumnRightsPanel::Load(TablePtr)
{
    // Another role starts without a table, so that no right is shown under the wrong role.
    m_tables->SelectRow(-1);
    Clear();
    co_return;
}

void ColumnRightsPanel::Clear()
{
    m_columnsLoad.Cancel();
    m_columns->SetRows({});
    m_columns->SetEmptyText("table_rows", "Keine Tabelle gewählt", "Wählen Sie links eine Tabelle.");
}

Handler ColumnRightsPanel::ShowColumns()
{
    co_await m_columnsLoad.Begin();
    const std::optional<NamedItems> table = m_tables->Current();
    const TableInfo* info = table ? FindTable(table->TechnicalName) : nullptr;
    if (!info || !Record()) {
        m_columns->SetRows({});
        co_return;
    }
    const BusyScope busy(m_columns->State());
    const int roleId = Record()->Id;
    // All rights of the table in one request.
    const auto stored =
        co_await Table::Select<Rights>(Where(&Rights::RoleId, roleId).And(&Rights::TableName, table->TechnicalName));

    std::vector<RightRow> rows;
    std::vector<Task<int>> inserts;
    for (const Column& column : info->Properties()) {
        if (!IsRestrictable(column))
            continue;
        const auto found = std::ranges::find(stored, column.name, &Rights::ColumnName);
        KorvaneColumnRightsPtr right = found != stored.end() ? *found : nullptr;
        if (!right) {
            right = std::make_shared<Rights>();
            right->RoleId = roleId;
            right->TableName = table->TechnicalName;
            right->ColumnName = column.name;
            right->ColumnRight = FieldRights::ReadWrite;
            inserts.push_back(right->Insert());
        }
        rows.push_back({column.Caption(), right});
    }
    for (Task<int>& insert : inserts)
        co_await insert;
    m_columns->SetRows(std::move(rows));
}

Handler ColumnRightsPanel::Store(KorvaneColumnRightsPtr right, int value)
{
    // The choice is shown once it is stored; a refusal is reported and leaves the stored one ticked.
    co_await right->SaveValues({{&Rights::ColumnRight, value}});
    m_columns->Refresh();
}

} // namespace korvane
