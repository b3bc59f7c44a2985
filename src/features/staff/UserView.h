#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneUser.h"

namespace korvane {

/// Edits a login of the office client: its name, role and employee, whether it may sign in, and its right to the form
/// designer. The password is never shown; it can only be reset.
class UserView : public EditorOf<KorvaneUser>
{
public:
    UserView();

    /// Throws `EditRejected` in words, ending with what to do, when another user than this one has the name already,
    /// whatever its case. The sign-in takes the first user of a name, and every change is signed with the name: so one
    /// name names one user.
    static Task<> RefuseTakenName(const Table& user, QString whatToDo = "Bitte wählen Sie einen anderen.");

protected:
    void Prepare(Table& record) override;

private:
    Handler ResetPassword();
};

} // namespace korvane
