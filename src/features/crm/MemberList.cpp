/*
 * Shows the members of a campaign and adds or removes them through a link table named by the
 * definition. Load turns links into member ids and those into records, kept in m_all; Show filters
 * m_all into the visible list without another request. Add and Remove write link records one by
 * one and then call Reload, so the list reflects what was stored.
 */
#include "features/crm/MemberList.h"

#include "store/tables/crm/KorvaneCampaignWave.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/ProgressDialog.h"
#include "ui/StateOverlay.h"

#include <QLabel>
#include <QLineEdit>

namespace korvane {

// The list and the heading read m_definition, not the parameter, which has been moved from;
// m_definition must therefore stay declared before them.
MemberList::MemberList(MemberDefinition definition)
    : m_definition(std::move(definition)),
      m_list(new ValueTable<TablePtr>("listview", m_definition.columns)),
      m_header(ui::Heading(m_definition.heading + " (0)"))
{
    setObjectName(m_definition.name);
    m_header->setObjectName("textblockHeader");
    m_list->SetKey([](const TablePtr& row) { return row->Id; });
    m_list->SetMultiSelection(true);
    m_list->SetEmptyText("group_off", "Keine Teilnehmer");
    // The heading stands over the tools, so that a campaign's editor fits beside the open list and the chat.
    ui::Row tools{ui::Stretch()};
    if (m_definition.searchable) {
        m_search = ui::SearchField("autoSuggestBox", "Name suchen");
        m_search->setMaximumWidth(240);
        // The filter is applied on Enter, not while typing.
        connect(m_search, &QLineEdit::returnPressed, this, &MemberList::Show);
        tools.Add(m_search);
    }
    tools.Add(ui::OnClick(ui::Button("buttonAdd", "Hinzufügen", "person_add"), this, &MemberList::Add));
    tools.Add(ui::OnClick(ui::Button("buttonRemove", "Entfernen", "person_remove"), this, &MemberList::Remove));
    ui::Column{m_header, tools, ui::Grow(m_list)}.Margins(theme::Padding).AttachTo(this);
}

// Several links to one member count once, in the order of the first: 7, 4, 7 gives 7, 4.
Task<std::vector<int>> MemberList::MemberIds(const TableInfo& links, QString memberColumn, int campaignId)
{
    std::vector<int> ids;
    for (const TablePtr& link : co_await Table::Select(links, Where("CampaignId", campaignId))) {
        const int id = link->GetField(memberColumn).toInt();
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    co_return ids;
}

Handler MemberList::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    const std::vector<int> ids = co_await MemberIds(*m_definition.links, m_definition.memberColumn, record->Id);
    // One request for all members; a member that is gone is left out.
    const Records<Table> members = co_await Table::GetByIds(*m_definition.members, ids);
    // The lookup by id lets the loop below restore the order of the links, whatever order the
    // records arrive in.
    QHash<int, TablePtr> byId;
    for (const TablePtr& member : members)
        byId.insert(member->Id, member);
    m_all.clear();
    for (const int id : ids) {
        if (const TablePtr member = byId.value(id))
            m_all.push_back(member);
    }
    Show();
}

void MemberList::Clear()
{
    m_all.clear();
    Show();
}

void MemberList::Show()
{
    // Counts all members, not the matches: with 12 members and 3 hits the heading still says 12.
    m_header->setText(QString("%1 (%2)").arg(m_definition.heading).arg(m_all.size()));
    const QString search = m_search ? m_search->text().trimmed() : QString();
    Records<Table> shown;
    std::ranges::copy_if(m_all, std::back_inserter(shown), [&](const TablePtr& member) {
        return search.isEmpty() || member->FieldText("Name").contains(search, Qt::CaseInsensitive);
    });
    m_list->SetSearched(search);
    m_list->SetRows(std::move(shown));
}

Handler MemberList::Add()
{
    const TablePtr campaign = Record();
    if (!campaign)
        co_return;
    const std::vector<int> picked = co_await m_definition.pick();
    std::vector<int> added;
    // Drops existing members and repeated picks: with members 4 and 7, the picks 7, 9, 9 leave 9.
    for (const int id : picked) {
        const bool isMember = std::ranges::any_of(m_all, [id](const TablePtr& member) { return member->Id == id; });
        if (!isMember && std::ranges::find(added, id) == added.end())
            added.push_back(id);
    }
    // A record that was deleted meanwhile becomes no member.
    if (!added.empty()) {
        std::vector<int> found;
        for (const TablePtr& member : co_await Table::GetByIds(*m_definition.members, added))
            found.push_back(member->Id);
        std::erase_if(added, [&found](int id) { return std::ranges::find(found, id) == found.end(); });
    }
    // Tested after both filters, since either can leave nothing to add.
    if (added.empty())
        co_return;
    {
        // The block ends the progress before Reload starts.
        Progress progress("Teilnehmer hinzufügen");
        for (size_t done = 0; done < added.size(); ++done) {
            progress.Set(int(done), int(added.size()));
            const TablePtr link = m_definition.links->Create();
            link->SetField("CampaignId", campaign->Id);
            link->SetField(m_definition.memberColumn, added[done]);
            co_await link->Insert();
        }
    }
    co_await Reload();
}

Handler MemberList::Remove()
{
    const TablePtr campaign = Record();
    const Records<Table> selected = m_list->Selected();
    if (!campaign || selected.empty())
        co_return;
    // The waves are counted just for definitions with keptOnceWaves; others skip the request.
    if (m_definition.keptOnceWaves &&
        co_await Table::Count<KorvaneCampaignWave>(Where(&KorvaneCampaignWave::CampaignId, campaign->Id)) != 0) {
        co_await ui::Tell("Löschen ist nicht erlaubt, da schon Wellen existieren!", m_definition.heading);
        co_return;
    }
    std::vector<int> ids;
    for (const TablePtr& member : selected)
        ids.push_back(member->Id);
    // Selects by member, not by link, so a member that is linked twice but listed once loses both
    // links.
    const Records<Table> links = co_await Table::Select(
        *m_definition.links, Where("CampaignId", campaign->Id).AndIn(m_definition.memberColumn, InList(ids)));
    std::exception_ptr refusal;
    try {
        Progress progress("Teilnehmer entfernen");
        for (size_t done = 0; done < links.size(); ++done) {
            progress.Set(int(done), int(links.size()));
            co_await links[done]->Remove();
        }
    } catch (const WriteError&) {
        // Kept for later because co_await is not allowed inside a catch block, and the list has to
        // be reloaded before the error goes on to the caller.
        refusal = std::current_exception();
    }
    // What was refused stays listed, and what went before it does not.
    co_await Reload();
    if (refusal)
        std::rethrow_exception(refusal);
}

} // namespace korvane
