/*
 * Shows the planner runs it is given in a table and returns the chosen one as the dialog's result.
 * The rows are set once, in the constructor; the choice is read from the table only on confirming.
 */
#include "features/board/SendAndRedoDialog.h"

#include "core/Format.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "ui/Layout.h"

namespace korvane::board {

SendAndRedoDialog::SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> runs)
    : ResultDialog(title),
      m_list(new ValueTable<KorvaneSimulationPtr>(
          "listview",
          {{"Nr.", [](const KorvaneSimulationPtr& run) { return QString::number(run->Id); }, 60, Qt::AlignRight},
           {"Gespeichert", [](const KorvaneSimulationPtr& run) { return FormatDateTime(run->Created); }, 130},
           {"Von", [](const KorvaneSimulationPtr& run) { return run->CreatedBy; }, 110},
           {"Notiz", [](const KorvaneSimulationPtr& run) { return run->Note; }}}))
{
    setObjectName("SendAndRedoDialog");
    m_list->SetEmptyText("event_busy", "Keine gespeicherten Planungsläufe");
    m_list->SetRows(std::move(runs));
    // A double click takes the same path as the button's confirmation, so the check for a missing
    // choice in OnOk covers it too.
    connect(m_list, &ValueTableBase::RowActivated, this, [this] { OnOk(); });
    SetBody(ui::Grow(m_list), 0);
    SetPreferredSize(600, 420);
    AddOkButton("Auswählen", "btnOk");
    AddCancelButton("Abbrechen", "btnCancel");
}

void SendAndRedoDialog::OnOk()
{
    if (const auto run = m_list->Current())
        Accept(*run);
}

} // namespace korvane::board
