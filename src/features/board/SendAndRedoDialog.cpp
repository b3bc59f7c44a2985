#include "features/board/SendAndRedoDialog.h"

#include "store/tables/planning/KorvaneSimulation.h"
#include "ui/Layout.h"

namespace korvane::board {

SendAndRedoDialog::SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> runs)
    : ResultDialog(title),
      m_list(new ValueTable<KorvaneSimulationPtr>(
          "listview",
          {{"Nr.", [](const KorvaneSimulationPtr& run) { return QString::number(run->Id); }, 60, Qt::AlignRight},
           {"Gespeichert", [](const KorvaneSimulationPtr& run) { return run->Created.ToString(u"dd.MM.yyyy HH:mm"); },
            130},
           {"Von", [](const KorvaneSimulationPtr& run) { return run->CreatedBy; }, 110},
           {"Notiz", [](const KorvaneSimulationPtr& run) { return run->Note; }}}))
{
    setObjectName("SendAndRedoDialog");
    m_list->SetRows(std::move(runs));
    m_list->setMinimumSize(560, 260);
    SetBody(m_list);
    AddOkCancel();
}

void SendAndRedoDialog::OnOk()
{
    if (const auto run = m_list->Current())
        Accept(*run);
    else
        ShowError("Bitte einen Planungslauf wählen.");
}

} // namespace korvane::board
