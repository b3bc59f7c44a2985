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

    /// The stored plans of the signed-in company.
    static Task<std::vector<KorvaneSimulationPtr>> StoredPlans();

private:
    void OnOk() override;

    ValueTable<KorvaneSimulationPtr>* m_list;
};

} // namespace korvane
