/*
 * Shows the stored plans in a table and returns the chosen one as the dialog's result, with
 * number, creation time and note to tell them apart.
 */
#include "features/planner/SendAndRedoDialog.h"

#include "core/Format.h"
#include "store/tables/planning/KorvaneSimulation.h"

namespace korvane {

SendAndRedoDialog::SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> simulations)
    : ResultDialog(title), m_list(new ValueTable<KorvaneSimulationPtr>("listview"))
{
    m_list->SetColumns({{"Nr.", [](const auto& plan) { return QString::number(plan->Id); }, 60, Qt::AlignRight},
                        {"Angelegt", [](const auto& plan) { return FormatDateTime(plan->Created); }, 130},
                        {"Beschreibung", [](const auto& plan) { return plan->Note; }}});
    m_list->SetEmptyText("event_busy", "Keine gespeicherten Pläne");
    m_list->SetRows(std::move(simulations));
    // Activating a row goes through OnOk() just as the button does, so both ways keep the same
    // check for a chosen row.
    connect(m_list, &ValueTableBase::RowActivated, this, [this] { OnOk(); });
    SetBody(m_list, 0);
    SetPreferredSize(560, 420);
    AddOkButton("Übernehmen", "btnOk");
    AddCancelButton("Abbrechen", "btnCancel");
}

void SendAndRedoDialog::OnOk()
{
    // Without a choice the dialog stays open.
    if (const auto plan = m_list->Current())
        Accept(*plan);
}

} // namespace korvane
