#pragma once

#include "controls/editor/dialogs/RecordDialog.h"

namespace korvane {

/// Edits and stores one translated name of a time type.
class TimeTypeLanguageDialog : public RecordDialog
{
public:
    explicit TimeTypeLanguageDialog(KorvaneTimeTypeLanguageNamePtr translation);
};

} // namespace korvane
