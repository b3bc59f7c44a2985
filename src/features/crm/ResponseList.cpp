/*
 * Shows the responses of one owner record, filtered by state and sorted by due date, and changes,
 * edits or exports them. Load fills m_source with all of the owner's responses, and RefreshList
 * derives the visible rows from it, so a changed filter needs no new request. The filter lives in
 * the local settings, which the response panels share; ReadFilter copies it into m_shown, and
 * IsShown decides by that. Whatever changes m_source or m_shown has to be followed by RefreshList.
 */
#include "features/crm/ResponseList.h"

#include "controls/editor/RecordRegistry.h"
#include "core/Format.h"
#include "core/LocalSettings.h"
#include "features/crm/CrmCsv.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "ui/Buttons.h"
#include "ui/Flyout.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"
#include "ui/ProgressDialog.h"
#include "ui/StateOverlay.h"

#include <QCheckBox>
#include <QLabel>

namespace korvane {

namespace {

using Response = KorvaneCampaignReponse;

ValueTable<KorvaneCampaignReponsePtr>::Columns Columns()
{
    // Takes the field as a member pointer, so that both date columns share one text function; a
    // date that is not set shows as empty text.
    const auto date = [](LocalTime Response::* member) {
        return [member](const KorvaneCampaignReponsePtr& row) {
            return ((*row).*member).IsSet() ? FormatDate((*row).*member) : QString();
        };
    };
    // Sorts by the time itself, as minutes counted from a default LocalTime, because the formatted
    // text need not sort by date.
    const auto dateKey = [](LocalTime Response::* member) {
        return
            [member](const KorvaneCampaignReponsePtr& row) { return QVariant(LocalTime().MinutesTo((*row).*member)); };
    };
    return {
        {.title = "Beschreibung", .text = [](const auto& row) { return row->Description; }},
        // Waves give persons "NEW", which means the same as "neu".
        {.title = "Status",
         .text = [](const auto& row) { return row->State == u"NEW" ? ResponseList::New : row->State; },
         .width = 120},
        {.title = "Termin", .text = date(&Response::DueDate), .width = 100, .sortKey = dateKey(&Response::DueDate)},
        {.title = "Wiedervorlage",
         .text = date(&Response::FollowUp),
         .width = 110,
         .sortKey = dateKey(&Response::FollowUp)},
    };
}

/// The filter boxes in the order of their stored settings, and the states that each shows.
struct StateFilter
{
    const char* name;
    const char* text;
    const char* key;
};

// The position matters: entry 0 fills m_shown[0], which IsShown ties to the new state, and so on.
// A changed order here needs the same change in IsShown, and m_shown must have a place for each
// entry, as the loops run over this table.
constexpr StateFilter Filters[] = {{"chkNew", "neu", "response_list_filter_new"},
                                   {"chkPendig", "in Bearbeitung", "response_list_filter_pending"},
                                   {"chkSuccess", "Erfolg", "response_list_filter_success"},
                                   {"chkClosed", "geschlossen", "response_list_filter_closed"}};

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
      m_export(ui::Button("buttonExport", "Exportieren", "file_download")),
      m_filter(ui::Button("btnFilter", "Status", "filter_list"))
{
    setObjectName("responseList");
    m_header->setObjectName("textblockHeader");
    m_list->SetKey([](const KorvaneCampaignReponsePtr& row) { return row->Id; });
    // Lets SetState work on several responses in one go.
    m_list->SetMultiSelection(true);
    m_list->SetEmptyText("forum", "Keine Reaktionen", "Die Reaktionen entstehen mit den Wellen der Kampagne.");
    m_list->setToolTip("Doppelklick öffnet die Reaktion, die rechte Maustaste ändert den Status der gewählten.");

    m_filter->setToolTip("Welche Status die Liste zeigt");
    QToolButton* refresh = ui::IconButton("btnRefresh", "refresh", "Neu filtern und sortieren");
    // Needs m_filter to exist already, since it also writes the button's text.
    ReadFilter();
    ui::Column{ui::Row{m_header, ui::Stretch(), ui::OnClick(m_filter, this, &ResponseList::ShowFilter),
                       ui::OnClick(refresh, this, &ResponseList::RefreshList),
                       ui::OnClick(m_export, this, &ResponseList::Export)},
               ui::Grow(m_list)}
        .Margins(theme::Padding)
        .AttachTo(this);
    connect(m_list, &ValueTableBase::MenuRequested, this, &ResponseList::OfferStates);
    connect(m_list, &ValueTableBase::RowActivated, this, &ResponseList::EditSelected);
}

Handler ResponseList::Load(TablePtr record)
{
    // Another response panel may have changed the filter since.
    ReadFilter();
    const BusyScope busy(m_list->State());
    // Kept unfiltered, as the export and later filter changes work on the complete set.
    m_source = co_await Table::Select<Response>(Where(m_ownerColumn, record->Id));
    RefreshList();
}

void ResponseList::Clear()
{
    m_source.clear();
    // With the source empty this clears the rows and sets the heading back to 0.
    RefreshList();
}

void ResponseList::ReadFilter()
{
    // A filter that was never stored counts as switched on, so a first start shows all four
    // states.
    for (std::size_t index = 0; index < std::size(Filters); ++index)
        m_shown[index] = LocalSettings::Get(Filters[index].key, true).toBool();
    // With one of the four boxes off the button reads "Status: 3 von 4"; with none off it reads
    // "Status: alle".
    const auto shown = std::ranges::count(m_shown, true);
    m_filter->setText(shown == std::ssize(m_shown) ? QString("Status: alle")
                                                   : QString("Status: %1 von %2").arg(shown).arg(m_shown.size()));
}

/// The boxes take effect when the flyout closes, all at once.
void ResponseList::ShowFilter()
{
    ui::Column boxes{ui::Caption("Zeigen")};
    std::vector<QCheckBox*> checks;
    for (std::size_t index = 0; index < std::size(Filters); ++index) {
        checks.push_back(ui::CheckBox(Filters[index].name, Filters[index].text));
        checks.back()->setChecked(m_shown[index]);
        boxes.Add(checks.back());
    }
    auto* flyout = new Flyout(boxes);
    // Runs after ShowFilter has returned, hence the copied list of boxes. The settings are written
    // first because ReadFilter takes m_shown and the button text from them, and RefreshList then
    // filters by the new m_shown.
    connect(flyout, &Layer::Closed, this, [this, checks] {
        for (std::size_t index = 0; index < std::size(Filters); ++index)
            LocalSettings::Set(Filters[index].key, checks[index]->isChecked());
        ReadFilter();
        RefreshList();
    });
    flyout->ShowAt(m_filter);
}

bool ResponseList::IsShown(const QString& state) const
{
    // Both spellings of the new state hang on the first box. A response with a state other than
    // these five strings stays hidden even when all boxes are on, and the heading does not count
    // it.
    return (m_shown[0] && (state == New || state == u"NEW")) || (m_shown[1] && state == Pending) ||
           (m_shown[2] && state == Success) || (m_shown[3] && state == Closed);
}

void ResponseList::RefreshList()
{
    std::vector<KorvaneCampaignReponsePtr> shown;
    std::ranges::copy_if(m_source, std::back_inserter(shown),
                         [this](const KorvaneCampaignReponsePtr& response) { return IsShown(response->State); });
    // Latest due date first; the stable sort leaves responses due at the same time in the order in
    // which they were read.
    std::ranges::stable_sort(shown, std::ranges::greater(), [](const auto& response) { return response->DueDate; });
    m_header->setText(QString("Reaktionen (%1)").arg(shown.size()));
    // One box switched off is enough to count as filtered, even if it hides no row.
    m_list->SetFiltered(std::ranges::find(m_shown, false) != m_shown.end());
    m_list->SetRows(std::move(shown));
}

void ResponseList::OfferStates(const QPoint& position)
{
    if (m_list->Selected().empty())
        return;
    MenuEntries entries;
    // The menu text is also the value that gets stored, so choosing "neu" for a response that
    // holds "NEW" replaces the spelling.
    for (const QString& state : {New, Pending, Success, Closed})
        entries.push_back({.text = state, .action = [this, state] { SetState(state); }});
    entries.push_back({});
    entries.push_back({.text = "Abbruch"});
    ui::ShowMenu(m_list, position, entries);
}

/// One save after the other, under a dialog that says how far it is and blocks a second run.
Handler ResponseList::SetState(QString state)
{
    // A copy, so a selection that changes while the saves are awaited does not alter the run.
    const auto selected = m_list->Selected();
    Progress progress("Status ändern", QString("„%1“ wird gesetzt …").arg(state));
    int done = 0;
    for (const KorvaneCampaignReponsePtr& response : selected) {
        // Reports the responses finished before this one: with three selected the dialog gets 0, 1
        // and 2 of 3.
        progress.Set(done++, int(selected.size()));
        co_await response->SaveValues({{&Response::State, state}});
    }
    // Filters again, so responses whose new state is switched off leave the list, unlike after
    // EditSelected.
    RefreshList();
}

Handler ResponseList::EditSelected()
{
    const auto response = m_list->Current();
    if (!response)
        co_return;
    co_await RecordRegistry::OpenInSidePanel(this, *response);
    // The row shows what was edited and stays where it is, even where the filter would hide it now: the refresh
    // button filters and sorts again.
    m_list->Refresh();
}

Handler ResponseList::Export()
{
    // Blocks a second export while this one is awaited; the guard enables the button again however
    // the coroutine ends.
    m_export->setEnabled(false);
    const OnExit enable(m_export, [this] { m_export->setEnabled(true); });
    // Writes m_source, so responses hidden by the filter are exported too.
    co_await SaveCrmCsv(CrmCsv(Response::StaticInfo(), {m_source.begin(), m_source.end()}, ExportedColumns()));
}

} // namespace korvane
