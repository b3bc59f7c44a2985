/*
 * Runs the client window against a server that the test fills itself. The static helpers store
 * users, roles, companies and module rights, linked through the role's id; Start then builds the
 * window, which lives until the next Start or the fixture's end.
 */
#pragma once

#include "app/NavMenu.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

namespace korvane {

/// A server without users, and the real window with a blank page behind every module.
class ShellFixture : public StoreTest
{
public:
    ShellFixture() { ClientWindow::MarkTablesChecked(); }

    void Start(ShellExtensions extensions = {})
    {
        // A second Start drops the old window before the pages are registered anew; emplace alone
        // would keep it until after that.
        client.reset();
        RegisterFeatures();
        for (const NavMenuItem& item : ModuleMenu())
            PageRegistry::Add(item.DestPage, [title = item.Label] { return new Page(title); });
        for (const char* name : {"DashboardPage", "CompanyDashboard", "OrderSchedulerPage"})
            PageRegistry::Add<Page>(name);
        client.emplace(server, std::move(extensions));
    }

    /// An active user with a role of their own, and the password in its older form.
    static KorvaneUserPtr AddUser(const QString& name, bool isAdministration, const QString& password = {})
    {
        // A role per call keeps what Grant or AssignCompany adds for one user from reaching
        // another.
        const auto role = Add<KorvaneUserRole>({{&KorvaneUserRole::isAdministration, isAdministration}});
        // Base64 of the UTF-8 bytes: "abc" is stored as "YWJj", and the default stays empty.
        return Add<KorvaneUser>({{&KorvaneUser::UserName, name},
                                 {&KorvaneUser::Password, QString(password.toUtf8().toBase64())},
                                 {&KorvaneUser::Active, true},
                                 {&KorvaneUser::RoleId, role->Id}});
    }

    static int AssignCompany(int roleId, const QString& name)
    {
        const int companyId = Add<KorvaneCompany>({{&KorvaneCompany::Name, name}})->Id;
        Add<KorvaneCompany2Role>(
            {{&KorvaneCompany2Role::RoleId, roleId}, {&KorvaneCompany2Role::CompanyId, companyId}});
        return companyId;
    }

    static void Grant(int roleId, const QString& module)
    {
        Add<KorvaneModule2Role>({{&KorvaneModule2Role::RoleId, roleId}, {&KorvaneModule2Role::ModuleName, module}});
    }

    // Needs Start first, as it dereferences the client; it waits for the shell to hide, not for
    // its destruction.
    bool Closes()
    {
        return Eventually([this] { return !client->shell->isVisible(); });
    }

    std::optional<ClientWindow> client;
};

} // namespace korvane
