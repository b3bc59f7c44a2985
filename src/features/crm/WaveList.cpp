/*
 * Lists a campaign's waves, creates and removes them, and exports the campaign's member customers.
 * Add asks for the input and hands it to CreateWave, which reads the members, stores the wave and,
 * if wanted, one response for each member, all or nothing. The list is reloaded after an attempt
 * to add, but a removed wave is just taken out of the shown rows. The members come from
 * MemberList::MemberIds, for new waves and for the export alike.
 */
#include "features/crm/WaveList.h"

#include "controls/editor/dialogs/NewCampaignWave.h"
#include "core/Format.h"
#include "features/crm/CrmCsv.h"
#include "features/crm/MemberList.h"
#include "features/crm/ResponseList.h"
#include "store/NewRows.h"
#include "store/tables/crm/KorvaneCampaign.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "store/tables/crm/KorvaneCampaignWave.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneCustomer2Campaign.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Campaign.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/ProgressDialog.h"
#include "ui/StateOverlay.h"

#include <QPushButton>

namespace korvane {

namespace {

using Wave = KorvaneCampaignWave;
using Response = KorvaneCampaignReponse;

// Fills what customer and person responses have in common; the member's id, the state and any
// follow-up are left to the caller. The wave must have been inserted before, because its id is
// copied here.
KorvaneCampaignReponsePtr NewResponse(const Wave& wave, const CampaignWaveInput& input, const QString& description)
{
    auto response = std::make_shared<Response>();
    response->CampaignId = wave.CampaignId;
    response->WaveId = wave.Id;
    response->Description = description;
    response->StartDate = input.StartDate;
    response->DueDate = input.DueDate;
    response->EmployeeId = input.EmployeeId;
    return response;
}

} // namespace

WaveList::WaveList()
    : m_list(new ValueTable<KorvaneCampaignWavePtr>(
          "listview",
          {{.title = "Welle", .text = [](const auto& wave) { return wave->Name; }},
           {.title = "Beginn", .text = [](const auto& wave) { return FormatDate(wave->StartDate); }, .width = 100},
           {.title = "Ende", .text = [](const auto& wave) { return FormatDate(wave->EndDate); }, .width = 100},
           {.title = "Kunden",
            .text = [](const auto& wave) { return QString::number(wave->CustomerCount); },
            .width = 80,
            .alignment = Qt::AlignRight},
           {.title = "Personen",
            .text = [](const auto& wave) { return QString::number(wave->PersonCount); },
            .width = 80,
            .alignment = Qt::AlignRight},
           {.title = "Status", .text = [](const auto& wave) { return wave->State; }, .width = 90}})),
      m_add(ui::Button("buttonAdd", "Neue Welle", "add")),
      m_export(ui::Button("buttonExport", "Kunden exportieren", "file_download"))
{
    setObjectName("waveList");
    m_list->SetKey([](const KorvaneCampaignWavePtr& wave) { return wave->Id; });
    m_list->SetEmptyText("waves", "Noch keine Wellen");
    auto* header = ui::Heading("Wellen");
    header->setObjectName("textblockHeader");
    // The heading stands over the buttons, so that a campaign's editor fits beside the open list and the chat.
    ui::Column{header,
               ui::Row{ui::Stretch(), ui::OnClick(m_add, this, &WaveList::Add),
                       ui::OnClick(ui::Button("buttonRemove", "Entfernen", "delete"), this, &WaveList::Remove),
                       ui::OnClick(m_export, this, &WaveList::Export)},
               ui::Grow(m_list)}
        .Margins(theme::Padding)
        .AttachTo(this);
}

Handler WaveList::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    m_list->SetRows(co_await Table::Select<Wave>(Where(&Wave::CampaignId, record->Id)));
}

void WaveList::Clear()
{
    m_list->SetRows({});
}

