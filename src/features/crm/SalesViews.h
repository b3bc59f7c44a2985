#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneOpportunity.h"

namespace korvane {

/// Edits an activity: what, for whom, by whom and when.
class ActivityView : public EditorOf<KorvaneActivity>
{
public:
    ActivityView();

private:
    Handler TakeCustomer();
};

/// Edits a sales opportunity.
class OpportunityView : public EditorOf<KorvaneOpportunity>
{
public:
    OpportunityView();
};

/// The activity and opportunity pages.
void RegisterSalesPages();

} // namespace korvane
