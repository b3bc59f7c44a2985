#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneQualification.h"

namespace korvane {

/// Edits a qualification and which employees hold it.
class QualificationView : public EditorOf<KorvaneQualification>
{
public:
    QualificationView();
};

} // namespace korvane
