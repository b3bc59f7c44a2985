#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneTimeType.h"

namespace korvane {

/// Edits a time type and its names in other languages.
class TimeTypeView : public EditorOf<KorvaneTimeType>
{
public:
    TimeTypeView();
};

} // namespace korvane
