/*
 * Creates two roles, one login for each, and the rights of the dispatcher's role. Records are
 * collected in a batch and sent in two rounds: the roles first, then the users and rights that
 * refer to them by id. The manager and the dispatcher must already be in the data, since the
 * logins take their names and employee ids from them.
 */
#include "demo/Batch.h"
#include "demo/Subjects.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/staff/KorvaneUserRole.h"

namespace korvane::demo {

namespace {

constexpr int ReadOnly = 1;

KorvaneUserRolePtr NewRole(Batch& batch, const QString& name, const QString& description)
{
    const auto role = batch.New<KorvaneUserRole>();
    role->Name = name;
    role->Description = description;
    return role;
}

/// Without a password.
void NewUser(Batch& batch, const QString& login, const KorvaneEmployee& employee, const KorvaneUserRole& role)
{
    const auto user = batch.New<KorvaneUser>();
    user->UserName = login;
    user->FirstName = employee.FirstName;
    user->LastName = employee.LastName;
    user->Description = role.Name;
    user->Active = true;
    user->EmployeeId = employee.Id;
    user->RoleId = role.Id;
    // Added once per user, not per role, so a second user with the same role would add this row
    // again.
    batch.New<KorvaneCompany2Role>()->RoleId = role.Id;
}

// The administrator's role gets no such rows; its isAdministration flag is set instead.
void NewDispatcherRights(Batch& batch, int roleId)
{
    for (const char* page :
         {"CustomerPage", "ServiceObjectPage", "PersonPage", "EmployeePage", "ActivityPage", "OrdersPage",
          "OrderPlannerPage", "OrderAutoPlannerPageVer2", "ReceivePage", "CheckGeoLocation"}) {
        const auto module = batch.New<KorvaneModule2Role>();
        module->RoleId = roleId;
        module->ModuleName = page;
    }
    const auto right = batch.New<KorvaneColumnRights>();
    right->RoleId = roleId;
    right->TableName = "KorvaneCustomer";
    right->ColumnName = "OriginId";
    right->ColumnRight = ReadOnly;
}

} // namespace

Task<> AddUsers(DemoData* data)
{
    Batch batch(*data);
    // The role returned is the record that the batch holds, so the flags set below still go out
    // with the first Insert.
    data->administratorRole = NewRole(batch, "Administration", "Alle Module und Einstellungen");
    data->administratorRole->isAdministration = true;
    data->administratorRole->isFormDesigner = true;
    data->dispatcherRole = NewRole(batch, "Disposition", "Kunden, Aufträge und Planung");
    // Has to come before NewUser and NewDispatcherRights, which copy the roles' Id into their own
    // rows.
    co_await batch.Insert();

    NewUser(batch, "admin", *data->manager, *data->administratorRole);
    NewUser(batch, "dispo", *data->dispatcher, *data->dispatcherRole);
    NewDispatcherRights(batch, data->dispatcherRole->Id);
    co_await batch.Insert();

    // Whatever follows is the administrator's work.
    Generell::EmployeeId = data->manager->Id;
}

} // namespace korvane::demo
