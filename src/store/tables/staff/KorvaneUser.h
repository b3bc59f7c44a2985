#pragma once

#include "store/Record.h"

namespace korvane {

/// A login user with role, employee and module list.
class KorvaneUser final : public Table
{
    RECORD(KorvaneUser);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, UserName, Indexed, Header("table_username"));
    COLUMN(QString, Password, Header("table_password"), Secret);
    COLUMN(QString, FirstName, Header("table_firstname"));
    COLUMN(QString, LastName, Header("table_lastname"));
    COLUMN(QString, Description, Header("table_note"));
    COLUMN(QString, Modules, Header("Module"));
    COLUMN(bool, Active, Header("Aktiv"));
    COLUMN(int, RoleId, Header("Rolle"));
    COLUMN(int, EmployeeId);
    COLUMN(LocalTime, LastManagerConnect);
    COLUMN(QString, ActManagerVersion);
    COLUMN(int, DesignerPermission);
};

} // namespace korvane
