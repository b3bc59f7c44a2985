#include "features/staff/UserView.h"

#include "core/Format.h"
#include "ui/Buttons.h"

namespace korvane {

namespace {

/// Sign-ins before then are taken as none.
const LocalTime EarliestConnect = LocalTime(QDate(2000, 1, 1), QTime(0, 0));

/// A name is stored without the blanks around it, which nobody sees in a list and nobody types when signing in.
Task<> SaveUnlessTheNameIsTaken(TablePtr record)
{
    auto& user = static_cast<KorvaneUser&>(*record);
    user.UserName = user.UserName.trimmed();
    co_await UserView::RefuseTakenName(user);
    co_await record->SaveChecked();
}

QString PasswordState(const Table& record)
{
    return static_cast<const KorvaneUser&>(record).Password.isEmpty() ? "Nicht gesetzt" : "Gesetzt";
}

} // namespace

UserView::UserView()
{
    auto* reset = ui::Button("btnResetPassword", "Zurücksetzen", "lock_reset");
    reset->setToolTip("Das Kennwort wird geleert; der Benutzer vergibt bei der nächsten Anmeldung ein neues.");
    ui::OnClick(reset, this, &UserView::ResetPassword);
    SaveWith(SaveUnlessTheNameIsTaken);

    AddTab("Benutzer",
           Form{Section("Anmeldung"), Field(&R::UserName).Caption("Benutzername"), Field(&R::Active).Caption("Aktiv"),
                ShownField("passwordState", "Kennwort", PasswordState).With(reset),
                ShownField("datepicker_lastconnect", "Letzte Anmeldung",
                           [](const Table& record) {
                               return FormatDateTime(static_cast<const KorvaneUser&>(record).LastManagerConnect);
                           }),
                Section("Rechte"), RecordBox(&R::RoleId, "KorvaneUserRole").Caption("Rolle"),
                ChoiceField(&R::DesignerPermission, {{0, "Keine"}, {1, "Formulare ansehen"}, {2, "Formulare ändern"}})
                    .Caption("Formular-Designer")
                    .Named("ComboBoxDesignerPermission"),
                Section("Person"), Field(&R::FirstName).Caption("Vorname"), Field(&R::LastName).Caption("Nachname"),
                RecordBox(&R::EmployeeId, "KorvaneEmployee").Caption("Mitarbeiter"),
                NotesField(&R::Description).Caption("Bemerkung")});
}

Task<> UserView::RefuseTakenName(const Table& record, QString whatToDo)
{
    const auto& user = static_cast<const KorvaneUser&>(record);
    // The server compares names as the sign-in does, without regard to case.
    const auto namesakes = co_await Table::Select<KorvaneUser>(Where(&KorvaneUser::UserName, user.UserName));
    if (std::ranges::any_of(namesakes, [&](const auto& namesake) { return namesake->Id != user.Id; }))
        throw EditRejected(
            QString("Den Benutzernamen „%1“ hat schon ein anderer Benutzer. %2").arg(user.UserName, whatToDo));
}

void UserView::Prepare(Table& record)
{
    auto& user = static_cast<KorvaneUser&>(record);
    if (user.LastManagerConnect.Year() < 2000)
        user.LastManagerConnect = EarliestConnect;
}

Handler UserView::ResetPassword()
{
    const auto user = Current();
    if (!user)
        co_return;
    // Empty, not the hash of an empty text: the sign-in then asks for a new one where a minimum length is set.
    co_await user->SaveValues({{&R::Password, QString("")}});
    user->NotifyPropertyChanged();
}

} // namespace korvane
