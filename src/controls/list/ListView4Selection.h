#pragma once

#include "controls/list/ListRequest.h"
#include "controls/list/RecordListView.h"

#include <QMetaMethod>

#include <optional>

class QAbstractButton;
class QLabel;

namespace korvane {

class ListFilterBar;

/// The record list with its stored filters, search, counter and actions. It asks its host for rows through
/// DataRequested and is answered with SetCollection; when nobody listens it reads them itself.
///
///     co_await list->InitializeWithDataObject<KorvaneOrders>("ORDERPAGE.LISTVIEW");
///     list->SetCurrenFilterId(co_await ListSettings::GetListViewSetting(formName)); // the first load
class ListView4Selection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CompactWidth = 45;
    /// The least width of the open list.
    static constexpr int SmallestWidth = 240;
    static constexpr int NormalWidth = 300;

    explicit ListView4Selection(const QString& name);

    /// Reads templates, stored filters and import jobs, but no rows. The control name is the key of the templates.
    template <class R>
    Handler InitializeWithDataObject(QString controlName)
    {
        return InitializeWithDataObject(&R::StaticInfo(), controlName);
    }
    Handler InitializeWithDataObject(const TableInfo* table, QString controlName);
    bool IsInitialized() const { return m_initialized; }

    /// The position in the stored-filter choice, not an id; -1 while an ad-hoc filter is current.
    int CurrenFilterId() const;
    /// A position that does not exist means unfiltered. A change loads the list.
    void SetCurrenFilterId(int position);
    /// Both do nothing for an entry that does not exist.
    void SetFilterId(int filterId);
    void SetFilterIndex(int position);

    /// Requests the rows of the chosen stored filter. It ends when the host has been asked, not when it has answered.
    Handler FillList();
    /// Requests the rows of an ad-hoc filter, which lasts until the next search or refresh.
    void FillList(FilterObject filter);
    /// Gives up the selection and loads again.
    Handler Refresh();
    /// The filter, search text and column as they stand.
    ListRequest Request() const;

    /// Shows these rows. Read again for the same filter and search, they keep scroll position and selection.
    void SetCollection(Records<Table> records);
    /// The rows given from now on are the first `count` of more, as an order list loads them, and a search goes
    /// through those alone; 0 when they are all. A search that finds nothing then says where it looked.
    void SetLoadedPart(int count) { m_loadedPart = count; }
    template <class R>
    void SetCollection(const Records<R>& records)
    {
        SetCollection(Records<Table>(records.begin(), records.end()));
    }
    const Records<Table>& Items() const { return m_view->Items(); }
    std::vector<int> SelectedIds() const { return m_view->SelectedIds(); }
    /// The rows themselves: `Current()`, `Select(id)`, `RefreshRows()`.
    RecordListView* View() const { return m_view; }
    /// For a host's load: `const BusyScope busy(list->State());`
    StateOverlay* State() const { return m_view->State(); }

    void SetCaption(const QString& caption);
    void SetMultiSelect(bool multiple) { m_view->SetMultiSelect(multiple); }
    /// Orders can then be dragged out as an OrderDrag.
    void SetCanDragItems(bool canDrag) { m_view->setDragEnabled(canDrag); }
    void SetButtonAddVisible(bool visible);
    void SetButtonFilterDialogVisible(bool visible);
    void SetButtonRefreshVisible(bool visible);
    void SetButtonRefreshEnabled(bool enabled);
    void SetButtonBoundVisible(bool visible);
    /// The line with the caption, the compact-mode switch and the add button.
    void SetTopCaptionVisible(bool visible);
    void HideAllFilter();

    /// The compact mode.
    bool HamburgerButtonChecked() const;
    void SetHamburgerButtonChecked(bool compact);

signals:
    void DataRequested(const korvane::ListRequest& request);
    /// When connected, a search comes here instead of causing a request.
    void QuerySubmitted(const QString& searchText, const QString& column);
    /// The loaded filter names a follow-up filter.
    void CanSetDependingFilter(int filterId);

    void SelectionChanging();
    /// -1 for none, as after a refresh or a drop.
    void SelectionChanged(int id);
    void ItemDoubleTapped(int id);
    void AddNewRecord();

    /// CompactWidth or NormalWidth.
    void SetColumnWidth(int width);
    /// When connected, it replaces switching to the compact mode.
    void HamburgerButtonPressed(bool checked);

    /// When connected, it takes every right tap. The record is null beside the rows.
    void ListViewItemRightClick(const QPoint& globalPosition, const korvane::TablePtr& record);
    /// When connected, it takes the right taps without Shift.
    void RightMouseClick(const korvane::TablePtr& record);
    /// An order was dropped while the setting DistributionDialog is on.
    void AfterDrop(const korvane::TablePtr& record);

private:
    template <class Signal>
    bool IsSubscribed(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    QWidget* BuildCaptionRow();
    QWidget* BuildFooter();
    void ConnectParts();
    void ShowParts();
    void RefreshCounter();
    Handler ApplyTemplates();
    Handler SwitchMode(bool compact);

    void RequestData();
    Handler InternalDataRequested(ListRequest request);
    void SubmitSearch();
    void DropSelection();

    // In ListView4SelectionActions.cpp.
    Handler Import();
    void DragOrders();
    void OnRightTap(const QPoint& globalPosition, const TablePtr& tapped);
    Handler MergeCustomers(KorvaneCustomerPtr source, KorvaneCustomerPtr destination);
    void ShowAllProperties();

    const TableInfo* m_table = nullptr;
    QString m_controlName;
    QStringList m_importJobs;
    bool m_initialized = false;
    bool m_refreshing = false;
    bool m_compact = false;
    bool m_addVisible = true;
    bool m_refreshVisible = true;
    bool m_filterVisible = true;
    int m_loadedPart = 0;
    /// What the rows shown were read for.
    std::optional<ListRequest> m_shown;

    QWidget* m_captionRow;
    QAbstractButton* m_toggle;
    QLabel* m_header;
    QAbstractButton* m_add;
    ListFilterBar* m_filterBar;
    RecordListView* m_view;
    QWidget* m_footer;
    QLabel* m_counter;
    QAbstractButton* m_import;
    QAbstractButton* m_refresh;

    LatestLoad m_initialization;
    LatestLoad m_templateLoad;
    /// The row of the wide list, shown again at once when the list is widened.
    std::optional<Markup> m_wideItem;
    LatestLoad m_load;
};

} // namespace korvane
