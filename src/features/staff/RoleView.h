#pragma once

#include "controls/editor/RecordEditor.h"
#include "controls/inputs/NamedItems.h"
#include "store/tables/staff/KorvaneUserRole.h"

namespace korvane {

/// Edits a role: the pages of the menu that its users may open, what they may do with single columns, and the
/// companies whose data they work with.
class RoleView : public EditorOf<KorvaneUserRole>
{
public:
    RoleView();

    /// The pages that a role can be allowed, in the order in which they are offered.
    static const std::vector<NamedItems>& UserModules();
};

} // namespace korvane
