#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/Table.h"
#include "ui/Menus.h"

#include <QObject>

#include <functional>

namespace korvane {

class ListView4Selection;
class OrdersView;

/// The order list of a planning page and what the page does with one of its orders: the fields in a side panel, the
/// editor over the page, the wizard for a new or an existing order, where it is planned and finishing it. The board
/// page and the scheduler page share it. It keeps the loaded orders and the shown (searched) ones in step, so that a
/// new order stays after a search.
class PageOrders : public QObject
{
    Q_OBJECT

public:
    PageOrders(QWidget* page, ListView4Selection* list);

    /// The orders of the last load, which a search filters.
    const Records<KorvaneOrders>& Original() const { return m_original; }
    const Records<KorvaneOrders>& Shown() const { return m_shown; }
    /// The orders of a load, narrowed by the search that the list shows when they come. `cutAt`: the load ended there,
    /// and more orders were not read.
    void SetLoaded(Records<Table> orders, int cutAt);
    /// An empty text shows all loaded orders.
    void Search(const QString& text, const QString& column);

    /// Field captions, or the raw column names.
    void ShowProperties(KorvaneOrdersPtr order, bool speakingLabels);
    /// The editor in a titled sheet over the page. An order whose state allows no change is shown read-only, with its
    /// reason and without OK.
    OrdersView* ShowEditor(KorvaneOrdersPtr order);
    /// For a view without such a page: the same editor in a dialog.
    static Task<> ShowEditorDialog(KorvaneOrdersPtr order);
    /// The wizard for a new order, which then heads the list.
    Handler NewOrder();
    /// The wizard on an existing order; a deleted order leaves the list.
    Handler EditInWizard(KorvaneOrdersPtr order);

    /// Asks of each planned item of the order in turn, sub items left out, whether to go to its day, and gives the
    /// start of each one answered yes to `go`, if there is one.
    Handler AskWherePlanned(KorvaneOrdersPtr order, std::function<Handler(LocalTime)> go);
    /// The finish-order panel; once the order is finished, `OrderFinished` tells the page.
    Handler Finish(KorvaneOrdersPtr order);

    /// The menu entry of that question; a new order has nothing planned, and several orders are not asked about.
    MenuEntry PlannedItemsEntry(KorvaneOrdersPtr order, bool several, const QString& text,
                                std::function<Handler(LocalTime)> go);

    /// The menu entries of these handlers, finishing last; with several orders selected they are disabled, since they
    /// act on one.
    MenuEntries OrderEntries(KorvaneOrdersPtr order, bool several);

    /// Whether an order may be opened in the wizard.
    static bool MadeByWizard(const KorvaneOrders& order);

signals:
    /// The editor's OK was pressed, before it saves.
    void EditorOkPressed(KorvaneOrdersPtr order);
    /// The editor was cancelled; nothing was saved.
    void EditorCancelPressed();
    /// The order is stored as finished.
    void OrderFinished(KorvaneOrdersPtr order);

private:
    /// The order's editor, which saves only when asked.
    static OrdersView* NewEditor(KorvaneOrdersPtr order);
    static QString EditorTitle(const KorvaneOrders& order);
    void Show();

    QWidget* m_page;
    ListView4Selection* m_list;
    Records<KorvaneOrders> m_original;
    Records<KorvaneOrders> m_shown;
};

} // namespace korvane
