#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/forms/KorvaneForms.h"

namespace korvane {

/// Edits a form definition, the companies, groups and employees that get it, and its versions. It also copies the
/// form's file into the directories from which their devices take it.
class FormsView : public EditorOf<KorvaneForms>
{
public:
    FormsView();

private:
    Handler OpenForm();
    Handler Push();
};

} // namespace korvane
