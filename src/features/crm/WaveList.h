#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

class QPushButton;

namespace korvane {

struct CampaignWaveInput;

/// The waves of the bound campaign. A new wave can give every member a response; the member customers can be
/// written to a CSV file.
class WaveList : public RecordPanel
{
    Q_OBJECT

public:
    WaveList();

    using Step = std::function<void(int done, int total)>;
    /// Stores the wave, and with it one response per member customer and member person; it reads the members itself,
    /// so that none is missed. Each response is a step.
    static Task<KorvaneCampaignWavePtr> CreateWave(KorvaneCampaignPtr campaign, CampaignWaveInput input, Step step);

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler Add();
    Handler Remove();
    Handler Export();

    ValueTable<KorvaneCampaignWavePtr>* m_list;
    QPushButton* m_add;
    QPushButton* m_export;
};

} // namespace korvane
