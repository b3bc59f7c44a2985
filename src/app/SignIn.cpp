#include "app/SignIn.h"

#include "core/Format.h"
#include "core/LocalSettings.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/Version.h"
#include "protocol/XmlSqlBuilder.h"
#include "store/Generell.h"
#include "store/Password.h"
#include "store/ServerAccess.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneUser.h"

#include <QScopedValueRollback>

namespace korvane::signin {
namespace {

/// Every check first reads the tables that describe user-defined columns, which a blank database does not have yet.
Task<bool> CheckUserTable()
{
    try {
        co_return co_await Table::CheckTable<KorvaneUser>();
    } catch (const Error& error) {
        Log::LogError(error, "CheckUser");
    }
    for (const char* tableName : {"KorvaneTableMain", "KorvaneTableAdditionalFields"}) {
        if ((co_await ServerAccess::Send(Table::CheckRequest(*FindTable(tableName)))).IsRefusal())
            co_return false;
    }
    co_return co_await Table::CheckTable<KorvaneUser>();
}

Task<> NoteLogin(KorvaneUserPtr user)
{
    // Without the revision, and with the blank that readers of the column expect.
    const QVersionNumber version = InstalledVersion();
    const QString written =
        u"%1.%2.%3 "_s.arg(version.majorVersion()).arg(version.minorVersion()).arg(version.microVersion());
    // One unchecked write: whoever changed the row meanwhile changed other columns than these two.
    try {
        co_await Table::SaveValues<KorvaneUser>(user->Id, {{&KorvaneUser::ActManagerVersion, written},
                                                           {&KorvaneUser::LastManagerConnect, LocalTime::Now()}});
    } catch (const std::exception& error) {
        Log::LogError(error, "CheckUser");
    }
}

Task<CheckUserResult> AdmitSetUp()
{
    // A refused query throws, so only a table that really is empty lets anybody in.
    if (co_await Table::SelectFirst<KorvaneUser>())
        co_return CheckUserResult::Refused;
    Generell::UserId = SetUpId;
    Generell::RoleId = SetUpId;
    Generell::UserIsAdministrator = true;
    co_return CheckUserResult::Accepted;
}

Task<Records<KorvaneCompany2Role>> AssignmentsOf(int roleId)
{
    // The query takes the selected company as it starts; nothing else runs before that is back in place.
    const QScopedValueRollback allCompanies(Generell::CompanyId, 0);
    return Table::Select<KorvaneCompany2Role>(Where(&KorvaneCompany2Role::RoleId, roleId));
}

} // namespace

Task<CheckUserResult> CheckUser(QString userName, QString password)
{
    if (!co_await CheckUserTable())
        co_return CheckUserResult::NoDatabase;
    co_await Table::CheckTable<KorvaneCompany2Role>();

    const auto user = co_await Table::SelectFirst<KorvaneUser>(Where(&KorvaneUser::UserName, userName));
    if (!user)
        co_return co_await AdmitSetUp();
    if (!co_await VerifyPassword(user->Password, password) || !user->Active)
        co_return CheckUserResult::Refused;

    Generell::UserName = user->UserName;
    Generell::UserId = user->Id;
    Generell::RoleId = user->RoleId;
    Generell::EmployeeId = user->EmployeeId;
    co_await NoteLogin(user);
    co_return CheckUserResult::Accepted;
}

Task<std::optional<Records<KorvaneCompany>>> CompaniesOfRole(int roleId)
{
    std::vector<int> ids;
    for (const auto& assignment : co_await AssignmentsOf(roleId))
        ids.push_back(assignment->CompanyId);
    if (ids.empty())
        co_return std::nullopt;

    auto existing = co_await Table::GetByIds<KorvaneCompany>(ids);
    Records<KorvaneCompany> companies;
    for (const int id : ids) {
        if (KorvaneCompanyPtr company = existing.take(id))
            companies.push_back(std::move(company));
    }
    std::ranges::stable_sort(
        companies, [](const auto& left, const auto& right) { return CompareGerman(left->Name, right->Name) < 0; });
    co_return companies;
}

bool IsDeveloper()
{
    const QString developer = LocalSettings::Get("DeveloperUserName", "QZWVXRT").toString();
    return !developer.isEmpty() && Generell::UserName.compare(developer, Qt::CaseInsensitive) == 0;
}

} // namespace korvane::signin
