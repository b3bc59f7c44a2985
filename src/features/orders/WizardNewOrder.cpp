/*
 * Creates an order or edits an existing one in three steps: customer, service object, details. The
 * constructor builds the steps, Initialize fills them, and Run shows the dialog after that.
 * Choices and inputs go into m_order, a new record or a copy, and Evaluate then enables OK by the
 * mandatory fields. Choosing a customer drops the service object and lists that customer's own;
 * choosing one of these replaces the address. Store inserts a new order, or saves the copy against
 * the original and passes its values on.
 */
#include "features/orders/WizardNewOrder.h"

#include "controls/editor/RecordSaver.h"

#include "controls/editor/Field.h"
#include "controls/editor/Fields.h"
#include "controls/inputs/TimeTextBox.h"
#include "features/panels/OrderForms.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "ui/AddressColumns.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/KeyboardRules.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace korvane {

namespace {

using R = KorvaneOrders;

// Four hours, the duration that a new order proposes.
constexpr int NewOrderMinutes = 240;
// The hint in the empty customer list names this number too, so the two have to change together.
constexpr int MostCustomers = 20;
// The zero-based index of "3 Auftrag"; it has to follow the order of the addTab calls.
constexpr int DetailStep = 2;
constexpr int ListHeight = 250;
constexpr int FormsHeight = 150;

/// "Kunde, Auftragsart und Beschreibung".
QString Enumeration(const QStringList& names)
{
    // Three names A, B, C become "A, B und C", two become "A und B", one stays as it is, and none
    // gives an empty text.
    return names.size() < 2 ? names.join("") : names.mid(0, names.size() - 1).join(", ") + " und " + names.last();
}

/// A name over its address, leaving out what is not known.
QString PlaceText(const QString& name, const QString& street, const QString& zip, const QString& city)
{
    // Trimming removes the space that a missing zip or city leaves: no zip and "Bonn" give "Bonn",
    // not " Bonn".
    const QString town = QStringList{zip, city}.join(' ').trimmed();
    // Parts without a visible character are dropped before joining, so a missing street leaves no
    // leading comma.
    const QString address = QStringList{street, town}.filter(QRegularExpression("\\S")).join(", ");
    return address.isEmpty() ? name : name + "\n" + address;
}

ValueTable<KorvaneCustomerPtr>::Columns CustomerColumns()
{
    ValueTable<KorvaneCustomerPtr>::Columns columns{
        {.title = "Kunde", .text = [](const KorvaneCustomerPtr& customer) { return customer->Name; }}};
    std::ranges::move(ui::AddressColumns<KorvaneCustomerPtr>([](const auto& customer) { return customer->Address1; },
                                                             [](const auto& customer) { return customer->Zip; },
                                                             [](const auto& customer) { return customer->City; }),
                      std::back_inserter(columns));
    return columns;
}

} // namespace

Task<std::optional<WizardOutcome>> WizardNewOrder::Run(KorvaneOrdersPtr order)
{
    // A null order starts a new one. Initialize is awaited before the dialog is shown, so an
    // existing order does not appear half filled.
    auto* wizard = new WizardNewOrder(std::move(order));
    co_await wizard->Initialize();
    co_return co_await wizard->ShowAsync();
}

