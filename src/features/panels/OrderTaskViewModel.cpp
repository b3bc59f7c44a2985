#include "features/panels/OrderTaskViewModel.h"

#include "store/Generell.h"
#include "store/NewRows.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrderType.h"

namespace korvane {

namespace {

using T = KorvaneOrderTask;

/// Tasks of orders carry OrderTypeId 0 and those of types OrderId 0, so an owner 0 would read all of the others.
Task<Records<T>> TasksOf(int T::* owner, int ownerId)
{
    if (ownerId == 0)
        co_return Records<T>{};
    co_return co_await Table::Select<T>(Where(owner, ownerId));
}

Task<> CopyTasks(NewRows* rows, Records<T> models, int orderId)
{
    for (const KorvaneOrderTaskPtr& model : models) {
        const auto task = std::make_shared<T>();
        task->Description1 = model->Description1;
        task->Description2 = model->Description2;
        task->Description3 = model->Description3;
        task->Description4 = model->Description4;
        task->Description5 = model->Description5;
        task->Position = model->Position;
        task->Sequence = model->Sequence;
        task->OrderId = orderId;
        task->CompanyId = Generell::CompanyId;
        co_await rows->Insert(task);
    }
}

} // namespace

OrderTaskViewModel OrderTaskViewModel::Of(const Table& owner)
{
    const bool isType = dynamic_cast<const KorvaneOrderType*>(&owner) != nullptr;
    return {isType ? Mode::OrderTypeMode : Mode::OrderMode, owner.Id};
}

Task<Records<KorvaneOrderTask>> OrderTaskViewModel::OrderTasks() const
{
    return TasksOf(mode == Mode::OrderMode ? &T::OrderId : &T::OrderTypeId, ownerId);
}

Task<KorvaneOrderTaskPtr> OrderTaskViewModel::AddRecord() const
{
    const auto task = std::make_shared<T>();
    (mode == Mode::OrderMode ? task->OrderId : task->OrderTypeId) = ownerId;
    task->Description1 = "neue Aufgabe";
    task->CompanyId = Generell::CompanyId;
    co_await task->Insert();
    co_return task;
}

Task<> OrderTaskViewModel::OrderTypeOfOrderChanged(int orderId, int orderTypeId)
{
    if (orderId == 0 || !(co_await TasksOf(&T::OrderId, orderId)).empty())
        co_return;
    const Records<T> models = co_await TasksOf(&T::OrderTypeId, orderTypeId);
    // An order that got some of the tasks would never get the rest, since only one without tasks gets them.
    co_await Together([=](NewRows* rows) { return CopyTasks(rows, models, orderId); });
}

} // namespace korvane
