#pragma once

#include "core/Task.h"

#include <QString>

#include <vector>

// Which entries the navigation menu has.
namespace korvane {

struct NavMenuItem
{
    /// The heading under which it stands.
    QString Group;
    QString Icon;
    /// A caption key, or the text itself.
    QString Label;
    /// The page's class name, which is also its module name in the role rights.
    QString DestPage;
};
using NavMenu = std::vector<NavMenuItem>;

/// The entries that roles can be given.
const NavMenu& ModuleMenu();
/// What is left when the server has no database.
NavMenu ServerSettingMenu();
/// The entries for the signed-in user. An administration role also sets Generell::UserIsAdministrator.
Task<NavMenu> MenuOfRole(int roleId);

} // namespace korvane
