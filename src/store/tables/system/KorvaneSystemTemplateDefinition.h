#pragma once

#include "store/Record.h"

namespace korvane {

/// A stored list item template.
class KorvaneSystemTemplateDefinition final : public Table
{
    RECORD(KorvaneSystemTemplateDefinition);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, Name, Header("Name"));
    COLUMN(QString, Area, Header("Bereich"));
    COLUMN(QString, Content, Header("Content"), SpezialFieldType("Text"));
};

} // namespace korvane
