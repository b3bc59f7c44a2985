#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/exports/KorvaneDashboardMain.h"

namespace korvane {

/// Edits a dashboard definition: its name, table and grid, the roles that see it, and its items.
class DashboardView : public EditorOf<KorvaneDashboardMain>
{
public:
    DashboardView();
};

/// Registers the administrators' page of dashboard definitions.
void RegisterDashboardDefinitionPage();

} // namespace korvane
