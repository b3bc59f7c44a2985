#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneWorkingTime.h"

namespace korvane {

/// Edits a weekly working-time model: for each weekday the working hours and the frame around them.
class WorkingTimeView : public EditorOf<KorvaneWorkingTime>
{
public:
    WorkingTimeView();
};

} // namespace korvane
