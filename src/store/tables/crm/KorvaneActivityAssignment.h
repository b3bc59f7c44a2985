#pragma once

#include "store/Record.h"

namespace korvane {

/// An object linked to an activity.
class KorvaneActivityAssignment final : public Table
{
    RECORD(KorvaneActivityAssignment);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, ActivityId, Indexed, Header("Aktivitätennummer"));
    COLUMN(QString, ObjectName, Header("Objektname"));
    COLUMN(int, ObjectId, Header("Objektnummer"));
    COLUMN(QString, Description, Header("Beschreibung"));
};

} // namespace korvane
