#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/exports/KorvaneImportDefinition.h"

namespace korvane {

/// Edits an import definition: the table whose list offers the import, and the five server jobs it runs.
class ImportDefinitionView : public EditorOf<KorvaneImportDefinition>
{
public:
    ImportDefinitionView();
};

/// Registers the page of import definitions.
void RegisterImportDefinitionPage();

} // namespace korvane
