/*
 * Builds the editor of a KorvaneCompany as a row of tabs, almost entirely by declaration. Form
 * fields are bound to columns through member pointers such as &R::Name, so no code here copies
 * values between widgets and the record. Small helpers give related fields the same unit, range or
 * visibility. Two tabs hold panels instead of forms, and the dashboard tabs are added last. The
 * one action is the button beside the start form, which leads to OpenHomeForm and opens the file
 * that the current company names.
 */
#include "features/staff/CompanyView.h"

#include "features/panels/AssignedForms.h"
#include "features/staff/AssignedDirectories.h"
#include "store/Generell.h"
#include "store/files/FileService.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "ui/Buttons.h"

namespace korvane {

namespace {

using R = KorvaneCompany;

// Gives the four distances of the planning tab the same look. The unit is only a label: a
// NearDistance of 15 is shown as 15 beside km, and nothing is converted here.
Field Distance(const FieldColumn& column, const QString& caption)
{
    return NumberField(column).Caption(caption).Unit("km");
}

/// The heading of fields that only administrators see.
FormRow AdministratorsSection(const QString& title)
{
    // The row is built for every user, so the form has the same rows in the same order whoever is
    // logged in; only the heading's widget is hidden.
    FormRow row = Section(title);
    // Only hidden: showing a widget that has no parent yet would open it as a window of its own, for an instant, and
    // take the activation from the main window.
    if (!Generell::UserIsAdministrator)
        row.input->hide();
    // This covers the heading alone. Each field below it has to call VisibleToAdministrators
    // itself; a new field without that call would appear to other users with its heading missing.
    return row;
}

/// The weights of automatic planning; 0 leaves a rating out.
Field Weight(const FieldColumn& column, const QString& caption)
{
    // The range of 0 to 10 is set once for the five ratings, so a change here reaches all of their
    // sliders.
    return SliderField(column, 0, 10).Caption(caption);
}

} // namespace

// No company is needed while the tabs are built: the fields only name columns, and a record is
// first asked for in OpenHomeForm.
CompanyView::CompanyView()
{
    // Made before the form, because With(openForm) below puts it into the row of the HomeForm
    // field.
    auto* openForm = ui::IconButton("OpenForm", "open_in_new", "Startformular öffnen");
    // A click asks for the company at that moment, so this one connection serves whichever company
    // the editor holds.
    ui::OnClick(openForm, this, &CompanyView::OpenHomeForm);

    // Beside puts Zip and City into one row. The four source columns follow the administrators'
    // heading, and CustomRows comes last, so the rows it yields stand below the fixed ones.
    AddTab("Stammdaten",
           Form{Section("Mandant"),
                Field(&R::Name).Caption("Name"),
                Field(&R::ShortName).Caption("Kürzel").Width(120),
                Switch(&R::IsSubcontractor).Caption("Subunternehmer"),
                Section("Anschrift"),
                Field(&R::Address1).Caption("Straße"),
                Field(&R::Address2).Caption("Zusatz"),
                Beside({Field(&R::Zip).Caption("PLZ").Named("txtZip").Width(80), Field(&R::City).Caption("Ort")}),
                Field(&R::Country).Caption("Land"),
                Section("Mobile Geräte"),
                FileField(&R::HomeForm).Caption("Startformular").With(openForm),
                Field(&R::ClientMainColor).Caption("Hauptfarbe").Width(120),
                Field(&R::ClientTextColorBlack).Caption("Schwarze Schrift"),
                Section("Auftragschat"),
                Field(&R::PropertyToChat).Caption("Merkmale im Chat melden"),
                Field(&R::CategoryToChat).Caption("Kategorien im Chat melden"),
                AdministratorsSection("Schnittstellen"),
                Field(&R::SourceCompanyId).Caption("Fremdmandant").VisibleToAdministrators(),
                Field(&R::SourceIdentifier).Caption("Fremdschlüssel 1").VisibleToAdministrators(),
                Field(&R::SourceIdentifier2).Caption("Fremdschlüssel 2").VisibleToAdministrators(),
                Field(&R::SourceIdentifier3).Caption("Fremdschlüssel 3").VisibleToAdministrators(),
                CustomRows()});

    // The units are the only hint here at how a number is meant: 30 in DrivingMinutesLimitHomeRide
    // is half an hour, 30 in TimeAccountingUpdateDays is thirty days. LegalHolidayCalendarId and
    // DefaultTimeTypeId hold ids, so RowChoiceField is given the table whose rows can be chosen.
    AddTab(
        "Planung",
        Form{Section("Fahrten"),
             Field(&R::AirSpeed).Caption("Geschwindigkeit Luftlinie").Unit("km/h"),
             Field(&R::DrivingMinutesLimitHomeRide).Caption("Heimfahrt höchstens").Unit("Min."),
             Distance(&R::NearDistance, "Nahbereich"),
             Distance(&R::ShortDistance, "Kurze Strecke"),
             Distance(&R::MiddleDistance, "Mittlere Strecke"),
             Distance(&R::LongDistance, "Lange Strecke"),
             Section("Planungsregeln"),
             Field(&R::UseZipArea).Caption("Nach PLZ-Gebieten planen"),
             Field(&R::AdjustOrderEnd).Caption("Auftragsende anpassen"),
             RowChoiceField(&R::LegalHolidayCalendarId, KorvaneCalendar::StaticInfo()).Caption("Feiertagskalender"),
             Section("Gewichtung der automatischen Planung"),
             Weight(&R::RatingFaktorDriveTimeToHome, "Heimfahrt").Named("sliderDriveTimeToHome"),
             Weight(&R::RatingFaktorMinutesToFinishOfDay, "Restzeit des Tages").Named("sliderMinutesToFinishOfDay"),
             Weight(&R::RatingFaktorOrderEndsInSameWeek, "Ende in derselben Woche").Named("sliderOrderEndsInSameWeek"),
             Weight(&R::RatingFaktorDrivingTime2TotalTime, "Fahrzeitanteil").Named("sliderDrivingTime2TotalTime"),
             Weight(&R::RatingFaktorLatestDate, "Spätester Termin").Named("sliderLatestDate"),
             Section("Zeiterfassung"),
             Field(&R::LiveTimeAccounting).Caption("Zeiten sofort übernehmen"),
             Field(&R::TimeAccountingUpdateDays).Caption("Änderbar für").Unit("Tage"),
             Field(&R::MinNoteLengthTA).Caption("Mindestlänge der Notiz").Unit("Zeichen"),
             RowChoiceField(&R::DefaultTimeTypeId, KorvaneTimeType::StaticInfo()).Caption("Übliche Zeitart")});

    // Captions such as Benutzer and Kennwort repeat between the sections, so only the column tells
    // them apart: SmtpUser, ExchgUsername and ExchgCalendarUsername are three separate values. The
    // strings given to Named depend on neither caption nor column and keep their own spelling.
    AddTab("Mailserver", Form{Section("SMTP"),
                              Field(&R::UseSmtpMail).Caption("Per SMTP senden").Named("usesmtpmail"),
                              Field(&R::SmtpServer).Caption("Server"),
                              Field(&R::SmtpPort).Caption("Port").Width(80),
                              Field(&R::SmtpSslEnabled).Caption("SSL").Named("smtpsslenebled"),
                              Field(&R::SmtpUser).Caption("Benutzer"),
                              Field(&R::SmtpPassword).Caption("Kennwort"),
                              EmailField(&R::SmtpSender).Caption("Absender"),
                              EmailField(&R::SmtpCC).Caption("Kopie an"),
                              EmailField(&R::SmtpBCC).Caption("Blindkopie an"),
                              Section("Exchange"),
                              Field(&R::ExchgVersion).Caption("Version"),
                              Field(&R::ExchgURL).Caption("Adresse"),
                              Field(&R::ExchgDomain).Caption("Domäne"),
                              Field(&R::ExchgUsername).Caption("Benutzer"),
                              Field(&R::ExchgPassword).Caption("Kennwort"),
                              EmailField(&R::ExchgSender).Caption("Absender"),
                              EmailField(&R::ExchgCC).Caption("Kopie an"),
                              EmailField(&R::ExchgBCC).Caption("Blindkopie an"),
                              Field(&R::ExchgTimeout).Caption("Zeitlimit").Unit("Sek."),
                              Field(&R::ExchgWaitTime).Caption("Wartezeit").Unit("Sek."),
                              Section("Exchange-Kalender"),
                              Field(&R::ExchgCalendarUsername).Caption("Benutzer"),
                              Field(&R::ExchgCalendarPassword).Caption("Kennwort"),
                              Field(&R::ExchgCalendarCategory).Caption("Kategorie")});

    // Each of the three occasions has its own subject and text. Sending and cancellation also have
    // a field that says whether to mail at all; finished orders have none here, but name their
    // recipients.
    AddTab("Mailtexte",
           Form{Section("Abgeschlossene Aufträge"), EmailField(&R::EmailTo4FinishedOrders).Caption("Empfänger"),
                EmailField(&R::EmailIntern).Caption("Interne Adresse"),
                Field(&R::FinalOrderSubject).Caption("Betreff").Wide(),
                NotesField(&R::FinalOrderText, 3).Caption("Text"), Section("Beim Senden an das Gerät"),
                Field(&R::EmailAtSend).Caption("Mail senden"), Field(&R::EmailSendSubject).Caption("Betreff").Wide(),
                NotesField(&R::EmailSendText, 3).Caption("Text"), Section("Bei Stornierung"),
                Field(&R::EmailAtStorno).Caption("Mail senden"),
                Field(&R::EmailStornoSubject).Caption("Betreff").Wide(),
                NotesField(&R::EmailStornoText, 3).Caption("Text")});

    // The titles lie in ten separate columns, not in a list, so the number in a caption must match
    // its column: what is typed under Merkmal 3 lands in OrderProp3.
    AddTab("Merkmale", Form{Section("Titel der zehn Merkmale eines Auftrags"),
                            Field(&R::OrderProp1).Caption("Merkmal 1"), Field(&R::OrderProp2).Caption("Merkmal 2"),
                            Field(&R::OrderProp3).Caption("Merkmal 3"), Field(&R::OrderProp4).Caption("Merkmal 4"),
                            Field(&R::OrderProp5).Caption("Merkmal 5"), Field(&R::OrderProp6).Caption("Merkmal 6"),
                            Field(&R::OrderProp7).Caption("Merkmal 7"), Field(&R::OrderProp8).Caption("Merkmal 8"),
                            Field(&R::OrderProp9).Caption("Merkmal 9"), Field(&R::OrderProp10).Caption("Merkmal 10")});

    // BackupFrequency counts days, so 7 stands for a week between two backups. It is a column
    // apart from AutoBackup and keeps its value when that is turned off.
    AddTab("Ablage",
           Form{Section("Verzeichnisse auf dem Server"), FolderField(&R::BaseDirectory).Caption("Basis"),
                FolderField(&R::ReceiveDirectory).Caption("Empfang"), FolderField(&R::PdfDirectory).Caption("PDF"),
                FolderField(&R::DmsDirectory).Caption("Dokumentenablage"), Section("Sicherung"),
                FolderField(&R::BackupDirectory).Caption("Verzeichnis"),
                Field(&R::AutoBackup).Caption("Automatisch sichern"),
                Field(&R::BackupFrequency).Caption("Abstand").Unit("Tage")});

    AddTab("Verzeichnisse", new AssignedDirectories);
    AddTab("Formulare", new AssignedForms);
    AddDashboardTabs();
}

// Runs as a coroutine after the click. With no current company, or with no file named, it ends
// without doing anything.
Handler CompanyView::OpenHomeForm()
{
    // The null test has to come first, as HomeForm is read through the pointer. The check is made
    // at each click, because the button itself is not disabled for a company without a start form.
    if (const auto company = Current(); company && !company->HomeForm.isEmpty())
        co_await FileService::DownloadFileAndLaunch(company->HomeForm, {}, true);
}

} // namespace korvane
