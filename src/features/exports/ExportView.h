#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/exports/KorvaneExport.h"

namespace korvane {

class SelectBoxDataRow;
class SelectBoxString;

/// Edits a view export definition: its owner, view, columns and replication, and runs it.
class ExportView : public EditorOf<KorvaneExport>
{
public:
    ExportView();

private:
    Handler LoadViews();
    Handler FillChoices();
    Handler FillOwners();
    Handler ShowOwnerLabel();

    SelectBoxString* m_objectName = nullptr;
    SelectBoxString* m_viewName = nullptr;
    SelectBoxString* m_viewColumnName = nullptr;
    SelectBoxString* m_replicationObjectName = nullptr;
    SelectBoxString* m_replicationColumnName = nullptr;
    SelectBoxDataRow* m_owner;
    LatestLoad m_choices;
    LatestLoad m_label;
};

/// Registers the page of view exports.
void RegisterExportPage();

} // namespace korvane
