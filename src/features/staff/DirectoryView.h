#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/crm/KorvaneDirectory.h"

namespace korvane {

/// Edits a document directory, and shows the companies, groups and employees that it is assigned to.
class DirectoryView : public EditorOf<KorvaneDirectory>
{
public:
    DirectoryView();
};

} // namespace korvane
