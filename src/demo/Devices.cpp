#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneDirectory.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane::demo {

namespace {

struct Sample
{
    const char* name;
    const char* file;
    const char* description;
};

constexpr Sample Forms[] = {
    {"Wartungsprotokoll Heizung", "Wartung_Heizung.x5f", "Prüfliste der jährlichen Wartung"},
    {"Störungsbericht", "Stoerung.x5f", "Befund, Ursache und Behebung"},
    {"Abnahmeprotokoll", "Abnahme.x5f", "Übergabe an den Kunden mit Unterschrift"},
    {"Materialnachweis", "Material.x5f", "Verbrauchtes Material zum Einsatz"},
};

constexpr Sample Directories[] = {
    {"Schaltpläne", "Dokumente/Schaltplaene", "Anschluss- und Schaltpläne der Anlagen"},
    {"Bedienungsanleitungen", "Dokumente/Anleitungen", "Anleitungen der Hersteller"},
    {"Preislisten", "Dokumente/Preise", "Preise für Material und Arbeit"},
};

constexpr const char* Folders[] = {"Orders", "Draft", "Out", "Send"};

void Assign(Batch& batch, const TablePtr& object, const std::vector<KorvaneFormsPtr>& forms,
            const std::vector<KorvaneDirectoryPtr>& directories, int count)
{
    for (int index = 0; index < count; ++index) {
        const auto form = batch.New<KorvaneForms2Object>();
        form->FormId = forms[index]->Id;
        form->ObjectName = object->Info().Name();
        form->ObjectId = object->Id;
        const auto directory = batch.New<KorvaneDirectory2Object>();
        directory->DirectoryId = directories[index % directories.size()]->Id;
        directory->ObjectName = object->Info().Name();
        directory->ObjectId = object->Id;
    }
}

} // namespace

// The forms and document directories that the devices get, and what the technicians' devices hold.
Task<> AddDevices(DemoData* data)
{
    Dice dice(12);
    Batch batch(*data);
    std::vector<KorvaneFormsPtr> forms;
    for (const Sample& sample : Forms) {
        const auto form = batch.New<KorvaneForms>();
        form->Name = sample.name;
        form->FileName = QString("Formulare/") + sample.file;
        form->Description = sample.description;
        form->Author = "Demo";
        forms.push_back(form);
    }
    std::vector<KorvaneDirectoryPtr> directories;
    for (const Sample& sample : Directories) {
        const auto directory = batch.New<KorvaneDirectory>();
        directory->Name = sample.name;
        directory->Directory = sample.file;
        directory->Destination = sample.name;
        directory->Description = sample.description;
        directories.push_back(directory);
    }
    co_await batch.Insert();

    Batch links(*data);
    for (const KorvaneGroupPtr& group : co_await Table::Select<KorvaneGroup>())
        Assign(links, group, forms, directories, 2);
    for (const KorvaneEmployeePtr& technician : data->technicians | std::views::take(3))
        Assign(links, technician, forms, directories, 1);

    for (const KorvaneEmployeePtr& technician : data->technicians | std::views::take(4)) {
        co_await technician->SaveValues({{&KorvaneEmployee::DeviceManufacturer, dice.OneOf({"Samsung", "Zebra"})},
                                         {&KorvaneEmployee::DeviceModel, dice.OneOf({"Galaxy Tab Active5", "ET45"})},
                                         {&KorvaneEmployee::DevicePlatform, "Android"},
                                         {&KorvaneEmployee::DeviceVersion, "14"},
                                         {&KorvaneEmployee::ActClientVersion, "4.2.1"}});
        for (int index = dice.Between(2, 5); index > 0; --index) {
            const auto held = links.New<KorvaneClientForms>();
            const Sample& form = dice.Pick(Forms);
            held->EmployeeId = technician->Id;
            held->KorId = dice.Guid();
            held->FormName = form.name;
            held->FolderName = dice.Pick(Folders);
            held->Title1 = data->customers.empty() ? QString() : dice.Pick(data->customers)->Name;
            held->Title2 = form.description;
            held->ClientModified = data->WorkingDay(-dice.Between(0, 6)).AddHours(dice.Between(7, 16));
        }
    }
    co_await links.Insert();
}

} // namespace korvane::demo
