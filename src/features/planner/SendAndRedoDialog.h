#pragma once

#include "store/RecordPtrs.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane {

/// Picks one of the stored plans.
class SendAndRedoDialog : public ResultDialog<KorvaneSimulationPtr>
{
public:
    SendAndRedoDialog(const QString& title, std::vector<KorvaneSimulationPtr> simulations);

private:
    void OnOk() override;

    ValueTable<KorvaneSimulationPtr>* m_list;
};

} // namespace korvane
