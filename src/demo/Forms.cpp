/*
 * Creates the main forms and sub-forms, puts a small file for each on the server and connects the
 * forms to order types, the company and a group. The forms are stored first, because the links,
 * the revisions and the XML on the order types all contain form ids. Those later records share the
 * same batch and are stored together at the end, whereas the order types already exist and are
 * saved one by one. The order types and the company must therefore be in the shared data
 * beforehand.
 */
#include "demo/Batch.h"
#include "demo/ServerFiles.h"
#include "demo/Subjects.h"
#include "demo/Trades.h"
#include "store/tables/forms/KorvaneFormRevision.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane::demo {

namespace {

// The flag decides three things at once: a sub-form gets the supplementary description and cannot
// be rejected, a main form can. The id is not usable until the batch has been inserted.
KorvaneFormsPtr NewForm(Batch& batch, const QString& name, const QString& file, bool isSubForm)
{
    const auto form = batch.New<KorvaneForms>();
    form->Name = name;
    form->FileName = SentFolder + file;
    form->Author = "Henning Wattkamp";
    form->Description = isSubForm ? "Ergänzung zum Protokoll" : "Protokoll des Einsatzes";
    form->IsSubForm = isSubForm;
    form->AllowRejecting = !isSubForm;
    return form;
}

// Builds the default selection of an order type from form ids. A main form 5 with sub-forms 6 and
// 8 gives <root><mainform>5</mainform><subform>6</subform><subform>8</subform></root>. The forms
// must be stored before the call.
QString Choice(const KorvaneForms& main, std::initializer_list<KorvaneFormsPtr> used)
{
    QString document = QString("<root><mainform>%1</mainform>").arg(main.Id);
    for (const KorvaneFormsPtr& form : used)
        document += QString("<subform>%1</subform>").arg(form->Id);
    return document + "</root>";
}

} // namespace

Task<> AddForms(DemoData* data)
{
    Batch batch(*data);
    const auto photos = NewForm(batch, "Fotodokumentation", "Fotodokumentation.x5w", true);
    const auto readings = NewForm(batch, "Messwerte", "Messwerte.x5w", true);
    const auto material = NewForm(batch, "Materialliste", "Materialliste.x5w", true);
    const auto signature = NewForm(batch, "Kundenunterschrift", "Kundenunterschrift.x5w", true);
    const auto maintenance = NewForm(batch, "Wartungsprotokoll", "Wartungsprotokoll.x5w", false);
    const auto fault = NewForm(batch, "Störungsbericht", "Stoerungsbericht.x5w", false);
    const auto inspection = NewForm(batch, "Prüfprotokoll", "Pruefprotokoll.x5w", false);
    const auto report = NewForm(batch, "Arbeitsbericht", "Arbeitsbericht.x5w", false);
    co_await batch.Insert();
    data->forms = {maintenance, fault, inspection, report, photos, readings, material, signature};
    // The devices need the files themselves, so a small one of each is sent to the server.
    for (const auto& form : data->forms) {
        // FileName carries the folder prefix that NewForm put in front; the server call takes the
        // bare name, so the prefix is cut off by its length.
        const QString file = form->FileName.mid(QString(SentFolder).size());
        co_await StoreOnServer(file, "<form name=\"" + file.toUtf8() + "\"/>\n");
    }

    // The rows are read by the order kind as index, so they must stay in the sequence of the order
    // types. The sequence inside a row counts too: the first and the last sub-form go into the
    // default selection, and one between them is only linked. For maintenance that selects the
    // readings and the signature.
    const std::vector<std::pair<KorvaneFormsPtr, std::vector<KorvaneFormsPtr>>> byKind{
        {maintenance, {readings, photos, signature}},
        {fault, {photos, material, signature}},
        {report, {photos, material, signature}},
        {report, {material, photos, signature}},
        {inspection, {readings, signature}}};
    for (int kind = Maintenance; kind <= Inspection; ++kind) {
        const KorvaneOrderTypePtr& type = data->orderTypes[kind];
        const auto& [main, subForms] = byKind[kind];
        // The main form is linked like its sub-forms, so maintenance gets four links: one main
        // form and three sub-forms.
        std::vector<KorvaneFormsPtr> forms{main};
        forms.insert(forms.end(), subForms.begin(), subForms.end());
        for (const KorvaneFormsPtr& form : forms) {
            const auto link = batch.New<KorvaneOrderTypeForms>();
            link->OrderTypeId = type->Id;
            link->FormId = form->Id;
        }
        // The photos are taken when the technician thinks them needed, so they are not chosen by default.
        type->AssignedFormsXml = Choice(*main, {subForms.front(), subForms.back()});
        co_await type->SaveValues({{&KorvaneOrderType::AssignedFormsXml, type->AssignedFormsXml}});
    }

    for (const auto& form : {maintenance, fault, inspection, signature}) {
        const auto assignment = batch.New<KorvaneForms2Object>();
        assignment->FormId = form->Id;
        assignment->ObjectName = KorvaneCompany::StaticInfo().Name();
        assignment->ObjectId = data->company->Id;
    }
    // If no group has this name, the loop does not run and the readings stay unassigned.
    for (const KorvaneGroupPtr& group :
         co_await Table::Select<KorvaneGroup>(Where(&KorvaneGroup::GroupName, "Team Oldenburg"))) {
        const auto assignment = batch.New<KorvaneForms2Object>();
        assignment->FormId = readings->Id;
        assignment->ObjectName = KorvaneGroup::StaticInfo().Name();
        assignment->ObjectId = group->Id;
    }

    for (const auto& [number, state, text, days] :
         {std::tuple{1, "geschlossen", "Erste Fassung", -200}, {2, "neu", "Abgasmessung ergänzt", -30}}) {
        const auto revision = batch.New<KorvaneFormRevision>();
        revision->FormId = maintenance->Id;
        revision->Revision = number;
        revision->State = state;
        revision->Description = text;
        revision->Author = "admin";
        revision->Created = data->WorkingDay(days);
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
