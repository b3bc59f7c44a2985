#include "controls/editor/PropertyGrid.h"
#include "controls/list/ListOperations.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/OrderDrag.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QAbstractButton>
#include <QGuiApplication>

namespace korvane {
namespace {

bool IsShiftDown()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

Handler ListView4Selection::Import()
{
    m_import->setEnabled(false);
    const OnExit done(this, [this] { m_import->setEnabled(true); });
    const BusyScope busy(State(), "Daten werden importiert …");
    const QStringList failed = co_await lists::RunImport(m_importJobs);
    if (!failed.isEmpty())
        Detach(ui::TellError("Der Import ist unvollständig. Fehlgeschlagen: " + failed.join(", ")));
    co_await FillList();
}

void ListView4Selection::DragOrders()
{
    const TablePtr current = m_view->Current();
    const auto drag = OrderDrag::Of(m_view->Selected(), IsShiftDown());
    if (!drag)
        return;
    const QPointer<QWidget> self(this);
    const bool accepted = drag->Run(this);
    if (!self)
        return;

    if (Generell::PlanningSettings()->DistributionDialog) {
        emit AfterDrop(current);
    } else if (accepted) {
        // Of several orders the board may plan only some, and then has the list loaded again.
        Records<Table> remaining = Items();
        if (drag->orderIds.size() == 1)
            std::erase_if(remaining, [&](const TablePtr& order) { return order->Id == current->Id; });
        SetCollection(std::move(remaining));
        DropSelection();
    }
}

void ListView4Selection::OnRightTap(const QPoint& globalPosition, const TablePtr& tapped)
{
    const TablePtr selected = m_view->Current();
    if (IsSubscribed(&ListView4Selection::ListViewItemRightClick)) {
        emit ListViewItemRightClick(globalPosition, tapped);
    } else if (IsSubscribed(&ListView4Selection::RightMouseClick) && !IsShiftDown()) {
        emit RightMouseClick(tapped);
    } else if (!selected || !tapped || tapped == selected || !Generell::UserIsAdministrator) {
        ShowAllProperties();
    } else if (const auto customer = std::dynamic_pointer_cast<KorvaneCustomer>(tapped)) {
        MergeCustomers(customer, std::static_pointer_cast<KorvaneCustomer>(selected));
    }
}

Handler ListView4Selection::MergeCustomers(KorvaneCustomerPtr source, KorvaneCustomerPtr destination)
{
    if (co_await lists::MergeCustomers(source, destination))
        co_await Refresh();
}

void ListView4Selection::ShowAllProperties()
{
    const TablePtr selected = m_view->Current();
    if (!selected)
        return;
    auto* grid = new PropertyGrid;
    grid->AddObject(selected, true);
    grid->ShowInSidePanel(this);
}

} // namespace korvane
