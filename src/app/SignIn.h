#pragma once

#include "store/RecordPtrs.h"
#include "store/Table.h"

/// The steps of a login that need no window.
namespace korvane::signin {

/// User id and role id of whoever sets up a database that has no users yet.
inline constexpr int SetUpId = -42;

enum class CheckUserResult { Accepted, Refused, NoDatabase };

/// Fills the sign-in state, all but the company, when the user is active and the password is right.
Task<CheckUserResult> CheckUser(QString userName, QString password);

/// The role's companies that still exist, by name. Nothing for a role without assignments, which sees all companies.
Task<std::optional<Records<KorvaneCompany>>> CompaniesOfRole(int roleId);

/// Whether the signed-in user is the one that the local setting "DeveloperUserName" names.
bool IsDeveloper();

/// Brings the schema up to date where this client is newer than the last that did, or when `forced`, and loads the
/// caches. `showStatus` gets what is going on, and at last the empty text.
Task<> CheckAllTables(bool forced, std::function<void(const QString&)> showStatus);

} // namespace korvane::signin
