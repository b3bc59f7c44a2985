/*
 * Edits a list of tasks whose selected row is bound to the input fields below it. Load fills the
 * list, and ShowSelected binds the fields to the current task whenever the selection changes. A
 * tick in the list and an edit in a field both end in Save, which goes through RecordSaver, while
 * Add and RemoveSelected write to the store themselves and then adjust the rows. Typed text lives
 * in the fields until Commit, so Commit has to run before they are bound to another task.
 */
#include "features/panels/OrderTaskView.h"

#include "controls/editor/CustomizeHelper.h"
#include "controls/editor/Field.h"
#include "controls/editor/RecordSaver.h"
#include "features/panels/OrderTaskViewModel.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

using T = KorvaneOrderTask;

} // namespace

OrderTaskView::OrderTaskView()
    : m_list(new ValueTable<KorvaneOrderTaskPtr>(
          "ListViewOrderTask",
          {{.title = "Erledigt",
            .width = 72,
            .checked = [](const KorvaneOrderTaskPtr& task) { return task->Finished; },
            .setChecked = [](KorvaneOrderTaskPtr& task, bool done) { task->Finished = done; }},
           {.title = "Nr.",
            .text = [](const KorvaneOrderTaskPtr& task) { return QString::number(task->Sequence); },
            .width = 48,
            .alignment = Qt::AlignRight,
            .sortKey = [](const KorvaneOrderTaskPtr& task) { return QVariant(task->Sequence); }},
           {.title = "Position", .text = [](const KorvaneOrderTaskPtr& task) { return task->Position; }, .width = 90},
           {.title = "Aufgabe", .text = [](const KorvaneOrderTaskPtr& task) { return task->Description1; }}})),
      m_remove(ui::OnClick(ui::Button("BtnRemove", "Entfernen", "delete"), this, &OrderTaskView::RemoveSelected)),
      m_detail(BuildDetail())
{
    m_list->SetKey([](const KorvaneOrderTaskPtr& task) { return task->Id; });
    m_list->SetUnsaved([](const KorvaneOrderTaskPtr& task) { return RecordSaver::IsUnsaved(*task); });
    m_list->SetEmptyText("checklist", "Keine Aufgaben", "Mit „Neue Aufgabe“ legen Sie die erste an.");
    QPushButton* add = ui::OnClick(ui::Button("BtnAdd", "Neue Aufgabe", "add"), this, &OrderTaskView::Add);
    ui::Column{ui::Row{add, m_remove, ui::Stretch()}, ui::Grow(m_list), m_detail}.AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &OrderTaskView::ShowSelected);
    // A tick has already changed the task when this runs, so the row is only needed to find the
    // record to save.
    connect(m_list, &ValueTableBase::RowEdited, this, [this](int row) { Save(m_list->Rows().at(row)); });
    // The task's captions are the tasks' own, in the order editor as in the order-type editor.
    CustomizeHelper::KeepOwnCaptions(m_detail);
    // No row is there yet, so this disables the fields and the remove button until a task is
    // selected.
    ShowSelected();
}

OrderTaskView::~OrderTaskView()
{
    // What is being typed belongs to the task, also when the editor goes.
    Commit();
}

QWidget* OrderTaskView::BuildDetail()
{
    QWidget* detail = ui::Named(
        "ContentDetail",
        Form{Section("Aufgabe"), Field(&T::Position).Caption("Position"), Field(&T::Description1).Caption("Aufgabe"),
             Field(&T::Description2).Caption("Beschreibung 2"), Field(&T::Description3).Caption("Beschreibung 3"),
             Field(&T::Description4).Caption("Beschreibung 4"), Field(&T::Description5).Caption("Beschreibung 5"),
             Field(&T::Finished).Caption("Erledigt")}
            .widget);
    for (FieldBinding* binding : FieldBinding::Below(detail)) {
        // The binding still holds the task that was typed for when the selection has moved on.
        binding->OnSaveDue(this, [this, binding] {
            // A field that is bound to no task has nothing to save.
            if (binding->Record())
                Save(binding->Record());
        });
    }
    return detail;
}

Handler OrderTaskView::Load(TablePtr record)
{
    // Made by the first load and kept for the later ones.
    if (!m_captions)
        m_captions = new CustomizeHelper(m_detail, T::StaticInfo());
    const BusyScope busy(m_list->State());
    // The table of the record decides the query: an order type reads by OrderTypeId, anything else
    // by OrderId. An owner with Id 0 gets an empty list without a query.
    const OrderTaskViewModel model = OrderTaskViewModel::Of(*record);
    m_list->SetRows(co_await model.OrderTasks());
    ShowSelected();
}

void OrderTaskView::Clear()
{
    // Must come while the fields are still bound to their task, because emptying the rows can
    // change the selection.
    Commit();
    m_list->SetRows({});
    ShowSelected();
}

void OrderTaskView::Commit()
{
    FieldBinding::CommitAll(m_detail);
}

Handler OrderTaskView::OrderTypeOfOrderChanged(int orderTypeId)
{
    const TablePtr order = Record();
    if (!order)
        co_return;
    const BusyScope busy(m_list->State());
    // Copies the type's tasks only into an order that has none: one with three tasks keeps those
    // three, and one with Id 0 gets nothing. The list is reloaded in each of these cases.
    co_await OrderTaskViewModel::OrderTypeOfOrderChanged(order->Id, orderTypeId);
    Reload();
}

void OrderTaskView::ShowSelected()
{
    // Commits first, since binding puts the next task's values into the inputs and would overwrite
    // what was typed for the last one.
    Commit();
    const std::optional<KorvaneOrderTaskPtr> task = m_list->Current();
    // Without a current task the fields are bound to null, so they keep no hold on a task that has
    // left the list.
    FieldBinding::BindAll(m_detail, task ? *task : nullptr);
    m_detail->setEnabled(task.has_value());
    m_remove->setEnabled(task.has_value());
}

Handler OrderTaskView::Save(TablePtr task)
{
    // Through the editors' queue: a refused edit stays unsaved there, and leaving its input sends it again.
    co_await RecordSaver::Save(task);
    // Redraws after the save has come back, so that the unsaved mark and the columns show the
    // task's present state.
    m_list->Refresh();
}

Handler OrderTaskView::Add()
{
    const TablePtr owner = Record();
    if (!owner)
        co_return;
    // Owner and load count are noted before the wait and compared after it. If MayShowWrite
    // refuses, the task is stored all the same, but it is not added to a list that may by then
    // belong to another record.
    const unsigned loads = LoadsBegun();
    const KorvaneOrderTaskPtr task = co_await OrderTaskViewModel::Of(*owner).AddRecord();
    if (!MayShowWrite(owner, loads))
        co_return;
    auto rows = m_list->Rows();
    rows.push_back(task);
    m_list->SetRows(std::move(rows));
}

Handler OrderTaskView::RemoveSelected()
{
    // The copy keeps hold of the task during the wait, so a change of selection meanwhile does not
    // change which one is removed.
    const std::optional<KorvaneOrderTaskPtr> task = m_list->Current();
    if (!task)
        co_return;
    const TablePtr owner = Record();
    const unsigned loads = LoadsBegun();
    // The store comes first: if the removal throws, the row stays in the list.
    co_await (*task)->Remove();
    if (!MayShowWrite(owner, loads))
        co_return;
    auto rows = m_list->Rows();
    // Searches the present rows by pointer, so a row that has moved during the wait is still
    // found, and one that is gone does no harm.
    std::erase(rows, *task);
    m_list->SetRows(std::move(rows));
    ShowSelected();
}

} // namespace korvane
