/*
 * Gives the first technicians main forms of their own and records which device they use and which
 * forms it holds. The form assignments and the held forms gather in one batch that is stored at
 * the end, while the device data is saved straight onto the technicians' own records. Technicians
 * and forms are read from the shared data, so both must be there with their ids before this runs.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

constexpr const char* Folders[] = {"Orders", "Draft", "Out", "Send"};

} // namespace

// The main forms that the first technicians' devices get besides their group's, and what the devices hold.
Task<> AddDevices(DemoData* data)
{
    Dice dice(12);
    Batch links(*data);
    std::vector<KorvaneFormsPtr> mainForms;
    // At least one form must pass this filter, since Pick takes a remainder by the number of
    // choices.
    std::ranges::copy_if(data->forms, std::back_inserter(mainForms), [](const auto& form) { return !form->IsSubForm; });
    for (const KorvaneEmployeePtr& technician : data->technicians | std::views::take(3)) {
        const auto assignment = links.New<KorvaneForms2Object>();
        assignment->FormId = dice.Pick(mainForms)->Id;
        assignment->ObjectName = technician->Info().Name();
        assignment->ObjectId = technician->Id;
    }

    for (const KorvaneEmployeePtr& technician : data->technicians | std::views::take(4)) {
        co_await technician->SaveValues({{&KorvaneEmployee::DeviceManufacturer, dice.OneOf({"Samsung", "Zebra"})},
                                         {&KorvaneEmployee::DeviceModel, dice.OneOf({"Galaxy Tab Active5", "ET45"})},
                                         {&KorvaneEmployee::DevicePlatform, "Android"},
                                         {&KorvaneEmployee::DeviceVersion, "14"},
                                         {&KorvaneEmployee::ActClientVersion, "4.2.1"}});
        // The count is rolled once, when the loop starts, so a device holds two to five forms.
        for (int index = dice.Between(2, 5); index > 0; --index) {
            const auto held = links.New<KorvaneClientForms>();
            const KorvaneFormsPtr& form = dice.Pick(data->forms);
            held->EmployeeId = technician->Id;
            held->KorId = dice.Guid();
            held->FormName = form->Name;
            held->FolderName = dice.Pick(Folders);
            // Without customers the title stays empty and nothing is rolled, as Pick needs at
            // least one choice.
            held->Title1 = data->customers.empty() ? QString() : dice.Pick(data->customers)->Name;
            held->Title2 = form->Description;
            held->ClientModified = data->WorkingDay(-dice.Between(0, 6)).AddHours(dice.Between(7, 16));
        }
    }
    co_await links.Insert();
}

} // namespace korvane::demo
