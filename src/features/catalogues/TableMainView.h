#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/system/KorvaneTableMain.h"

namespace korvane {

class RelatedList;
class TableMainDashboards;

/// Edits a registered table: whether its changes are logged, its user-defined columns, its related views and its
/// dashboards. New
/// columns reach the client at the next login and the server's table at the next check of the tables.
class TableMainView : public EditorOf<KorvaneTableMain>
{
public:
    TableMainView();

private:
    Handler AddColumn();
    Handler EditColumn();
    void ShowDashboards();

    RelatedList* m_columns;
    TableMainDashboards* m_dashboards;
};

} // namespace korvane