// The parameters are taken by value, since the coroutine goes on using them after its first
// suspension.
Task<KorvaneCampaignWavePtr> WaveList::CreateWave(KorvaneCampaignPtr campaign, CampaignWaveInput input, Step step)
{
    // MemberIds gives each id once, so a customer linked twice still counts once and gets one
    // response.
    std::vector<int> customerIds =
        co_await MemberList::MemberIds(KorvaneCustomer2Campaign::StaticInfo(), "CustomerId", campaign->Id);
    std::vector<int> personIds =
        co_await MemberList::MemberIds(KorvanePerson2Campaign::StaticInfo(), "PersonId", campaign->Id);
    // Links to records that are gone are no members: they are neither counted nor given a response.
    const auto customers = co_await Table::GetByIds<KorvaneCustomer>(customerIds);
    const auto persons = co_await Table::GetByIds<KorvanePerson>(personIds);
    // With links to 4, 9 and 12 and customer 9 gone, 4 and 12 remain and CustomerCount becomes 2.
    // It also lets the loops below use the records without a null check.
    std::erase_if(customerIds, [&customers](int id) { return !customers.value(id); });
    std::erase_if(personIds, [&persons](int id) { return !persons.value(id); });

    auto wave = std::make_shared<Wave>();
    wave->CampaignId = campaign->Id;
    wave->Name = input.CampaignName;
    wave->Description = input.CampaignDescription;
    // Counted after the clean-up above, and stored even when no responses are created.
    wave->CustomerCount = int(customerIds.size());
    wave->PersonCount = int(personIds.size());
    wave->CreateActivities = input.CreateActivities;
    wave->CreateResponses = input.CreateResponses;
    wave->State = "Neu";
    // The wave keeps only the dates, while its responses take the start and due times as entered.
    wave->StartDate = input.StartDate.Date();
    wave->EndDate = input.DueDate.Date();
    wave->EmployeeId = input.EmployeeId;
    // A wave stands only with all its responses: when one is refused, the wave and those before it go again.
    co_await Together([=](NewRows* rows) -> Task<> {
        // Has to come first, as NewResponse copies the wave's id into each response.
        co_await rows->Insert(wave);
        // Leaves only the inner task: the wave alone is stored and still returned.
        if (!input.CreateResponses)
            co_return;
        const int total = int(customerIds.size() + personIds.size());
        int done = 0;
        for (const int id : customerIds) {
            // Called before the insert, with one count running through both loops: two customers
            // and one person give 0, 1 and 2 of 3.
            step(done++, total);
            const auto response = NewResponse(*wave, input, wave->Name + " / Kunde: " + customers.value(id)->Name);
            response->CustomerId = id;
            // Only customer responses get a follow-up date; those of persons leave it unset.
            response->FollowUp = input.DueDate;
            response->State = ResponseList::New;
            co_await rows->Insert(response);
        }
        for (const int id : personIds) {
            step(done++, total);
            const KorvanePersonPtr person = persons.value(id);
            const auto response =
                NewResponse(*wave, input, wave->Name + " / Person: " + person->FirstName + " " + person->LastName);
            response->PersonId = id;
            // A different spelling from the customers' state; ResponseList shows and filters both
            // as "neu".
            response->State = "NEW";
            co_await rows->Insert(response);
        }
    });
    co_return wave;
}

Handler WaveList::Add()
{
    const auto campaign = std::static_pointer_cast<KorvaneCampaign>(Record());
    if (!campaign)
        co_return;
    // Disabled from here until the coroutine ends, whether by cancelling, success or a rethrown
    // failure.
    m_add->setEnabled(false);
    const OnExit enable(m_add, [this] { m_add->setEnabled(true); });
    const auto input = co_await (new NewCampaignWave(campaign->Name, campaign->Description))->ShowAsync();
    if (input) {
        // A handler cannot contain co_await, so the failure is kept, the list reloaded, and the
        // exception thrown again afterwards.
        std::exception_ptr failure;
        try {
            // The dialog blocks the window, so the run cannot be started twice.
            Progress progress("Neue Welle", "Die Welle und ihre Reaktionen werden angelegt …");
            // Capturing the dialog by reference works because CreateWave is awaited while progress
            // is still in scope.
            co_await CreateWave(campaign, *input, [&progress](int done, int total) { progress.Set(done, total); });
        } catch (const WriteError&) {
            failure = std::current_exception();
        }
        // Runs after a failure too, so the list shows what the store really holds.
        co_await Reload();
        if (failure)
            std::rethrow_exception(failure);
    }
}

Handler WaveList::Remove()
{
    const auto wave = m_list->Current();
    if (!wave)
        co_return;
    const TablePtr campaign = Record();
    // Taken before the await, together with the campaign, so that MayShowWrite can compare them
    // with the panel's state afterwards. If it declines, the rows are left alone, since they may
    // no longer be those of this campaign.
    const unsigned loads = LoadsBegun();
    co_await (*wave)->Remove(); // a refusal is reported, and the wave stays listed
    if (!MayShowWrite(campaign, loads))
        co_return;
    // Works on a copy of the rows and drops the removed wave by its pointer, which spares a new
    // request.
    auto rows = m_list->Rows();
    std::erase(rows, *wave);
    m_list->SetRows(std::move(rows));
}

/// All member customers of the campaign, whichever wave is selected.
Handler WaveList::Export()
{
    // The current wave only supplies the campaign's id; without one nothing is exported.
    const auto wave = m_list->Current();
    if (!wave)
        co_return;
    m_export->setEnabled(false);
    const OnExit enable(m_export, [this] { m_export->setEnabled(true); });
    const std::vector<int> ids =
        co_await MemberList::MemberIds(KorvaneCustomer2Campaign::StaticInfo(), "CustomerId", (*wave)->CampaignId);
    const auto found = co_await Table::GetByIds<KorvaneCustomer>(ids);
    Records<Table> customers;
    // Goes by the ids rather than by the records found, which keeps the order of the links in the
    // file and skips customers that are gone.
    for (const int id : ids) {
        if (const KorvaneCustomerPtr customer = found.value(id))
            customers.push_back(customer);
    }
    co_await SaveCrmCsv(CrmCsv(KorvaneCustomer::StaticInfo(), customers));
}

} // namespace korvane
