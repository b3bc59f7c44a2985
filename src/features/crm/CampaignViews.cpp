/*
 * Builds the editors for campaigns, waves and responses and registers them. The constructors
 * mostly declare forms and tabs; customers and persons of a campaign share the MemberList class
 * and differ in the definition handed to it. ResponseView also acts on its own: it rewrites the
 * state of a freshly opened response and can leave its panel for the customer's page. Campaigns
 * and waves get list pages, while responses get just an editor in the record registry.
 */
#include "features/crm/CampaignViews.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/list/ListPage.h"
#include "controls/pickers/CustomerSelection.h"
#include "controls/pickers/SelectionListDialog.h"
#include "features/crm/MemberList.h"
#include "features/crm/ResponseList.h"
#include "features/crm/WaveList.h"
#include "features/panels/ObjectJoin.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneCustomer2Campaign.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Campaign.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layer.h"
#include "ui/Navigator.h"

namespace korvane {

namespace {

// Reduces the chosen records to ids, the form MemberList::Add expects. A cancelled dialog gives an
// empty list, which Add treats as nothing to do.
Task<std::vector<int>> PickCustomers()
{
    std::vector<int> ids;
    if (const auto customers = co_await (new CustomerSelection)->ShowAsync()) {
        for (const KorvaneCustomerPtr& customer : *customers)
            ids.push_back(customer->Id);
    }
    co_return ids;
}

Task<std::vector<int>> PickPersons()
{
    const auto picked = co_await SelectionListDialog::Pick<KorvanePerson>("KORVANEPERSON", true);
    co_return picked ? picked->Results : std::vector<int>();
}

// The column name is captured by value because the lambda is called long after the caller's
// argument is gone. Reading by name lets one helper serve customers and persons alike.
ValueColumn<TablePtr> Shown(const QString& title, const QString& column, int width = 0)
{
    return {.title = title, .text = [column](const TablePtr& row) { return row->FieldText(column); }, .width = width};
}

// With keptOnceWaves, MemberList::Remove refuses to take customers out as soon as the campaign has
// a wave.
MemberList* MemberCustomers()
{
    return new MemberList({.name = "customerList",
                           .heading = "teilnehmende Kunden",
                           .links = &KorvaneCustomer2Campaign::StaticInfo(),
                           .memberColumn = "CustomerId",
                           .members = &KorvaneCustomer::StaticInfo(),
                           .columns = {Shown("Name", "Name"), Shown("PLZ", "Zip", 80), Shown("Ort", "City", 180)},
                           .pick = PickCustomers,
                           .searchable = true,
                           .keptOnceWaves = true});
}

// Sets neither searchable nor keptOnceWaves. The search of MemberList compares the field "Name",
// whereas persons are listed by FirstName and LastName.
MemberList* MemberPersons()
{
    return new MemberList(
        {.name = "personList",
         .heading = "teilnehmende Personen",
         .links = &KorvanePerson2Campaign::StaticInfo(),
         .memberColumn = "PersonId",
         .members = &KorvanePerson::StaticInfo(),
         .columns = {Shown("Vorname", "FirstName", 160), Shown("Nachname", "LastName"), Shown("Ort", "City", 180)},
         .pick = PickPersons});
}

// Pairs the stored value with its label; TakeNewState moves a response to the first of these.
std::vector<Choice> ResponseStates()
{
    return {{ResponseList::New, "neu"},
            {ResponseList::Pending, "in Bearbeitung"},
            {ResponseList::Success, "Erfolg"},
            {ResponseList::Closed, "geschlossen"}};
}

} // namespace

CampaignView::CampaignView()
{
    AddTab("Kampagne", Form{Section("Kampagne"), Field(&R::Name), CompanyBox(&R::CompanyId),
                            PeriodField(&R::StartDate, &R::EndDate, false), NotesField(&R::Description)});
    AddTab("Wellen", new WaveList);
    AddTab("Kunden", MemberCustomers());
    AddTab("Personen", MemberPersons());
    // The argument names the response column that points to the edited record; the wave editor
    // passes "WaveId" for the same widget.
    AddTab("Reaktionen", new ResponseList("CampaignId"));
    AddTab("Verknüpfungen", ui::Named("objectJoin", new ObjectJoin));
}

CampaignWaveView::CampaignWaveView()
{
    // The state's lambda receives a plain Table; its cast holds because this editor works on
    // KorvaneCampaignWave records.
    AddTab("Welle",
           Form{Section("Welle"), Field(&R::Name), RecordBox(&R::EmployeeId, "KorvaneEmployee").Caption("Mitarbeiter"),
                PeriodField(&R::StartDate, &R::EndDate, false),
                ShownField("State", "Status",
                           [](const Table& wave) { return static_cast<const KorvaneCampaignWave&>(wave).State; }),
                NotesField(&R::Description), CustomRows()});
    AddTab("Reaktionen", new ResponseList("WaveId"));
}

ResponseView::ResponseView()
{
    AddTab("Reaktion", Form{Section("Reaktion"), Field(&R::Description).Wide(),
                            ChoiceField(&R::State, ResponseStates()).Caption("Status"), DateField(&R::DueDate),
                            DateField(&R::FollowUp).Caption("Wiedervorlage"),
                            RecordBox(&R::EmployeeId, "KorvaneEmployee").Caption("Mitarbeiter"),
                            ShownField("CustomerName", "Kunde",
                                       [](const Table& response) {
                                           return static_cast<const KorvaneCampaignReponse&>(response).CustomerName;
                                       }),
                            NotesField(&R::Note)});
    AddAction(ui::OnClick(ui::QuietButton("textblockName", "Kunde öffnen", "open_in_new"), this,
                          &ResponseView::OpenCustomer));
    connect(this, &RecordEditor::RecordChanged, this, &ResponseView::TakeNewState);
}

/// The customer's page takes the place of the panel.
void ResponseView::OpenCustomer()
{
    // A response without a customer has CustomerId 0, and then the panel stays open.
    const auto response = Current();
    if (!response || response->CustomerId == 0)
        return;
    // Taken before the layer closes, so that nothing of the response is needed afterwards.
    const int customerId = response->CustomerId;
    // Climbs to the nearest enclosing Layer and closes that one; without any, the navigation still
    // takes place.
    for (QWidget* host = parentWidget(); host; host = host->parentWidget()) {
        if (auto* layer = qobject_cast<Layer*>(host)) {
            layer->Close();
            break;
        }
    }
    Navigator::Current().Navigate("CustomerPage", customerId);
}

/// Waves give persons the state "NEW"; once a response is opened it carries the editor's "neu".
Handler ResponseView::TakeNewState()
{
    const auto response = Current();
    if (!response || response->State != u"NEW")
        co_return;
    // Opening such a response is thus also a write: the state is changed, announced to the bound
    // fields and then stored without the user saving.
    response->State = ResponseList::New;
    response->NotifyPropertyChanged();
    co_await UpdateRecord();
}

void RegisterCampaignPages()
{
    // The cast in prepareNew relies on the table given here. The chained assignment gives both
    // dates the same moment, so a new campaign's period starts and ends now.
    ListPage::Register<CampaignView>({.pageName = "CampaignPage",
                                      .table = &KorvaneCampaign::StaticInfo(),
                                      .listKey = "CAMPAIGNPAGE.LISTVIEW",
                                      .newValues = {{&KorvaneCampaign::Name, "neuer Datensatz"}},
                                      .newInSelectedCompany = true,
                                      .prepareNew = [](Table& record) {
                                          auto& campaign = static_cast<KorvaneCampaign&>(record);
                                          campaign.StartDate = campaign.EndDate = LocalTime::Now();
                                      }});
    ListPage::Register<CampaignWaveView>({.pageName = "CampaignWavePage",
                                          .table = &KorvaneCampaignWave::StaticInfo(),
                                          .listKey = "CAMPAIGNWAVEPAGE.LISTVIEW"});
    RecordRegistry::RegisterEditor<ResponseView>();
}

} // namespace korvane
