/*
 * Changes the signed-in user's password and controls how the dialog can be closed. OK runs Save,
 * which closes it with the new length once ChangePassword reports no problem; Cancel runs Leave,
 * which tests the length of the current password. Both use LengthProblem, so one minimum from the
 * settings record governs both ways out. Problems travel as strings, with an empty one meaning
 * success.
 */
#include "features/settings/UserSetting.h"

#include "core/Lang.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/Version.h"
#include "store/Generell.h"
#include "store/Password.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"

namespace korvane {
namespace {

QString DialogTitle()
{
    const QVersionNumber version = InstalledVersion();
    // Segments that the version lacks count as 0, so 2.5 is shown as 2.5.0.0.
    return u"korvane %1.%2.%3.%4"_s.arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion())
        .arg(version.segmentAt(3));
}

/// Why a password of this length will not do; empty when it will.
Task<QString> LengthProblem(qsizetype length)
{
    // Read afresh for each check. With a minimum of 8, a length of 7 yields the message with 8 in
    // place of {0}, and a length of 8 yields an empty string.
    const int minimum = (co_await Table::Get<KorvaneSettings>(1))->MinPasswordLength;
    co_return length < minimum ? Lang::GetString("password_wrong_length").replace("{0}", QString::number(minimum))
                               : QString();
}

/// Why the password was not changed; empty when it was.
Task<QString> ChangePassword(QString current, QString wanted, QString repeated)
{
    // The checks run in a fixed order and the first failure is the one reported, so the current
    // password is verified before anything is said about the new one.
    const auto user = co_await Table::Get<KorvaneUser>(Generell::UserId);
    if (user->Id == 0)
        co_return Lang::GetString("you_are_not_existing");
    if (!co_await VerifyPassword(user->Password, current))
        co_return Lang::GetString("password_wrong");
    if (wanted != repeated)
        co_return Lang::GetString("passwords_not_equal");
    if (const QString problem = co_await LengthProblem(wanted.size()); !problem.isEmpty())
        co_return problem;
    const QString hash = co_await HashPassword(wanted);
    // Names the password column alone and passes the hash, never the typed text.
    co_await user->SaveValues({{&KorvaneUser::Password, hash}});
    co_return QString();
}

} // namespace

UserSetting::UserSetting(int currentPasswordLength)
    : ResultDialog(DialogTitle()),
      m_currentPasswordLength(currentPasswordLength),
      m_old(ui::PasswordEdit("oldPwd")),
      m_new(ui::PasswordEdit("newPwd")),
      m_repeated(ui::PasswordEdit("newPwd2")),
      m_info(ui::Named("txtInfo", new Notice))
{
    using namespace ui;
    SetIcon("manage_accounts");
    SetBody(new FormPanel{Section("Kennwort ändern"), Wide("Aktuelles Kennwort", m_old), Wide("Neues Kennwort", m_new),
                          Wide("Neues Kennwort wiederholen", m_repeated), Wide(m_info)});
    AddOkButton("Speichern", "btnOK");
    AddCancelButton();
    SetPreferredSize(420);
}

Handler UserSetting::Save()
{
    SetBusy(true);
    // Ends the busy state on each way out, including after a refusal, so the user can correct the
    // input and try again.
    const OnExit idle(this, [this] { SetBusy(false); });
    try {
        const QString problem = co_await ChangePassword(m_old->text(), m_new->text(), m_repeated->text());
        m_info->Show(problem);
        if (problem.isEmpty())
            Accept(int(m_new->text().size()));
    } catch (const std::exception& error) {
        Log::LogError(error, "UserSetting");
        m_info->Show(MessageOf(error));
    }
}

// With a current length of 4 and a minimum of 8, the problem is shown and the dialog stays open.
// Escape does nothing, so it does not bypass this check.
Handler UserSetting::Leave()
{
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    // The set-up login has no row whose password could be changed.
    const bool exists = (co_await Table::Get<KorvaneUser>(Generell::UserId))->Id != 0;
    const QString problem = exists ? co_await LengthProblem(m_currentPasswordLength) : QString();
    m_info->Show(problem);
    if (problem.isEmpty())
        Reject();
}

} // namespace korvane
