#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/crm/KorvaneCampaign.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "store/tables/crm/KorvaneCampaignWave.h"

namespace korvane {

/// Edits a campaign, its waves, its member customers and persons, and shows its responses.
class CampaignView : public EditorOf<KorvaneCampaign>
{
public:
    CampaignView();
};

/// Edits one wave of a campaign and shows its responses. Waves are made in the campaign's editor.
class CampaignWaveView : public EditorOf<KorvaneCampaignWave>
{
public:
    CampaignWaveView();
};

/// Edits one response, in the side panel of a response list.
class ResponseView : public EditorOf<KorvaneCampaignReponse>
{
public:
    ResponseView();

private:
    Handler TakeNewState();
    void OpenCustomer();
};

/// The campaign and wave pages, and the editor of responses.
void RegisterCampaignPages();

} // namespace korvane
