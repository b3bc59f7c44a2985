#pragma once

#include "store/RecordPtrs.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane::board {

/// Lets the user pick one of the stored runs of the automatic planner: to send it, to take it back, or to review it on
/// the automatic planner's page. Confirming without a choice keeps it open; a double click confirms a run.
class SendAndRedoDialog : public ResultDialog<KorvaneSimulationPtr>
{
public:
    SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> runs);

private:
    void OnOk() override;

    ValueTable<KorvaneSimulationPtr>* m_list;
};

} // namespace korvane::board
