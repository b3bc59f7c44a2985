#pragma once

#include "core/Handler.h"
#include "features/panels/OrdertypeViewModel.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

class QLineEdit;
class QTabWidget;

namespace korvane {

class OrderForms;

/// How the wizard ended, unless it was cancelled.
struct WizardOutcome
{
    enum class Kind { Stored, Deleted };

    Kind kind;
    KorvaneOrdersPtr order;
};

/// Takes in a new order in three steps: customer, service object, and what is to be done. It shows an existing one's
/// basic data too. It works on a copy, so that cancelling leaves the host's order as it was; OK and delete close it
/// only once the server has agreed.
class WizardNewOrder : public ResultDialog<WizardOutcome>
{
public:
    /// For a new order when `order` is null.
    static Task<std::optional<WizardOutcome>> Run(KorvaneOrdersPtr order = nullptr);

private:
    explicit WizardNewOrder(KorvaneOrdersPtr order);

    QWidget* CustomerStep();
    QWidget* ServiceObjectStep();
    QWidget* OrderStep();
    Task<> Initialize();
    void StepTo(int index);
    void Evaluate();

    Handler SearchCustomers();
    Handler ChooseCustomer();
    void ChooseServiceObject();
    Handler ChooseOrderType();
    Handler ListServiceObjects(int customerId);
    void ShowCustomer(const KorvaneCustomer* customer);
    void ShowServiceObject(const KorvaneServiceObject* object);

    void OnOk() override;
    Handler Store();
    Handler Delete();

    KorvaneOrdersPtr m_original;
    KorvaneOrdersPtr m_order;
    bool m_isNew;

    QTabWidget* m_steps;
    QLineEdit* m_customerSearch;
    ValueTable<KorvaneCustomerPtr>* m_customers;
    ValueTable<KorvaneServiceObjectPtr>* m_serviceObjects;
    QLabel* m_customer;
    QLabel* m_serviceObject;
    QWidget* m_orderForm;
    OrderForms* m_forms;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_ok;
    QPushButton* m_delete;
    QString m_notice;
    LatestLoad m_load;
};

} // namespace korvane
