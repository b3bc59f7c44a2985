#include "controls/list/ListPage.h"

#include "controls/editor/RecordEditor.h"
#include "controls/editor/RecordRegistry.h"
#include "controls/list/ListOperations.h"
#include "controls/list/ListSettings.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/RecordSearch.h"
#include "core/Log.h"
#include "store/Generell.h"
#include "store/files/Help.h"
#include "ui/Buttons.h"
#include "ui/Message.h"
#include "ui/PageRegistry.h"
#include "ui/StateOverlay.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolButton>

namespace korvane {
namespace {

constexpr int FirstListWidth = 340;
constexpr int CardBorders = 2;

Task<TablePtr> InsertNewRecord(ListPageDefinition definition)
{
    const TablePtr record = definition.table->Create();
    for (const ColumnValue& initial : definition.newValues)
        record->SetField(initial.column.name, initial.value.value);
    if (definition.newInSelectedCompany)
        record->SetField("CompanyId", Generell::CompanyId);
    if (definition.prepareNew)
        definition.prepareNew(*record);
    if (definition.admitNew)
        co_await definition.admitNew(*record);
    co_await record->Insert();

    // The row exists from here on and must reach the list, so a refusal is left to the save queue.
    if (const auto& [column, prefix] = definition.idColumn; !column.isEmpty()) {
        record->SetField(column, QString(prefix + QString::number(record->Id)));
        co_await RecordSaver::Save(record);
    }
    co_return record;
}

bool IsOfOtherCompany(const Table& record)
{
    const int companyId = record.GetField("CompanyId").toInt();
    return Generell::CompanyId != 0 && companyId != 0 && companyId != Generell::CompanyId;
}

Task<> WhenSaved(Task<bool> saving)
{
    co_await saving;
    co_await RecordSaver::WhenIdle();
}

} // namespace

void ListPage::Register(ListPageDefinition definition, std::function<RecordEditor*()> createEditor)
{
    RecordRegistry::RegisterEditor(definition.table->Name(), std::move(createEditor));
    PageRegistry::Add(definition.pageName, [definition] { return new ListPage(definition); });
}

ListPage::ListPage(ListPageDefinition definition)
    : Page(RecordRegistry::PluralTitle(definition.table->Name())),
      m_definition(std::move(definition)),
      m_list(new ListView4Selection("listViewMain")),
      m_editor(RecordRegistry::CreateEditor(m_definition.table->Name())),
      m_splitter(ui::Split(ui::Card(m_list, 0), ui::Card(m_editor, 0), FirstListWidth))
{
    if (!m_editor)
        throw std::logic_error(m_definition.table->Name().toStdString() + " has no registered editor");
    SetKeptAlive(m_definition.keptAlive);
    SetContent(m_splitter);
    m_splitter->installEventFilter(this);
    m_list->SetCaption("Übersicht");
    m_list->SetButtonAddVisible(!m_definition.newValues.empty());
    if (!m_definition.helpTopic.isEmpty()) {
        Header()->AddAction(ui::OnClick(ui::IconButton("btnHelp", "help_outline", "Hilfe"), this,
                                        [this] { Detach(Help::LauchHelp(m_definition.helpTopic)); }));
    }
    ConnectParts();
    if (m_definition.extend)
        m_definition.extend(*this);
}

void ListPage::ConnectParts()
{
    connect(m_list, &ListView4Selection::DataRequested, this, &ListPage::ReadRecords);
    connect(m_list, &ListView4Selection::AddNewRecord, this, &ListPage::AddNewRecord);
    connect(m_list, &ListView4Selection::SelectionChanged, this, &ListPage::Select);
    connect(m_list, &ListView4Selection::SetColumnWidth, this, &ListPage::SetColumnWidth);
    connect(m_editor, &RecordEditor::RefreshCurrent, m_list->View(), &MarkupList::RefreshRows);
    connect(m_editor, &RecordEditor::RecordReread, m_list->View(), &MarkupList::RefreshRows);
    if (m_definition.searchesOnClient) {
        connect(m_list, &ListView4Selection::QuerySubmitted, this, [this](const QString& text, const QString& column) {
            ShowRecords(SearchRecords(m_original, text, column));
        });
    }
}

void ListPage::SetColumnWidth(int width)
{
    // Folded or opened by hand, the list stays as it is until the room changes again.
    if (!m_folding)
        m_foldedForRoom = false;
    const int card = width + CardBorders;
    m_splitter->widget(0)->layout()->activate();
    m_splitter->setSizes({card, std::max(1, m_splitter->width() - m_splitter->handleWidth() - card)});
}

bool ListPage::eventFilter(QObject* watched, QEvent* event)
{
    // Before the splitter shares out its new width, or the editor's new least width.
    if (watched == m_splitter && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        FitListToRoom();
    return Page::eventFilter(watched, event);
}

/// Where the room is too small for the open list and the editor's least width beside it, as beside a side pane at
/// 1366, the list folds to its strip rather than squeeze the editor, and opens again once the room is back. Only a
/// change of the room folds or opens it, so that the user's own choice holds until then.
void ListPage::FitListToRoom()
{
    if (m_splitter->widget(0)->isHidden() || m_splitter->width() <= 0)
        return;
    const int needed = ListView4Selection::SmallestWidth + CardBorders + m_splitter->handleWidth() +
                       m_splitter->widget(1)->minimumSizeHint().width();
    const bool cramped = m_splitter->width() < needed;
    if (std::exchange(m_cramped, cramped) == cramped)
        return;
    if (cramped == m_list->HamburgerButtonChecked() || (!cramped && !m_foldedForRoom))
        return;
    const QScopedValueRollback folding(m_folding, true);
    m_foldedForRoom = cramped;
    m_list->SetHamburgerButtonChecked(cramped);
}

void ListPage::OnNavigatedTo(int recordId)
{
    LogStep("OnNavigatedTo start");
    if (recordId != 0)
        DrillDown(recordId);
    else
        GoBackOneLevel();
    LogStep("OnNavigatedTo end");
    Load();
}

void ListPage::LogStep(const QString& step) const
{
    if (m_definition.logsVisits)
        Log::LogInfo(m_definition.pageName + " " + step);
}

Task<> ListPage::OnLeaving()
{
    return WhenSaved(m_editor->UpdateRecord());
}

Handler ListPage::Load()
{
    LogStep("Page_Loaded start");
    if (m_definition.loadsOnce && m_list->IsInitialized()) {
        LogStep("Page_Loaded end");
        co_return;
    }
    co_await m_visit.Begin();
    const BusyScope busy(m_list->State());
    const Task<int> position = ListSettings::GetListViewSetting(ListSettings::FormName(m_definition.pageName));
    co_await m_list->InitializeWithDataObject(m_definition.table, m_definition.listKey);
    if (m_definition.limitsRows)
        m_maxRecords = co_await lists::ReadMaxRecords();
    m_storedPosition = co_await position;
    m_list->SetCurrenFilterId(m_storedPosition);
    LogStep("Page_Loaded end");
}

/// One save at a time, or two quick choices would each insert a row.
Handler ListPage::StoreListSetting()
{
    if (std::exchange(m_storingSetting, true))
        co_return;
    const OnExit done(this, [this] { m_storingSetting = false; });
    while (m_storedPosition != m_list->CurrenFilterId()) {
        m_storedPosition = m_list->CurrenFilterId();
        co_await ListSettings::SaveListViewSetting(ListSettings::FormName(m_definition.pageName), m_storedPosition);
    }
}

Handler ListPage::ReadRecords(ListRequest request)
{
    co_await m_request.Begin();
    const BusyScope busy(m_list->State());
    StoreListSetting();
    co_await RecordSaver::WhenIdle();
    m_edited.removeIf([this](const auto& entry) {
        return entry.value() != m_editor->Record() && !RecordSaver::IsUnsaved(*entry.value());
    });

    const TableInfo& table = *m_definition.table;
    m_added.clear();
    lists::LimitedRows read = m_maxRecords > 0 ? co_await lists::SelectLimited(table, request.filter, m_maxRecords)
                                               : lists::LimitedRows{co_await Table::Select(table, request.filter)};
    m_list->SetLoadedPart(read.cutAt);
    m_original = WithAddedRecords(WithEditedRecords(std::move(read.rows)));
    // Narrowed by the search that the list shows: a page that searches its own rows takes the box as it stands now,
    // so that neither a filter applied nor a search submitted during the read leaves a text that narrows nothing.
    const ListRequest shown = m_definition.searchesOnClient ? m_list->Request() : request;
    ShowRecords(WithAddedRecords(SearchRecords(m_original, shown.searchText, shown.column)));
}

/// A row must stay the very object that the editor works on, or selecting it again would bring back older values.
Records<Table> ListPage::WithEditedRecords(Records<Table> records) const
{
    for (TablePtr& record : records)
        record = m_edited.value(record->Id, record);
    return records;
}

/// A row inserted while the request was under way may be missing from its answer, and must not vanish.
Records<Table> ListPage::WithAddedRecords(Records<Table> records) const
{
    for (const TablePtr& added : m_added) {
        if (std::ranges::find(records, added->Id, &Table::Id) == records.end())
            records.insert(records.begin(), added);
    }
    return records;
}

void ListPage::ShowRecords(Records<Table> records)
{
    m_list->SetCollection(std::move(records));
    if (m_editor->Record() && !m_list->View()->Current())
        m_list->View()->Select(m_editor->Record()->Id);
}

Handler ListPage::AddNewRecord()
{
    TablePtr record;
    QString objection;
    try {
        record = co_await InsertNewRecord(m_definition);
    } catch (const EditRejected& rejection) {
        objection = MessageOf(rejection);
    }
    if (!record) {
        co_await ui::Tell(objection, RecordRegistry::Title(m_definition.table->Name()));
        co_return;
    }
    m_added.push_back(record);
    const auto inFront = [&](Records<Table> records) {
        // A load that overlapped the insert has the row already.
        std::erase_if(records, [&](const TablePtr& other) { return other->Id == record->Id; });
        records.insert(records.begin(), record);
        return records;
    };
    m_original = inFront(m_original);
    m_list->SetCollection(inFront(m_list->Items()));
    m_list->View()->scrollToTop();
}

void ListPage::Bind(const TablePtr& record)
{
    if (!record)
        return m_editor->ClearView();
    m_edited.insert(record->Id, record);
    m_editor->SetDataContext(record);
}

Handler ListPage::Select(int id)
{
    // A drill-down shows a record that the hidden list did not choose: the list losing its own choice leaves it.
    if (id < 0 && m_splitter->widget(0)->isHidden())
        co_return;
    co_await m_binding.Begin();
    const TablePtr record = m_list->View()->Find(id);
    if (record && m_definition.rereadsSelection) {
        m_edited.insert(id, record);
        co_await RecordSaver::ReGet(record);
        m_list->View()->RefreshRows();
    }
    Bind(record ? m_list->View()->Find(id) : nullptr);
}

Handler ListPage::DrillDown(int id)
{
    co_await m_binding.Begin();
    if (m_editor->Record())
        m_stacked.push_back(m_editor->Record());
    Bind(nullptr);
    ShowList(false);

    co_await RecordSaver::WhenIdle();
    TablePtr record = co_await RecordRegistry::Read(m_definition.table->Name(), id);
    if (!record || IsOfOtherCompany(*record)) {
        GoBackOneLevel();
        Detach(ui::Tell(record ? "Der Datensatz gehört zu einem anderen Mandanten."
                               : "Der Datensatz ist nicht mehr vorhanden.",
                        RecordRegistry::Title(m_definition.table->Name())));
        co_return;
    }
    Bind(SharedWithList(record));
}

/// The object that the list or an earlier level has for this row, brought up to date, so that they show its edits.
TablePtr ListPage::SharedWithList(const TablePtr& fresh) const
{
    const auto listed = std::ranges::find(m_original, fresh->Id, &Table::Id);
    const TablePtr known = m_edited.value(fresh->Id, listed == m_original.end() ? fresh : *listed);
    if (known != fresh && !RecordSaver::IsUnsaved(*known))
        known->Assign(*fresh);
    return known;
}

/// The drilled record stays shown when nothing was bound before it; the list comes back, as from the menu.
void ListPage::GoBackOneLevel()
{
    if (m_splitter->widget(0)->isHidden()) {
        m_binding.Cancel();
        if (!m_stacked.empty()) {
            Bind(m_stacked.back());
            m_stacked.pop_back();
        }
        ShowList(m_stacked.empty());
        // The list comes back as it was, folded for the room or not.
        const QScopedValueRollback folding(m_folding, true);
        if (m_stacked.empty())
            SetColumnWidth(m_list->HamburgerButtonChecked() ? ListView4Selection::CompactWidth
                                                            : ListView4Selection::NormalWidth);
    } else if (m_editor->Record()) {
        m_editor->ReloadPanels();
    }
}

void ListPage::ShowList(bool shown)
{
    m_splitter->widget(0)->setVisible(shown);
    if (shown)
        m_list->View()->Select(m_editor->Record() ? m_editor->Record()->Id : -1);
}

} // namespace korvane
