#pragma once

#include "store/RecordPtrs.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane::board {

/// Lets the user pick one of the stored runs of the automatic planner. Confirming without a choice keeps it open.
class SendAndRedoDialog : public ResultDialog<KorvaneSimulationPtr>
{
public:
    SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> runs);

private:
    void OnOk() override;

    ValueTable<KorvaneSimulationPtr>* m_list;
};

} // namespace korvane::board
