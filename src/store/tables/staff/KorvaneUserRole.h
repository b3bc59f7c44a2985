#pragma once

#include "store/Record.h"

namespace korvane {

/// A role with its administration and form-designer rights.
class KorvaneUserRole final : public Table
{
    RECORD(KorvaneUserRole);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, Name, Indexed, Header("Rollenname"));
    COLUMN(QString, Description, Header("Bemerkung"));
    COLUMN(bool, isAdministration, Header("Administration"));
    COLUMN(bool, isFormDesigner, Header("Formular Designer"));

    VIRTUAL_FIELD(bool, IsSelected);
};

} // namespace korvane
