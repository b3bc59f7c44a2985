#include "features/crm/ResponseList.h"

#include "controls/editor/RecordRegistry.h"
#include "core/Format.h"
#include "core/LocalSettings.h"
#include "features/crm/CrmCsv.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"
#include "ui/ProgressDialog.h"
#include "ui/StateOverlay.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace korvane {

namespace {

using Response = KorvaneCampaignReponse;

ValueTable<KorvaneCampaignReponsePtr>::Columns Columns()
{
    const auto date = [](LocalTime Response::* member) {
        return [member](const KorvaneCampaignReponsePtr& row) {
            return ((*row).*member).IsSet() ? FormatDate((*row).*member) : QString();
        };
    };
    const auto dateKey = [](LocalTime Response::* member) {
        return
            [member](const KorvaneCampaignReponsePtr& row) { return QVariant(LocalTime().MinutesTo((*row).*member)); };
    };
    return {
        {.title = "Beschreibung", .text = [](const auto& row) { return row->Description; }},
        {.title = "Status", .text = [](const auto& row) { return row->State; }, .width = 120},
        {.title = "Termin", .text = date(&Response::DueDate), .width = 100, .sortKey = dateKey(&Response::DueDate)},
        {.title = "Wiedervorlage",
         .text = date(&Response::FollowUp),
         .width = 110,
         .sortKey = dateKey(&Response::FollowUp)},
    };
}

/// Each looked-up name follows its id, as the readers of the list expect.
std::vector<QString> ExportedColumns()
{
    return {"Id",           "Created",   "Modified",   "CreatedBy",    "ModifiedBy", "CampaignId", "WaveId",
            "Description",  "Note",      "CustomerId", "CustomerName", "PersonId",   "PersonName", "EmployeeId",
            "EmployeeName", "StartDate", "DueDate",    "FollowUp",     "State",      "StateName"};
}

} // namespace

ResponseList::ResponseList(QString ownerColumn)
    : m_ownerColumn(std::move(ownerColumn)),
      m_list(new ValueTable<KorvaneCampaignReponsePtr>("listview", Columns())),
      m_header(ui::Heading("Reaktionen (0)")),
      m_export(ui::Button("buttonExport", "Exportieren", "file_download"))
{
    setObjectName("responseList");
    m_header->setObjectName("textblockHeader");
    m_list->SetKey([](const KorvaneCampaignReponsePtr& row) { return row->Id; });
    m_list->SetMultiSelection(true);
    m_list->SetEmptyText("forum", "Keine Reaktionen", "Die Reaktionen entstehen mit den Wellen der Kampagne.");
    m_list->setToolTip("Doppelklick öffnet die Reaktion, die rechte Maustaste ändert den Status der gewählten.");

    ui::Row filters{ui::Caption("Zeigen:")};
    const std::pair<QString, QString> boxes[] = {
        {"chkNew", "neu"}, {"chkPendig", "in Bearbeitung"}, {"chkSuccess", "Erfolg"}, {"chkClosed", "geschlossen"}};
    const QString keys[] = {"response_list_filter_new", "response_list_filter_pending", "response_list_filter_success",
                            "response_list_filter_closed"};
    for (size_t index = 0; index < std::size(boxes); ++index) {
        QCheckBox* box = ui::CheckBox(boxes[index].first, boxes[index].second);
        connect(box, &QCheckBox::toggled, this, [this] {
            StoreFilter();
            RefreshList();
        });
        m_filters.emplace_back(box, keys[index]);
        filters.Add(box);
    }
    ReadFilter();
    filters.Add(ui::Stretch());
    filters.Add(ui::OnClick(m_export, this, &ResponseList::Export));

    ui::Column{m_header, filters, ui::Grow(m_list)}.Margins(theme::Padding).AttachTo(this);
    connect(m_list, &ValueTableBase::MenuRequested, this, &ResponseList::OfferStates);
    connect(m_list, &ValueTableBase::RowActivated, this, &ResponseList::EditSelected);
}

Handler ResponseList::Load(TablePtr record)
{
    // Another response panel may have changed the filter since.
    ReadFilter();
    const BusyScope busy(m_list->State());
    m_source = co_await Table::Select<Response>(Where(m_ownerColumn, record->Id));
    RefreshList();
}

void ResponseList::Clear()
{
    m_source.clear();
    RefreshList();
}

void ResponseList::ReadFilter()
{
    for (const auto& [box, key] : m_filters) {
        const QSignalBlocker quiet(box);
        box->setChecked(LocalSettings::Get(key, true).toBool());
    }
}

void ResponseList::StoreFilter()
{
    for (const auto& [box, key] : m_filters)
        LocalSettings::Set(key, box->isChecked());
}

bool ResponseList::IsShown(const QString& state) const
{
    const auto checked = [this](int index) { return m_filters[index].first->isChecked(); };
    return (checked(0) && (state == New || state == u"NEW")) || (checked(1) && state == Pending) ||
           (checked(2) && state == Success) || (checked(3) && state == Closed);
}

void ResponseList::RefreshList()
{
    std::vector<KorvaneCampaignReponsePtr> shown;
    std::ranges::copy_if(m_source, std::back_inserter(shown),
                         [this](const KorvaneCampaignReponsePtr& response) { return IsShown(response->State); });
    std::ranges::stable_sort(shown, std::ranges::greater(), [](const auto& response) { return response->DueDate; });
    m_header->setText(QString("Reaktionen (%1)").arg(shown.size()));
    m_list->SetRows(std::move(shown));
}

void ResponseList::OfferStates(const QPoint& position)
{
    if (m_list->Selected().empty())
        return;
    MenuEntries entries;
    for (const QString& state : {Pending, Success, Closed})
        entries.push_back({.text = state, .action = [this, state] { SetState(state); }});
    entries.push_back({});
    entries.push_back({.text = "Abbruch"});
    ui::ShowMenu(m_list, position, entries);
}

/// One save after the other, under a dialog that says how far it is and blocks a second run.
Handler ResponseList::SetState(QString state)
{
    const auto selected = m_list->Selected();
    Progress progress("Status ändern", QString("„%1“ wird gesetzt …").arg(state));
    int done = 0;
    for (const KorvaneCampaignReponsePtr& response : selected) {
        progress.Set(done++, int(selected.size()));
        co_await response->SaveValues({{&Response::State, state}});
    }
    RefreshList();
}

Handler ResponseList::EditSelected()
{
    const auto response = m_list->Current();
    if (!response)
        co_return;
    co_await RecordRegistry::OpenInSidePanel(this, *response);
    RefreshList();
}

Handler ResponseList::Export()
{
    m_export->setEnabled(false);
    const OnExit enable(m_export, [this] { m_export->setEnabled(true); });
    co_await SaveCrmCsv(CrmCsv(Response::StaticInfo(), {m_source.begin(), m_source.end()}, ExportedColumns()));
}

} // namespace korvane
