/*
 * Joins a caption row, a filter bar, the record view and a footer into one list that can be folded
 * to a narrow strip. A chosen filter, changed conditions or a refresh end in RequestData, which
 * hands the request to a connected host or else reads the table here; the rows come back through
 * SetCollection in both cases. Visibility is derived from a few flags in ShowParts, so a changed
 * flag takes effect only once that has run. InitializeWithDataObject has to supply the table
 * before the list can load or apply templates.
 */
#include "controls/list/ListView4Selection.h"

#include "controls/list/ListFilterBar.h"
#include "controls/list/ListOperations.h"
#include "controls/list/ListTemplates.h"
#include "controls/list/RecordSearch.h"
#include "core/Format.h"
#include "store/Generell.h"
#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/EmptyState.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

#include <QtWidgets>

namespace korvane {
namespace {

constexpr int CaptionHeight = 48;

} // namespace

ListView4Selection::ListView4Selection(const QString& name)
{
    setObjectName(name);
    m_captionRow = BuildCaptionRow();
    m_filterBar = new ListFilterBar;
    m_view = new RecordListView("listView");
    m_view->setFrameShape(QFrame::NoFrame);
    m_footer = BuildFooter();
    ui::Column{m_captionRow, m_filterBar, ui::Divider(), ui::Grow(m_view), m_footer}.Spacing(0).AttachTo(this);
    ConnectParts();
    ShowParts();
}

QWidget* ListView4Selection::BuildCaptionRow()
{
    m_toggle = ui::IconButton("TogglePaneButton", "menu_open", "Liste ein- oder ausklappen");
    m_toggle->setCheckable(true);
    m_header = ui::Named("Header", new ElidedLabel);
    m_header->setFont(theme::HeadingFont());
    m_add = ui::PrimaryButton("btnAdd", "Neu", "add");
    QWidget* row = ui::Row{m_toggle, ui::Grow(m_header), m_add}.Margins(7, 0, 8, 0).Spacing(6).ToWidget();
    row->setFixedHeight(CaptionHeight);
    return row;
}

QWidget* ListView4Selection::BuildFooter()
{
    m_counter = ui::Named("textBlockRecordCount", ui::Caption());
    m_import = ui::IconButton("ImportButton", "cloud_download", "Daten importieren");
    m_refresh = ui::IconButton("RefreshButton", "refresh", "Aktualisieren");
    return ui::Column{ui::Divider(),
                      ui::Row{m_counter, ui::Stretch(), m_import, m_refresh}.Margins(12, 2, 8, 2).Spacing(2)}
        .Spacing(0)
        .ToWidget();
}

void ListView4Selection::ConnectParts()
{
    // Bound to toggled rather than clicked, so that folding from code through
    // SetHamburgerButtonChecked takes the same path as the user's click.
    connect(m_toggle, &QAbstractButton::toggled, this, &ListView4Selection::SwitchMode);
    connect(m_add, &QAbstractButton::clicked, this, &ListView4Selection::AddNewRecord);
    ui::OnClick(m_import, this, &ListView4Selection::Import);
    ui::OnClick(m_refresh, this, &ListView4Selection::Refresh);

    connect(m_filterBar, &ListFilterBar::FilterChosen, this, [this] { FillList(); });
    // The conditions belong to a filter that is already loaded, so the request goes out directly.
    // Cancelling first keeps a FillList that is still waiting from sending a request of its own
    // afterwards.
    connect(m_filterBar, &ListFilterBar::ConditionsChanged, this, [this] {
        m_load.Cancel();
        RequestData();
    });
    connect(m_filterBar, &ListFilterBar::SearchSubmitted, this, &ListView4Selection::SubmitSearch);

    connect(m_view, &RecordListView::CurrentChanged, this, [this] {
        emit SelectionChanging();
        // The view may have no current record; -1 then tells the host that nothing is selected.
        const TablePtr current = m_view->Current();
        emit SelectionChanged(current ? current->Id : -1);
    });
    connect(m_view, &RecordListView::RowActivated, this, [this] { emit ItemDoubleTapped(m_view->Current()->Id); });
    connect(m_view, &RecordListView::RightTapped, this, &ListView4Selection::OnRightTap);
    connect(m_view, &RecordListView::DragRequested, this, &ListView4Selection::DragOrders);
}

// Derives the parts' state from the flags and can be run at any time. Folding hides parts without
// touching their flags, so unfolding brings back just those that were wanted.
void ListView4Selection::ShowParts()
{
    m_header->setVisible(!m_compact);
    m_add->setVisible(m_addVisible && !m_compact);
    m_filterBar->setVisible(m_filterVisible && !m_compact);
    m_footer->setVisible(!m_compact);
    m_import->setVisible(!m_importJobs.isEmpty());
    m_refresh->setVisible(m_refreshVisible);
    m_toggle->setIcon(ui::Icon(m_compact ? "menu" : "menu_open"));
    m_view->setVerticalScrollBarPolicy(m_compact ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // A view counts both its scroll bars in its least width, though the strip shows neither.
    m_view->setMinimumWidth(m_compact ? 1 : 0);
    // Folded, the least and greatest widths are equal, so a splitter cannot drag the strip wider.
    // Open, only the lower bound holds.
    setMinimumWidth(m_compact ? CompactWidth : SmallestWidth);
    setMaximumWidth(m_compact ? CompactWidth : QWIDGETSIZE_MAX);
}

Handler ListView4Selection::InitializeWithDataObject(const TableInfo* table, QString controlName)
{
    co_await m_initialization.Begin();
    const BusyScope busy(State());
    m_controlName = controlName;
    // Only a change of table resets the templates to the defaults, which also drops the wide
    // template remembered for the previous table. Initialising again with the same table keeps
    // what is shown.
    if (std::exchange(m_table, table) != table) {
        const DefaultTemplates defaults = DefaultTemplates::ForList(*table);
        m_view->SetTemplates(defaults);
        m_wideItem = Markup(defaults.item);
    }
    m_header->setToolTip(Generell::UserIsAdministrator ? controlName : QString());

    // Templates and filters are started before the import jobs are awaited, so the three reads
    // overlap. The list counts as initialised only after all of them have finished.
    const Handler templates = ApplyTemplates();
    const Handler filters = m_filterBar->Initialize(table);
    m_importJobs = co_await lists::ReadImportJobs(table->Name());
    co_await filters;
    co_await templates;
    ShowParts();
    m_initialized = true;
}

// Shows a template that is at hand first and replaces it once the stored one has arrived. Each run
// begins m_templateLoad anew, because m_compact is read again after the wait: a run started for
// the other mode must not go on and set its template in this one.
Handler ListView4Selection::ApplyTemplates()
{
    co_await m_templateLoad.Begin();
    const DefaultTemplates defaults = DefaultTemplates::ForList(*m_table);
    // The strip has room for the small template only, so the tooltip carries the full default row
    // there.
    m_view->SetToolTipTemplate(m_compact ? Markup(defaults.item) : Markup());
    if (m_compact)
        m_view->SetHeaderTemplate({});

    const QString area = m_compact ? ListTemplates::SmallItem : ListTemplates::Item;
    const QString content = m_compact ? DefaultTemplates::SmallItem() : defaults.item;
    // Until the stored row has come: the wide rows cut to the narrow strip would show a stray column.
    if (m_compact)
        m_view->SetItemTemplate(Markup(content));
    else if (m_wideItem)
        m_view->SetItemTemplate(*m_wideItem);
    if (const auto item = co_await ListTemplates::GetCustomTemplate(m_controlName, area, content)) {
        m_view->SetItemTemplate(*item);
        // Remembered so that unfolding shows the stored wide rows at once, without waiting for the
        // next read.
        if (!m_compact)
            m_wideItem = *item;
    }
    if (m_compact)
        co_return;
    if (const auto header =
            co_await ListTemplates::GetCustomTemplate(m_controlName, ListTemplates::Header, defaults.header))
        m_view->SetHeaderTemplate(*header);
}

Handler ListView4Selection::SwitchMode(bool compact)
{
    // A host connected to HamburgerButtonPressed takes over the folding: the list keeps its wide
    // layout and asks for no new width. Unfolding is not handed over.
    if (compact && IsSubscribed(&ListView4Selection::HamburgerButtonPressed)) {
        emit HamburgerButtonPressed(true);
        co_return;
    }
    m_compact = compact;
    // Has to precede SetColumnWidth: the width limits of the old mode would otherwise still bind
    // when the host sets the new width.
    ShowParts();
    emit SetColumnWidth(compact ? CompactWidth : NormalWidth);
    // The defaults are derived from the table, so before initialisation only the layout changes.
    if (m_table)
        co_await ApplyTemplates();
}

int ListView4Selection::CurrenFilterId() const
{
    return m_filterBar->Position();
}

void ListView4Selection::SetCurrenFilterId(int position)
{
    // A remembered position may no longer exist: with 5 choices, a stored 7 or -1 becomes 0, the
    // first.
    m_filterBar->SetPosition(position >= 0 && position < m_filterBar->PositionCount() ? position : 0);
}

void ListView4Selection::SetFilterId(int filterId)
{
    SetFilterIndex(m_filterBar->PositionOf(filterId));
}

void ListView4Selection::SetFilterIndex(int position)
{
    // Unlike SetCurrenFilterId, a position out of range leaves the present choice as it is.
    if (position >= 0 && position < m_filterBar->PositionCount())
        m_filterBar->SetPosition(position);
}

Handler ListView4Selection::FillList()
{
    // A newer FillList replaces one still waiting for its filter, so that quick changes of the
    // choice end in the request for the last one.
    co_await m_load.Begin();
    if (!m_table)
        co_return;
    const BusyScope busy(State());
    co_await m_filterBar->LoadChosenFilter();
    // Announced before the rows are requested; 0 means that no filter depends on this one.
    if (const int followUp = m_filterBar->Filter().DependingFilterId)
        emit CanSetDependingFilter(followUp);
    RequestData();
}

void ListView4Selection::FillList(FilterObject filter)
{
    m_filterBar->SetAdHocFilter(std::move(filter));
}

Handler ListView4Selection::Refresh()
{
    // Further clicks are ignored while a refresh is under way. The flag is released on leaving the
    // handler, by whichever way.
    if (std::exchange(m_refreshing, true))
        co_return;
    const OnExit done(this, [this] { m_refreshing = false; });
    // The host has to let go of the record before the rows are read: ListPage, for one, selects
    // its editor's record again when new rows arrive without a current one.
    DropSelection();
    co_await FillList();
}

void ListView4Selection::DropSelection()
{
    m_view->Select(-1);
    emit SelectionChanged(-1);
}

ListRequest ListView4Selection::Request() const
{
    return m_filterBar->Request();
}

// A connected host does the reading and answers through SetCollection. Without one the list reads
// by itself, provided it has a table.
void ListView4Selection::RequestData()
{
    if (IsSubscribed(&ListView4Selection::DataRequested))
        emit DataRequested(Request());
    else if (m_table)
        InternalDataRequested(Request());
}

Handler ListView4Selection::InternalDataRequested(ListRequest request)
{
    // Shares m_load with FillList, so a later choice of filter also supersedes a read under way
    // here. The FillList that led here has nothing left to do by then.
    co_await m_load.Begin();
    const BusyScope busy(State());
    SetCollection(SearchRecords(co_await Table::Select(*m_table, request.filter), request.searchText, request.column));
}

void ListView4Selection::SubmitSearch()
{
    const ListRequest request = Request();
    // A connected host gets the text and can narrow rows it already has; otherwise the filter is
    // loaded and the rows are read again. An empty text goes out without a column, as there is
    // nothing to look for in it.
    if (IsSubscribed(&ListView4Selection::QuerySubmitted))
        emit QuerySubmitted(request.searchText, request.searchText.isEmpty() ? QString() : request.column);
    else
        FillList();
}

// The request is taken as it stands when the rows arrive, and decides both the text for an empty
// list and the scrolling. SetLoadedPart has to be called before this, since the hint for an empty
// result is composed here.
void ListView4Selection::SetCollection(Records<Table> records)
{
    const ListRequest request = Request();
    if (m_compact)
        State()->SetEmptyText({}, {});
    else if (!request.searchText.isEmpty() || !request.filter.FilterItems.empty())
        State()->SetEmptyText(NothingFound::Icon, NothingFound::Text,
                              NothingFound::Hint(request.searchText, m_loadedPart));
    else
        State()->SetEmptyText("inbox", "Keine Datensätze");
    // Another filter or search shows other rows: they start at the top, or at the chosen record where it is among
    // them; one that is not is no longer the chosen one, also for the detail beside the list.
    const bool otherRows = !m_shown || m_shown->filter.Id != request.filter.Id ||
                           m_shown->filter.FilterItems != request.filter.FilterItems ||
                           m_shown->searchText != request.searchText || m_shown->column != request.column;
    // Replaced only after the comparison above. Reading the same filter and search again counts as
    // the same rows and leaves the scroll position alone; adding the search "abc" to that filter
    // counts as other rows.
    m_shown = request;
    // Noted before the rows are replaced, since afterwards a lost selection looks the same as one
    // that never existed.
    const bool hadCurrent = bool(m_view->Current());
    m_view->SetRecords(std::move(records));
    RefreshCounter();
    if (otherRows && m_view->Current())
        m_view->scrollTo(m_view->currentIndex());
    else if (otherRows)
        m_view->scrollToTop();
    // Sent last, so that a host reacting to it finds the new rows and the counter in place.
    if (hadCurrent && !m_view->Current())
        emit SelectionChanged(-1);
}

void ListView4Selection::RefreshCounter()
{
    const int count = m_view->RowCount();
    m_counter->setText(CountOf(count, "Datensatz", "Datensätze"));
}

void ListView4Selection::SetCaption(const QString& caption)
{
    m_header->setText(caption);
}

void ListView4Selection::SetButtonAddVisible(bool visible)
{
    // Kept as a flag instead of showing the button directly, which would make it appear in the
    // folded strip.
    m_addVisible = visible;
    ShowParts();
}

void ListView4Selection::SetButtonFilterDialogVisible(bool visible)
{
    m_filterBar->SetEditorVisible(visible);
}

void ListView4Selection::SetButtonRefreshVisible(bool visible)
{
    m_refreshVisible = visible;
    ShowParts();
}

void ListView4Selection::SetButtonRefreshEnabled(bool enabled)
{
    m_refresh->setEnabled(enabled);
}

void ListView4Selection::SetButtonBoundVisible(bool visible)
{
    m_filterBar->SetBoundVisible(visible);
}

void ListView4Selection::SetTopCaptionVisible(bool visible)
{
    // Hides the whole row, including the fold toggle. ShowParts switches only the parts inside it,
    // so this setting survives folding.
    m_captionRow->setVisible(visible);
}

void ListView4Selection::HideAllFilter()
{
    m_filterVisible = false;
    ShowParts();
}

bool ListView4Selection::HamburgerButtonChecked() const
{
    return m_toggle->isChecked();
}

void ListView4Selection::SetHamburgerButtonChecked(bool compact)
{
    // setChecked emits toggled only on a change, so asking for the present state does nothing,
    // while a change runs SwitchMode.
    m_toggle->setChecked(compact);
}

} // namespace korvane
