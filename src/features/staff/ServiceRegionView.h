#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneServiceRegion.h"

namespace korvane {

/// Edits a service region and lists its employees.
class ServiceRegionView : public EditorOf<KorvaneServiceRegion>
{
public:
    ServiceRegionView();
};

} // namespace korvane
