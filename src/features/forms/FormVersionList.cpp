/*
 * Lists the revisions of one form and lets the user start a new one or delete the selected one.
 * Load fills the table from the store, and both buttons then work on the rows held there, without
 * reading them again. A write is awaited first and reaches the list afterwards, if MayShowWrite
 * allows it.
 */
#include "features/forms/FormVersionList.h"

#include "core/Format.h"
#include "store/Generell.h"
#include "store/tables/forms/KorvaneFormRevision.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

using Revision = KorvaneFormRevision;

// Both words are stored in State and shown unchanged in the "Status" column. AddRevision
// recognises closed rows by this exact text, so with another spelling it would write them all
// again.
constexpr auto Open = "neu";
constexpr auto Closed = "geschlossen";

} // namespace

// The version column sorts by the number itself; compared as text, "10" would come before "9".
FormVersionList::FormVersionList()
    : m_list(new ValueTable<KorvaneFormRevisionPtr>(
          "listview", {{.title = "Version",
                        .text = [](const auto& revision) { return QString::number(revision->Revision); },
                        .width = 72,
                        .alignment = Qt::AlignRight,
                        .sortKey = [](const auto& revision) { return QVariant(revision->Revision); }},
                       {.title = "Status", .text = [](const auto& revision) { return revision->State; }, .width = 110},
                       {.title = "Autor", .text = [](const auto& revision) { return revision->Author; }, .width = 140},
                       {.title = "Angelegt",
                        .text = [](const auto& revision) { return FormatDateTime(revision->Created); },
                        .width = 130},
                       {.title = "Beschreibung", .text = [](const auto& revision) { return revision->Description; }}})),
      m_remove(ui::OnClick(ui::Button("buttonRemove", "Entfernen", "delete"), this, &FormVersionList::RemoveSelected))
{
    m_list->SetKey([](const auto& revision) { return revision->Id; });
    m_list->SetEmptyText("history", "Keine Versionen", "Mit „Neue Version“ beginnen Sie die erste.");
    QWidget* add = ui::OnClick(ui::Button("buttonAdd", "Neue Version", "add"), this, &FormVersionList::AddRevision);
    ui::Column{ui::Row{add, m_remove, ui::Stretch()}, ui::Grow(m_list)}.AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this,
            [this] { m_remove->setEnabled(m_list->Current().has_value()); });
    // Nothing is selected yet, and the handler above runs only on a change, so the first state is
    // set by hand.
    m_remove->setEnabled(false);
}

int FormVersionList::GetNewRevision(const Records<KorvaneFormRevision>& revisions)
{
    // Starting at 0 gives an empty list revision 1. Gaps are not filled: 1, 2 and 4 lead to 5.
    int highest = 0;
    for (const auto& revision : revisions)
        highest = std::max(highest, revision->Revision);
    return highest + 1;
}

Handler FormVersionList::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    m_list->SetRows(co_await Table::Select<Revision>(Where(&Revision::FormId, record->Id)));
}

void FormVersionList::Clear()
{
    m_list->SetRows({});
}

Handler FormVersionList::AddRevision()
{
    const TablePtr form = Record();
    if (!form)
        co_return;
    // Taken before the first wait, since the user can move to another form while the writes run.
    // MayShowWrite gets this count and the form after the insert.
    const unsigned loads = LoadsBegun();
    const auto revisions = m_list->Rows();
    for (const KorvaneFormRevisionPtr& earlier : revisions) {
        // Rows that are already closed cost no request; any other state, not just "neu", is
        // closed.
        if (earlier->State != Closed)
            co_await earlier->SaveValues({{&Revision::State, Closed}});
    }
    const auto revision = std::make_shared<Revision>();
    revision->FormId = form->Id;
    revision->Revision = GetNewRevision(revisions);
    revision->Author = revision->CreatedBy = Generell::UserName;
    revision->State = Open;
    revision->Created = LocalTime::Now();
    co_await revision->Insert();
    if (!MayShowWrite(form, loads))
        co_return;
    // Read again instead of reusing the copy from above, which dates from before the waits.
    auto rows = m_list->Rows();
    rows.push_back(revision);
    m_list->SetRows(std::move(rows));
}

Handler FormVersionList::RemoveSelected()
{
    const std::optional<KorvaneFormRevisionPtr> revision = m_list->Current();
    if (!revision)
        co_return;
    if (!co_await ui::Ask(QString("Version %1 entfernen?").arg((*revision)->Revision), "Version entfernen"))
        co_return;
    const TablePtr form = Record();
    const unsigned loads = LoadsBegun();
    co_await (*revision)->Remove();
    if (!MayShowWrite(form, loads))
        co_return;
    auto rows = m_list->Rows();
    // Compares pointers, so it takes out this very object and does nothing if the list holds
    // others by now.
    std::erase(rows, *revision);
    m_list->SetRows(std::move(rows));
}

} // namespace korvane
