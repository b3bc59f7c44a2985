/*
 * Builds the editor for a form definition and its two actions, opening the form's file and
 * distributing it to the device directories. The tabs for companies, groups and employees edit
 * rows of one link table, told apart by the table name in each row. Push saves the record, has
 * FormDelivery copy the file and turns the returned report into a message.
 */
#include "features/forms/FormsView.h"

#include "controls/editor/LinkShifter.h"
#include "core/Format.h"
#include "features/forms/FormDelivery.h"
#include "features/forms/FormVersionList.h"
#include "store/files/FileService.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Mouse.h"

namespace korvane {

namespace {

using Link = KorvaneForms2Object;

/// The objects of one kind that have the form.
template <class Object>
LinkShifter* Assignments(const QString& name, const QString& caption)
{
    // ObjectId alone is ambiguous, as company 5 and group 5 share the number. The pair given to
    // Having ties each list to the table name of its Object, which keeps the three tabs apart
    // within the same link table.
    return (new LinkShifter(&Link::FormId, &Link::ObjectId, LinkShifter::Rows<Object>()))
        ->Named(name)
        ->Captions("Verfügbare " + caption, "Zugeordnete " + caption)
        ->Having({&Link::ObjectName, Object::StaticInfo().Name()})
        ->Rereading();
}

// Builds the message from both lists of the report, one directory per line; the refused ones
// follow as a paragraph of their own and are left out if there are none.
QString PushReport(const FormDelivery::Report& report)
{
    // The directories are inserted last, so a percent sign followed by a digit in a path is not
    // taken for a placeholder.
    QString text = report.copied.isEmpty() ? QString("Das Formular ist keinem Verzeichnis zugeordnet.")
                                           : QString("Das Formular liegt jetzt in %1:\n%2")
                                                 .arg(CountOf(report.copied.size(), "Verzeichnis", "Verzeichnissen"))
                                                 .arg(report.copied.join('\n'));
    if (!report.failed.isEmpty())
        text += "\n\nDer Server hat diese Verzeichnisse abgelehnt:\n" + report.failed.join('\n');
    return text;
}

} // namespace

FormsView::FormsView()
{
    AddAction(ui::OnClick(ui::Button("OpenForm", "Öffnen", "open_in_new"), this, &FormsView::OpenForm));
    AddAction(ui::OnClick(ui::Button("btnPush", "An Geräte verteilen", "send_to_mobile"), this, &FormsView::Push));
    AddTab("Formular",
           Form{Section("Formular"), Field(&R::Name), Field(&R::Author), NotesField(&R::Description, 2),
                CompanyBox(&R::CompanyId), FileField(&R::FileName).Caption("Formulardatei").Wide(),
                Switch(&R::IsSubForm).Caption("Unterformular"), Switch(&R::AllowRejecting).Caption("Ablehnen erlaubt"),
                RecordBox(&R::OrderTypeId, "KorvaneOrderType"),
                RecordBox(&R::XmlExportHeaderId, "KorvaneXmlExportHeader").Caption("XML-Export"), Section("Berichte"),
                FileField(&R::ReportFileName).Caption("Bericht").Wide(),
                FileField(&R::ReportFileNameInternal).Caption("Interner Bericht").Wide(),
                Switch(&R::IsAttachment).Caption("Bericht als Anhang"),
                Switch(&R::IsAttachmentInternal).Caption("Interner Bericht als Anhang"),
                Field(&R::AttachmentName).Caption("Name des Anhangs"),
                NotesField(&R::EmailBody, 4).Caption("E-Mail-Text"), CustomRows()});
    AddTab("Mandanten", Assignments<KorvaneCompany>("listCompany", "Mandanten"));
    AddTab("Gruppen", Assignments<KorvaneGroup>("listgroup", "Gruppen"));
    AddTab("Mitarbeiter", Assignments<KorvaneEmployee>("listEmployee", "Mitarbeiter"));
    AddTab("Versionen", new FormVersionList);
}

Handler FormsView::OpenForm()
{
    const KorvaneFormsPtr form = Current();
    // Without a selected record or a file name the button does nothing, and no message appears.
    if (!form || form->FileName.isEmpty())
        co_return;
    co_await FileService::DownloadFileAndLaunch(form->FileName, "", true);
}

Handler FormsView::Push()
{
    const KorvaneFormsPtr form = Current();
    if (!form)
        co_return;
    // Comes before the copying, so that a record that could not be updated is not distributed. The
    // file name is tested only afterwards and is therefore the one that holds after the update.
    if (!co_await UpdateRecord(true))
        co_return;
    if (form->FileName.isEmpty()) {
        co_await ui::Tell("Dem Formular ist keine Datei zugeordnet.", "An Geräte verteilen");
        co_return;
    }
    // Created after the checks, so the message about a missing file appears without the wait
    // cursor.
    const WaitCursor waiting;
    const FormDelivery::Report report = co_await FormDelivery::Push(form);
    co_await ui::Tell(PushReport(report), "An Geräte verteilen");
}

} // namespace korvane
