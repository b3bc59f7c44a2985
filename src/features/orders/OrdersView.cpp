#include "features/orders/OrdersView.h"

#include "controls/editor/RelatedList.h"
#include "core/Lang.h"
#include "features/orders/CategorySelectionControl.h"
#include "features/orders/OrderMapPanel.h"
#include "features/orders/RequestDialog.h"
#include "features/panels/ObjectJoin.h"
#include "features/panels/OrderForms.h"
#include "features/panels/OrderTaskView.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"

namespace korvane {

namespace {

/// What "unbekannt" stores in the state and type lists.
constexpr int NoChoice = -1;

} // namespace

OrdersView::OrdersView()
    : m_tasks(new OrderTaskView),
      m_forms(new OrderForms),
      m_partnerRequest(ui::OnClick(ui::Button("btnPartnerRequest", "Partneranfrage", "handshake"), this,
                                   &OrdersView::OpenPartnerRequest))
{
    m_forms->setObjectName("MyOrderForms");
    m_tasks->setObjectName("orderTaskView");

    SaveWith(&OrdersView::SaveIfEditable);
    AllowCaptionEditing();
    AddDashboardTabs();
    AddAction(m_partnerRequest);
    AddAction(InfoField(&R::InfoState, &R::InfoText).Input());

    AddTab("Auftrag",
           Form{Section("Auftrag"),
                Field(&R::OrderNumber),
                Field(&R::ContractNumber),
                Field(&R::ShortDescription),
                NotesField(&R::Description, 3),
                RowChoiceField(&R::OrderState, KorvaneOrderState::StaticInfo(), NoChoice)
                    .Named("comboOrderState")
                    .EditableByAdministrators(),
                RowChoiceField(&R::OrderTypeId, KorvaneOrderType::StaticInfo(), NoChoice)
                    .Named("comboOrderType")
                    .Caption("Auftragsart")
                    .OnEdit([this] { OnOrderTypeChosen(); }),
                RowChoiceField(&R::QualificationId, KorvaneQualification::StaticInfo()).Named("comboQualification"),
                Section("Planung"),
                DurationField(&R::TimeNeeded).Caption("order_timeneeded"),
                Field(&R::NecessaryEmployeeCount),
                PeriodField(&R::EarliestDate, &R::LatestDate, false),
                DateField(&R::DueDate),
                Field(&R::ServiceRegionId),
                CompanyBox(&R::CompanyId),
                Section("Kunde"),
                RecordBox(&R::CustomerId, "KorvaneCustomer").Named("CustomerSelectBox"),
                Field(&R::CustomerName),
                Field(&R::CustomerAddress1).Caption("Straße"),
                Beside({Field(&R::CustomerZip).Width(80), Field(&R::CustomerCity)}),
                Field(&R::CustomerCountry).Caption("Land"),
                Field(&R::CustomerReference).Caption("Referenz"),
                Section("Intern"),
                Field(&R::InternTextField1).Caption("Intern 1").Named("b1").VisibleToAdministrators(),
                Field(&R::InternTextField2).Caption("Intern 2").Named("b2").VisibleToAdministrators(),
                Field(&R::InternTextField3).Caption("Intern 3").Named("b3").VisibleToAdministrators(),
                Field(&R::InternTextField4).Caption("Intern 4").Named("b4").VisibleToAdministrators(),
                NotesField(&R::Note, 2).Caption("Note"),
                CustomRows()});
    m_ownRowTabs << AddTab("Verknüpfungen", ui::Named("pivotitem_links", new ObjectJoin));
    AddTab("Position", new OrderMapPanel);
    m_ownRowTabs << AddTab("Aufgaben", m_tasks);
    AddTab("Formulare", m_forms);
    m_ownRowTabs << AddTab("Kategorien", new CategorySelectionControl);
    // Visits and history steps carry no captions of their own: they are told apart by when and by whom.
    AddTab("Einsätze", (new RelatedList(&KorvaneOrderItem::OrderId, "ORDERVIEW.ORDERITEMS"))
                           ->Showing(DefaultTemplates::ForColumns({"StartDateTime", "EndDateTime", "EmployeeName"},
                                                                  {"Beginn", "Ende", "Mitarbeiter"})));
    AddTab("Historie", (new RelatedList(&KorvaneOrdersHistory::OrderId, "ORDERVIEW.HISTORYVIEW"))
                           ->OrderedBy("Created")
                           ->Showing(DefaultTemplates::ForColumns({"Created", "StateHeader", "Note"},
                                                                  {"Zeitpunkt", "Ereignis", "Notiz"})));
}

bool OrdersView::IsSaveableState(int orderState)
{
    using S = OrderStateId;
    static constexpr std::array saveable{
        int(S::None),           int(S::New),           int(S::StornoAndPlanNew), int(S::Failed),
        int(S::PartnerDeleted), int(S::ClientDeleted), int(S::RejectRequested)};
    return std::ranges::find(saveable, orderState) != saveable.end();
}

QString OrdersView::WhyUnchangeable(const KorvaneOrders& order)
{
    if (IsSaveableState(order.OrderState))
        return {};
    return Lang::GetString("order_not_changeable").replace("{0}", order.OrderStateName());
}

Task<> OrdersView::SaveIfEditable(TablePtr record)
{
    // An order that is gone is written without the test; the server then answers for itself.
    const auto stored = co_await Table::Get<KorvaneOrders>(record->Id);
    if (stored->Id != 0 && !IsSaveableState(stored->OrderState)) {
        // "Meanwhile" only where the state is not the one that the editor was given.
        const auto& edited = static_cast<const KorvaneOrders&>(*record);
        throw EditRejected(stored->OrderState != edited.OrderState
                               ? Lang::GetString("order_not_saveable")
                               : WhyUnchangeable(*stored) + ' ' + Lang::GetString("order_change_discarded"));
    }
    co_await record->SaveChecked();
}

void OrdersView::Prepare(Table& record)
{
    FollowState(static_cast<const KorvaneOrders&>(record));
}

void OrdersView::OnShown()
{
    const KorvaneOrdersPtr order = Current();
    m_partnerRequest->setVisible(order && PartnerOrderStates::Find(order->OrderState));
    // A state that an administrator is choosing counts once it is stored.
    if (order && !order->HasChanges())
        FollowState(*order);
}

void OrdersView::FollowState(const KorvaneOrders& order)
{
    // Rather than take what is typed and then refuse it, the editor does not let it be typed. A planned order keeps
    // its links, tasks and categories open: they are stored as rows of their own, which its state does not hold back.
    const bool planned = order.OrderState == OrderStateId::Planned;
    QString reason = WhyUnchangeable(order);
    if (planned)
        reason += ' ' + Lang::GetString("order_rows_changeable");
    if (reason == m_lockReason && ControlsEnabled() == reason.isEmpty())
        return;
    m_lockReason = reason;
    SetControlsEnabled(reason.isEmpty(), reason);
    for (const int tab : m_ownRowTabs)
        SetTabEnabled(tab, reason.isEmpty() || planned);
    // A partner's request is answered in a dialog of its own, in whatever state the order is.
    m_partnerRequest->parentWidget()->setEnabled(true);
}

Handler OrdersView::OpenPartnerRequest()
{
    if (const KorvaneOrdersPtr order = Current())
        co_await (new RequestDialog(order))->ShowAsync();
}

void OrdersView::OnOrderTypeChosen()
{
    // Both run on by themselves: the tasks are rows of their own, and the forms come back as an edit of the order.
    m_tasks->OrderTypeOfOrderChanged(Current()->OrderTypeId);
    m_forms->TakeDefaultsOfType();
}

} // namespace korvane