// The base class is initialised first and can still test order for the title. After the move into
// m_original that pointer is empty, so later initialisers test m_original.
WizardNewOrder::WizardNewOrder(KorvaneOrdersPtr order)
    : ResultDialog(order ? "Auftrag" : "Neuer Auftrag"),
      m_original(std::move(order)),
      m_order(m_original ? Copy(m_original) : std::make_shared<R>()),
      m_isNew(!m_original),
      m_steps(ui::Tabs("FlipViewWizard")),
      m_customerSearch(ui::SearchField("TextBoxCustomerSearch", "Name des Kunden")),
      m_customers(new ValueTable<KorvaneCustomerPtr>("ListViewCustomer", CustomerColumns())),
      m_serviceObjects(new ValueTable<KorvaneServiceObjectPtr>(
          "ListViewServiceObjects",
          {{.title = "Serviceobjekt", .text = [](const auto& object) { return object->LocationName; }},
           {.title = "Adresse",
            .text = [](const auto& object) { return object->LocationAddress + ", " + object->LocationCity; }}})),
      m_customer(ui::Named("GridCustomerObject", ui::Paragraph())),
      m_serviceObject(ui::Named("GridServiceObject", ui::Paragraph())),
      m_forms(new OrderForms)
{
    setObjectName("WizardNewOrder");
    // An existing order keeps its own values. The state, dates and company of a new one follow
    // when a customer is chosen.
    if (m_isNew) {
        m_order->ShortDescription = "";
        m_order->Description = "";
        m_order->TimeNeeded = NewOrderMinutes;
        m_order->CreationSource = "Wizard";
    }
    m_steps->addTab(CustomerStep(), "1 Kunde");
    m_steps->addTab(ServiceObjectStep(), "2 Serviceobjekt");
    m_steps->addTab(OrderStep(), "3 Auftrag");
    SetBody(m_steps, 0);
    // As high as the steps need, so that none scrolls where the window has the room.
    SetPreferredSize(760);

    m_delete = AddSideButton(ui::DangerButton("BtnDelete", "Löschen", "delete"));
    m_back = AddButton(ui::Button("BtnBack", "Zurück"));
    m_next = AddButton(ui::Button("BtnNext", "Weiter"));
    m_ok = AddOkButton("OK", "BtnOk");
    AddCancelButton("Abbrechen", "BtnAbort");
    // Initialize shows it for an existing order that is still in the state New.
    m_delete->setVisible(false);
    connect(m_back, &QPushButton::clicked, this, [this] { StepTo(m_steps->currentIndex() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { StepTo(m_steps->currentIndex() + 1); });
    connect(m_delete, &QPushButton::clicked, this, &WizardNewOrder::Delete);
    // Connected only after the tabs and buttons exist: adding the first tab already emits
    // currentChanged, and StepTo would then use buttons that have not been made.
    connect(m_steps, &QTabWidget::currentChanged, this, &WizardNewOrder::StepTo);
    StepTo(0);
}

QWidget* WizardNewOrder::CustomerStep()
{
    QPushButton* search =
        ui::OnClick(ui::Button("btnSearchCustomer", "Suchen", "search"), this, &WizardNewOrder::SearchCustomers);
    connect(m_customerSearch, &QLineEdit::returnPressed, this, &WizardNewOrder::SearchCustomers);
    connect(m_customers, &ValueTableBase::CurrentChanged, this, &WizardNewOrder::ChooseCustomer);
    m_customers->SetKey([](const auto& customer) { return customer->Id; });
    // Shown until the first search; SearchCustomers replaces it.
    m_customers->SetEmptyText("person_search", "Kunden suchen",
                              "Geben Sie einen Teil des Namens ein, oder suchen Sie ohne Namen nach den ersten 20.");
    // Room for the choice below the list, which the dialog's height must not push away.
    m_customers->setMaximumHeight(ListHeight);
    return ui::Column{ui::Row{ui::Grow(m_customerSearch), search}, m_customers, ui::Caption("Gewählter Kunde *"),
                      m_customer, ui::Stretch()}
        .Margins(theme::Padding)
        .ToWidget();
}

QWidget* WizardNewOrder::ServiceObjectStep()
{
    // The list is filled by ListServiceObjects once a customer is known.
    connect(m_serviceObjects, &ValueTableBase::CurrentChanged, this, &WizardNewOrder::ChooseServiceObject);
    m_serviceObjects->SetEmptyText("home_work", "Keine Serviceobjekte",
                                   "Der Auftrag wird an der Adresse des Kunden ausgeführt.");
    m_serviceObjects->setMaximumHeight(ListHeight);
    return ui::Column{m_serviceObjects, ui::Caption("Gewählt"), m_serviceObject, ui::Stretch()}
        .Margins(theme::Padding)
        .ToWidget();
}

QWidget* WizardNewOrder::OrderStep()
{
    // A star marks what OK waits for. Duration and short description share a line, so that the step fits a small
    // screen without scrolling.
    m_orderForm =
        Form{RowChoiceField(&R::OrderTypeId, KorvaneOrderType::StaticInfo(), std::nullopt)
                 .Named("comboOrderType")
                 .Caption("Auftragsart *")
                 .OnEdit([this] { ChooseOrderType(); }),
             RowChoiceField(&R::QualificationId, KorvaneQualification::StaticInfo()).Named("comboQualification"),
             DurationField(&R::TimeNeeded).Caption("Zeitbedarf *"),
             Field(&R::ShortDescription).Caption("Kurzbeschreibung *"),
             NotesField(&R::Description, 3).Caption("Beschreibung *")}
            .widget;
    // Covers edits that the bindings report, such as a chosen type or a duration that has been
    // left.
    for (FieldBinding* binding : FieldBinding::Below(m_orderForm))
        connect(binding, &FieldBinding::Edited, this, &WizardNewOrder::Evaluate);
    // The order is a copy until OK, so what is typed may go into it at once, and OK follows each key. A duration
    // is taken when it is left: half typed it reads as nothing, and the commit would show the old one again.
    const auto typed = [this] {
        FieldBinding::CommitAll(m_orderForm);
        Evaluate();
    };
    for (QLineEdit* edit : m_orderForm->findChildren<QLineEdit*>())
        if (!qobject_cast<TimeTextBox*>(edit))
            connect(edit, &QLineEdit::textEdited, this, typed);
    // QPlainTextEdit has no signal for typing alone; textChanged also comes when code sets the
    // text.
    for (QPlainTextEdit* edit : m_orderForm->findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, typed);
    m_forms->setObjectName("GridForms");
    m_forms->setMinimumHeight(FormsHeight);
    return ui::Column{m_orderForm, ui::Caption("Formulare"), ui::Grow(m_forms)}.Margins(theme::Padding).ToWidget();
}

// Runs before the dialog is shown and again after a conflict in Store, so it has to be repeatable.
// For a new order it only binds and evaluates; its forms come with the choice of an order type.
Task<> WizardNewOrder::Initialize()
{
    FieldBinding::BindAll(m_orderForm, m_order);
    if (!m_isNew) {
        // In another state the order can only be looked at: OK and delete are hidden.
        const bool editable = m_order->OrderState == OrderStateId::New;
        m_delete->setVisible(editable);
        m_ok->setVisible(editable);
        // Type "Wartung" and id 17 give "Wartung No. 17". Both arguments go in at once, so a
        // percent sign in the type's name is not taken for a placeholder.
        SetTitle(QString("%1 No. %2").arg(m_order->OrderTypeName, QString::number(m_order->Id)));
        StepTo(DetailStep);
        const Task<KorvaneServiceObjectPtr> object = Table::Get<KorvaneServiceObject>(m_order->ServiceObjectId);
        const Task<KorvaneCustomerPtr> customer = Table::Get<KorvaneCustomer>(m_order->CustomerId);
        OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(m_order->OrderTypeId);
        // The order's own forms are put in before the model is moved into m_forms; after that the
        // local model must not be used.
        model.AssignOrder(*m_order);
        m_forms->SetModel(std::move(model));
        const KorvaneServiceObjectPtr shownObject = co_await object;
        // An id of 0 stands for a record that was not found, and is shown like no choice.
        ShowServiceObject(shownObject->Id != 0 ? shownObject.get() : nullptr);
        const KorvaneCustomerPtr shownCustomer = co_await customer;
        ShowCustomer(shownCustomer->Id != 0 ? shownCustomer.get() : nullptr);
        // Not awaited: the list fills by itself and then selects the order's stored service
        // object.
        if (m_order->CustomerId != 0)
            ListServiceObjects(m_order->CustomerId);
    }
    Evaluate();
}

void WizardNewOrder::StepTo(int index)
{
    // The buttons pass the neighbouring index without a test; with three steps, -1 becomes 0 and 3
    // becomes 2.
    index = std::clamp(index, 0, m_steps->count() - 1);
    // setCurrentIndex emits currentChanged, which calls StepTo again. The test ends that loop,
    // because the inner call finds the step already current.
    if (m_steps->currentIndex() != index)
        m_steps->setCurrentIndex(index);
    const bool last = index == m_steps->count() - 1;
    m_back->setEnabled(index > 0);
    m_next->setEnabled(!last);
    // Enter goes on to the next step, and on the last one stores the order; the step's first input takes the keys.
    SetDefaultButton(last ? m_ok : m_next);
    ui::keyboard::FocusFirstInput(m_steps->widget(index));
}

// Has to follow each change of a mandatory field. It asks isHidden rather than isVisible, because
// it also runs before the dialog is shown, when isVisible is false for every button.
void WizardNewOrder::Evaluate()
{
    const QStringList missing = m_order->MissingMandatoryFields();
    m_ok->setEnabled(missing.isEmpty());
    // Above the buttons, where it stays in view on every step. Where OK is hidden, the order cannot be stored anyway.
    const QString notice =
        missing.isEmpty() || m_ok->isHidden() ? QString() : "Für OK fehlen noch: " + Enumeration(missing) + ".";
    // Only its own notice is taken back: the line may say meanwhile why OK has not run, until that is mended.
    if (!notice.isEmpty() || ShownError() == m_notice)
        ShowNotice(notice, theme::Tone::Info);
    // Remembered so that the next call can tell its own notice from an error that Store or Delete
    // has put on the same line.
    m_notice = notice;
}

Handler WizardNewOrder::SearchCustomers()
{
    co_await m_load.Begin();
    const BusyScope busy(m_customers->State());
    // Spaces alone count as no name; the search then runs without a filter and shows up to 20
    // customers.
    const QString text = m_customerSearch->text().trimmed();
    const FilterDef filter = text.isEmpty() ? FilterDef{} : Where(&KorvaneCustomer::Name, "LIKE", text);
    const auto customers = co_await Table::Select<KorvaneCustomer>(filter, {}, MostCustomers);
    // From here on an empty list is the result of a search, no longer an invitation to start one.
    m_customers->SetEmptyText("person_off", "Keine Kunden", "Es ist noch kein Kunde angelegt.");
    m_customers->SetSearched(text);
    m_customers->SetRows(customers);
}

Handler WizardNewOrder::ChooseCustomer()
{
    const std::optional<KorvaneCustomerPtr> chosen = m_customers->Current();
    // Typed details go into the order before NotifyPropertyChanged announces it as changed below.
    FieldBinding::CommitAll(m_orderForm);
    // A service object belongs to one customer only.
    m_order->ServiceObjectId = 0;
    ShowServiceObject(nullptr);
    if (!chosen) {
        // The order carries its own copy of name and address, so clearing the customer's id alone
        // would leave the old address on it.
        m_order->CustomerName = m_order->CustomerAddress1 = m_order->CustomerZip = m_order->CustomerCity =
            m_order->CustomerCountry = "";
        m_order->CustomerId = 0;
        m_serviceObjects->SetRows({});
        ShowCustomer(nullptr);
    } else {
        const KorvaneCustomer& customer = **chosen;
        ShowCustomer(&customer);
        m_order->CompanyId = Generell::CompanyId;
        m_order->TakeCustomer(customer);
        // Both coordinates have to differ from 0: a customer at lat 51.2 and lng 0 leaves the
        // order unverified.
        m_order->GeoVerified = customer.Lat != 0 && customer.Lng != 0 ? 1 : 0;
        // Only a new order starts from scratch; an existing one keeps its number, dates and team.
        if (m_isNew) {
            m_order->OrderState = OrderStateId::New;
            // The order may be carried out from today until the same day twelve months on.
            m_order->EarliestDate = LocalTime::Today();
            m_order->LatestDate = LocalTime::Today().AddMonths(12);
            m_order->OrderNumber = "";
            m_order->NecessaryEmployeeCount = 1;
        }
        ListServiceObjects(customer.Id);
    }
    m_order->NotifyPropertyChanged();
    Evaluate();
    co_return;
}

Handler WizardNewOrder::ListServiceObjects(int customerId)
{
    const BusyScope busy(m_serviceObjects->State());
    m_serviceObjects->SetRows(
        co_await Table::Select<KorvaneServiceObject>(Where(&KorvaneServiceObject::CustomerId, customerId)));
    // After a new choice of customer the id is 0 and nothing is selected. When an existing order
    // is opened, its stored object is found again here.
    if (m_order->ServiceObjectId != 0)
        m_serviceObjects->Select([this](const auto& object) { return object->Id == m_order->ServiceObjectId; });
}

void WizardNewOrder::ChooseServiceObject()
{
    const std::optional<KorvaneServiceObjectPtr> chosen = m_serviceObjects->Current();
    if (!chosen)
        return ShowServiceObject(nullptr);
    const KorvaneServiceObject& object = **chosen;
    // The work is done at the object's place; the customer's coordinates stay.
    m_order->ServiceObjectId = object.Id;
    // These fields hold the place of work, whatever their names say. CustomerId and
    // CustomerCountry keep their values.
    m_order->CustomerName = object.LocationName;
    m_order->CustomerAddress1 = object.LocationAddress;
    m_order->CustomerZip = object.LocationZip;
    m_order->CustomerCity = object.LocationCity;
    ShowServiceObject(&object);
    m_order->NotifyPropertyChanged();
}

Handler WizardNewOrder::ChooseOrderType()
{
    // Kept as a local copy, since the user may choose another type while the loads are waiting.
    const int typeId = m_order->OrderTypeId;
    const Task<KorvaneOrderTypePtr> type = Table::Get<KorvaneOrderType>(typeId);
    OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(typeId);
    // A chosen type brings its own preset forms, whereas Initialize takes those that the order
    // already has.
    model.AssignSelectedSubForms((co_await type)->AssignedFormsXml);
    // An answer for a type that is no longer chosen is dropped; otherwise a slow load could
    // replace the forms of the newer choice.
    if (m_order->OrderTypeId == typeId)
        m_forms->SetModel(std::move(model));
    Evaluate();
}

void WizardNewOrder::ShowCustomer(const KorvaneCustomer* customer)
{
    // A null pointer means that no customer is chosen.
    m_customer->setText(customer ? PlaceText(customer->Name, customer->Address1, customer->Zip, customer->City)
                                 : "noch keiner");
}

void WizardNewOrder::ShowServiceObject(const KorvaneServiceObject* object)
{
    m_serviceObject->setText(
        object ? PlaceText(object->LocationName, object->LocationAddress, object->LocationZip, object->LocationCity)
               : "keines, die Adresse des Kunden");
}

void WizardNewOrder::OnOk()
{
    // Enter can trigger OK while the cursor is still in the duration, which is not taken with each
    // key. The commit brings it in, and Evaluate then decides with the final values.
    FieldBinding::CommitAll(m_orderForm);
    Evaluate();
    if (m_ok->isEnabled())
        Store();
}

Handler WizardNewOrder::Store()
{
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    // The selected forms live in m_forms until now and reach the order only here.
    m_order->AssignedFormsXml = m_forms->AssignedFormsXml();
    QString failure;
    // Reloading after a conflict has to wait for the server, which a catch block cannot do, so the
    // flag carries the case out.
    bool conflict = false;
    try {
        if (m_isNew) {
            co_await m_order->Insert();
        } else {
            // A colleague may have changed the order since the wizard read it.
            co_await RecordSaver::SaveCopy(m_order, m_original);
            // Fills the caller's own object, which is also the one handed back below.
            m_original->Assign(*m_order);
            m_original->ShallowCopy();
            m_original->NotifyPropertyChanged();
        }
    } catch (const ConflictError& error) {
        failure = MessageOf(error);
        conflict = true;
    } catch (const WriteError& error) {
        failure = MessageOf(error);
    }
    if (!failure.isEmpty()) {
        // The order as it is stored now, which the next OK saves onto.
        if (conflict)
            co_await Initialize();
        // Comes after Initialize, whose Evaluate may write its own notice to the same line and
        // would cover the error.
        ShowError(failure);
        co_return;
    }
    // A new order has no original, so the inserted record itself is the result.
    Accept({WizardOutcome::Kind::Stored, m_isNew ? m_order : m_original});
}

Handler WizardNewOrder::Delete()
{
    auto* question = new Message("Wollen Sie diesen Auftrag wirklich löschen?", "Auftrag löschen");
    question->SetYesNo(true);
    question->SetButtonTexts("OK", "Nein");
    if (!co_await question->ShowAsync())
        co_return;
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    try {
        // m_original is set here, because the delete button is shown for existing orders only.
        // Edits in the copy are dropped with the dialog.
        co_await m_original->Remove();
    } catch (const WriteError& error) {
        ShowError(MessageOf(error));
        co_return;
    }
    Accept({WizardOutcome::Kind::Deleted, m_original});
}

} // namespace korvane
