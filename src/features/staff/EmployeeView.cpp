/*
 * Edits an employee in tabs of bound fields and panels, and adds the actions that need more than a
 * field. These take the current record, change or save it, and then update a button or the code
 * field: one turns the address into coordinates, one opens the start form, two renew keys. They
 * are coroutines, so the user may move to another record while one waits. The access code is
 * therefore displayed only if its employee is still current, and the field is emptied whenever the
 * record changes.
 */
#include "features/staff/EmployeeView.h"

#include "controls/editor/LinkShifter.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "features/panels/AssignedForms.h"
#include "features/panels/ObjectJoin.h"
#include "features/panels/OrderList.h"
#include "features/staff/AssignedDirectories.h"
#include "features/staff/DeviceForms.h"
#include "features/staff/MonthCalendar.h"
#include "geo/Geocoder.h"
#include "store/Generell.h"
#include "store/files/FileService.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "ui/Buttons.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Theme.h"
#include "ui/map/PositionFlyout.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QUuid>

namespace korvane {

namespace {

using R = KorvaneEmployee;

// The colours that MarkPosition gives the icon of the position button.
const QColor NotFound = QColorConstants::Svg::red;
const QColor Found = QColorConstants::Svg::steelblue;

/// The heading of fields that only administrators see.
FormRow ForAdministrators(FormRow heading)
{
    // Does nothing for administrators instead of calling show(), since the heading has no parent
    // at this point. The fields under it restrict themselves one by one.
    if (!Generell::UserIsAdministrator)
        heading.input->hide();
    return heading;
}

// Spares each ShownField the cast from Table to the employee. The cast is unchecked, so the record
// must be an employee. The text function is a plain pointer, so a lambda passed here cannot
// capture anything.
QString Shown(const Table& record, QString (*text)(const R&))
{
    return text(static_cast<const R&>(record));
}

} // namespace

// Makes a random UUID of version 4 as 36 characters without braces. Both the access code and the
// calendar key come from here, so a change of format affects both.
QString NewAccessCode()
{
    // Four words of 32 bits are the 16 bytes of a UUID. They are drawn from the operating system's
    // generator, not from a seeded one whose sequence could be repeated.
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
    // The upper half of byte 6 holds the version, so it is replaced by 4 and the lower half stays
    // random: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 hold the variant and become 10: 0xFF turns into 0xBF, 0x05 into
    // 0x85. Together with the version this leaves 122 random bits.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

// The two buttons and the code field are made in the initialiser list because the body uses them
// at once, m_accessCode already inside AccessSection while the device tab is being built.
EmployeeView::EmployeeView()
    : m_position(ui::IconButton("btnCalculatePosition", "my_location", "Position aus der Adresse bestimmen")),
      m_openForm(ui::IconButton("OpenForm", "launch", "Startformular öffnen")),
      m_accessCode(ui::Named("oneTimeAccessCode", new QLineEdit))
{
    AllowCaptionEditing();

    AddAction(InfoField(&R::InfoState, &R::InfoText).Input());
    AddAction(ui::OnClick(m_position, this, &EmployeeView::CalculatePosition));
    AddAction(ui::OnClick(m_openForm, this, &EmployeeView::OpenHomeForm));

    // StateName stores the technical word on the left of each pair and shows the one on the right,
    // so "ACTIV" and "PASSIV" must keep their spelling to match stored values.
    AddTab("Stammdaten", Form{Section("Person"),
                              SuggestField(&R::Salutation, "EMPLOYEE.SALUTATION").Width(120),
                              SuggestField(&R::Title, "EMPLOYEE.TITLE").Width(120),
                              Field(&R::FirstName),
                              Field(&R::LastName),
                              Field(&R::ShortName).Width(120),
                              ChoiceField(&R::StateName, {{"UNKNOWN", "unbekannt"},
                                                          {"NEW", "Neu"},
                                                          {"ACTIV", "Aktiv"},
                                                          {"PASSIV", "Passiv"},
                                                          {"DELETED", "gelöscht"}})
                                  .Named("comboStateName")
                                  .Width(200),
                              DateField(&R::employeeddate),
                              Section("Adresse"),
                              Field(&R::Address1),
                              Field(&R::Address2),
                              Beside({Field(&R::Zip).Width(80), Field(&R::City)}),
                              Field(&R::Country),
                              Field(&R::Region),
                              Section("Kontakt"),
                              EmailField(&R::EmailAddress),
                              PhoneField(&R::Phone),
                              PhoneField(&R::MobilePhone),
                              Section("Organisation"),
                              CompanyBox(&R::CompanyId),
                              RecordBox(&R::GroupId, "KorvaneGroup").Caption("Gruppe"),
                              Field(&R::ServiceRegionId),
                              Field(&R::WorkingTimeId).Caption("Arbeitszeit"),
                              Field(&R::LegalHolidayCalendarId),
                              RecordBox(&R::ZipMainId, "KorvaneZipMain").Caption("PLZ-Gebiet"),
                              CustomRows()});

    // Limits carry their unit beside the field: the hours of a day in h, the remaining time and
    // the ride home in min, its distance in km. The values are stored as entered, so 90 in
    // DrivingMinutesLimitHomeRide is an hour and a half.
    AddTab("Planung",
           Form{Section("Grenzen"), NumberField(&R::HoursPerDay).Unit("h"), NumberField(&R::MaxHoursPerDay).Unit("h"),
                NumberField(&R::MinimumRemaingTime4NewOrder).Caption("Restzeit für neue Aufträge").Unit("min"),
                NumberField(&R::DrivingMinutesLimitHomeRide).Unit("min"),
                NumberField(&R::DrivingKMLimitHomeRide).Unit("km"), Section("Regeln"), Switch(&R::HasOneAttendant),
                Switch(&R::RejectLocked).Caption("Ablehnen gesperrt"), Switch(&R::DoNotAllowNewerOrders),
                Switch(&R::AllowOrderRequest).Caption("Darf Aufträge anfragen"),
                Switch(&R::AllowCalendarEntry).Caption("Darf Kalendereinträge anlegen"), Section("Zeiterfassung"),
                Switch(&R::HasNoTimeAccounting).Caption("Keine Zeiterfassung"),
                Switch(&R::OnlyQuarterTimeAccounting).Caption("Nur Viertelstunden erfassen")});

    // Mixes editable fields with three ShownField rows, whose text is computed from the record.
    // AccessSection is placed among them as one wide row.
    AddTab("Gerät",
           Form{Section("Mobiles Gerät"), Field(&R::UserDirectory), FileField(&R::HomeForm).Caption("Startformular"),
                FileField(&R::RestoreFile).Caption("Wiederherstellungsdatei"), Switch(&R::AutoBackup),
                Switch(&R::Pelmor9Access).Caption("Pelmor-9-Zugang"),
                NumberField(&R::DeleteFormsOlderThanDays).Caption("Formulare löschen nach").Unit("Tagen"),
                ShownField("datepicker_lastconnect", "Letzte Verbindung",
                           [](const Table& record) {
                               return Shown(record, [](const R& employee) {
                                   return FormatTimeStamp(employee.LastClientConnect);
                               });
                           }),
                ShownField("ActClientVersion", "App-Version",
                           [](const Table& record) {
                               return Shown(record, [](const R& employee) { return employee.ActClientVersion; });
                           }),
                ShownField("DeviceModel", "Gerät",
                           [](const Table& record) {
                               return Shown(record, [](const R& employee) {
                                   QStringList parts{employee.DeviceManufacturer, employee.DeviceModel,
                                                     employee.DevicePlatform, employee.DeviceVersion};
                                   // Blank parts go before joining, so a device that reports no
                                   // manufacturer gets no leading space: "", "X1", "Android", "14"
                                   // gives "X1 Android 14".
                                   parts.removeAll(QString());
                                   return parts.join(" ");
                               });
                           }),
                Section("Zugang"), ui::Wide(AccessSection()), ForAdministrators(Section("Fremdsysteme")),
                Field(&R::OriginId).Named("b1").VisibleToAdministrators(),
                Field(&R::OriginIdAlt1).Caption("Zweite Personalnummer").Named("b2").VisibleToAdministrators(),
                Field(&R::SourceIdentifier).Named("b3").VisibleToAdministrators(),
                Field(&R::SourceCompanyId).Named("b4").VisibleToAdministrators()});

    using Link = KorvaneQualification2Employee;
    // The first column of the link holds the employee's side, the second the qualification's.
    // Swapping them would look up the links by the wrong id.
    AddTab("Qualifikationen",
           (new LinkShifter(&Link::EmployeeId, &Link::QualificationId, LinkShifter::Rows<KorvaneQualification>()))
               ->Named("qualificationShifter")
               ->Captions("Verfügbare Qualifikationen", "Qualifikationen des Mitarbeiters"));
    // Both go to the device; side by side they would leave too little room for their lists.
    AddTab("Zuordnungen",
           ui::Column{ui::Grow(new AssignedForms), ui::Grow(new AssignedDirectories)}.Spacing(theme::Padding));
    AddTab("Aufträge", ui::Named("ORDERVIEW", new OrderList));
    AddTab("Kalender", new MonthCalendar);
    AddTab("Gerätespeicher", new DeviceForms);
    AddTab("Verknüpfungen", ui::Named("pivotitemObjectJoin", new ObjectJoin));
    AddDashboardTabs();

    // A displayed code belongs to one employee, so it must not stay visible beside the next one.
    connect(this, &RecordEditor::RecordChanged, m_accessCode, &QLineEdit::clear);
}

// Builds the part of the device tab with the code field and the two renewal buttons. It uses
// m_accessCode, which must therefore exist before the call.
QWidget* EmployeeView::AccessSection()
{
    // The field is filled by RenewAccessCode alone and is not bound to a column, so typing into it
    // would have no effect on the record.
    m_accessCode->setReadOnly(true);
    m_accessCode->setPlaceholderText("wird nach dem Erneuern gezeigt");
    m_accessCode->setMinimumWidth(300);
    m_accessCode->setAccessibleName("Einmal-Zugangscode");
    QWidget* code = ui::Column{ui::Label("Einmal-Zugangscode", theme::Font(12, QFont::Medium), theme::TextSecondary),
                               ui::Row{m_accessCode, ui::Stretch()}}
                        .Spacing(4)
                        .ToWidget();
    auto* renewCode =
        ui::OnClick(ui::Button("btnRenewAccessCode", "Neuer Zugangscode", "key"), this, &EmployeeView::RenewAccessCode);
    auto* renewKey = ui::OnClick(ui::Button("ButtonRenewCalendarAboKey", "Neuer Kalenderschlüssel", "event"), this,
                                 &EmployeeView::RenewCalendarKey);
    // The buttons lie under the code, so that the tab keeps its width beside the list and a side pane.
    return ui::Column{code, ui::Row{renewCode, renewKey, ui::Stretch()}}.ToWidget();
}

// Lifts a last connection before the year 2000 to 1 January 2000, so a date in year 1 becomes
// 2000-01-01, while 2000 and later stay as they are.
void EmployeeView::Prepare(Table& record)
{
    auto& employee = static_cast<R&>(record);
    if (employee.LastClientConnect.Year() < 2000)
        employee.LastClientConnect = LocalTime(2000, 1, 1);
}

// Without a record or a start form there is nothing to open, so the button is disabled.
// OpenHomeForm still makes the same test itself.
void EmployeeView::OnShown()
{
    m_openForm->setEnabled(Current() && !Current()->HomeForm.isEmpty());
}

Handler EmployeeView::OpenHomeForm()
{
    if (const auto employee = Current(); employee && !employee->HomeForm.isEmpty())
        co_await FileService::DownloadFileAndLaunch(employee->HomeForm, {}, true);
}

// Looks up the coordinates of the address, saves them and shows them in a flyout at the button.
// Without a hit the stored position is left as it was and only the icon changes.
Handler EmployeeView::CalculatePosition()
{
    // Taken once before the request, so the coordinates are saved to the employee whose address
    // was sent.
    const auto employee = Current();
    if (!employee)
        co_return;
    // Gives, for example, "Hauptstr. 1, 12345 Musterstadt, Deutschland". It reads the record's
    // present fields, including changes not yet saved.
    const QString query = employee->Address1 + ", " + employee->Zip + " " + employee->City + ", " + employee->Country;
    const FoundPosition found = co_await Geocoder::GetPosition(query);
    // A coordinate of exactly 0 counts as no result, even when the geocoder reports a hit.
    if (!found.IsFound() || found.lat == 0 || found.lng == 0) {
        MarkPosition(false);
        co_return;
    }
    // Passes just the two coordinates, so other edits in the form are not part of this save.
    co_await employee->SaveValues({{&R::Lat, found.lat}, {&R::Lng, found.lng}});
    employee->NotifyPropertyChanged();
    MarkPosition(true);
    (new PositionFlyout(Position{employee->Lat, employee->Lng}))->ShowAt(m_position);
}

// Sets the colour and also a dynamic property, from which the result can be read without looking
// at the icon.
void EmployeeView::MarkPosition(bool found)
{
    m_position->setIcon(ui::Icon("my_location", found ? Found : NotFound));
    m_position->setProperty("found", found);
}

// Replaces the access code after a confirmation. The order matters: ask, change the record, empty
// the field, save, and display the code at the end.
Handler EmployeeView::RenewAccessCode()
{
    const auto employee = Current();
    if (!employee)
        co_return;
    const QString question =
        Lang::GetString("onetimeaccesscode_question1") + "\n" + Lang::GetString("onetimeaccesscode_question2");
    // Nothing has been touched up to here, so a refusal leaves both the record and the displayed
    // code as they are.
    if (!co_await ui::Ask(question, Lang::GetString("onetimeaccesscode_title")))
        co_return;
    // The local copy is compared after the save. If a second renewal has put another code into the
    // record by then, this older one is not displayed.
    const QString code = NewAccessCode();
    employee->OneTimeAccessCode = code;
    employee->AccessCode = "";
    employee->NotifyPropertyChanged();
    // Removes an earlier code before the save begins, so the field never shows one that is being
    // replaced.
    m_accessCode->clear();
    // Shown only once it is stored: a code the server never took would lock the device out.
    if (co_await UpdateRecord() && Current() == employee && employee->OneTimeAccessCode == code)
        m_accessCode->setText(code);
}

// Works like the access code, but asks no question and displays nothing: the new key is only put
// into the record and saved.
Handler EmployeeView::RenewCalendarKey()
{
    const auto employee = Current();
    if (!employee)
        co_return;
    employee->CalendarAboKey = NewAccessCode();
    employee->NotifyPropertyChanged();
    co_await UpdateRecord();
}

} // namespace korvane
