/*
 * Takes a partner's order through its states on a copy. The constructor builds the body, binds the
 * inputs to the copy and lets Prepare show the commands that fit the state. A command changes the
 * copy, saves it against the original and only then passes the values on to the original, which
 * the caller holds. After a write error the fields that a command has set are put back before
 * ShowFailure binds and prepares again, because the buttons follow the state.
 */
#include "features/orders/RequestDialog.h"

#include "controls/editor/RecordSaver.h"

#include "controls/editor/Field.h"
#include "controls/editor/Fields.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>

namespace korvane {

namespace {

using R = KorvaneOrders;

// The length of the visit that an offer creates, and the planned minutes of its order. A due date
// at 08:00 gives a visit until 10:00.
constexpr int OfferMinutes = 120;
// Written by SaveAsOrder; Prepare hides the confirm button for an order that carries it.
constexpr auto Confirmed = "ORDER_CONFIRMED";

bool IsBlank(const QString& text)
{
    // Spaces alone count as blank, so "  " does not pass as an order number.
    return text.trimmed().isEmpty();
}

} // namespace

// The copy is made from m_original, since the parameter has been moved from by then. This relies
// on m_original being declared before m_order.
RequestDialog::RequestDialog(KorvaneOrdersPtr order)
    : ResultDialog("Partneranfrage"),
      m_original(std::move(order)),
      m_order(Copy(m_original)),
      m_editCustomer(ui::CheckBox("chkCustomer", "Kundendaten bearbeiten")),
      m_documents(new ValueTable<QString>("listViewAttachments",
                                          {{.text = [](const QString& path) { return QFileInfo(path).fileName(); }}}))
{
    setObjectName("RequestDialog");
    m_documents->SetEmptyText("attach_file", "Keine Unterlagen");
    m_documents->setToolTip("Ein Doppelklick öffnet das Dokument.");
    // BuildBody sets m_form and m_customer, which the connections and the binding below use, so it
    // has to run before them.
    SetBody(BuildBody(), 0);
    SetPreferredSize(820, 640);
    m_delete = AddSideButton(ui::DangerButton("btnDelete", "Als gelöscht markieren", "delete"));
    m_save = AddButton(ui::Button("btnSave", "Speichern"));
    m_offer = AddButton(ui::PrimaryButton("btnSaveAsOffer", "Als Angebot speichern"));
    m_confirm = AddButton(ui::PrimaryButton("btnSaveAsOrder", "Auftrag bestätigen"));
    AddCancelButton("Schließen", "btnAbort");
    // Never over a date other than the one shown.
    ui::OnCommand(m_save, this, &RequestDialog::Save);
    ui::OnCommand(m_offer, this, &RequestDialog::SaveAsOffer);
    ui::OnCommand(m_confirm, this, &RequestDialog::SaveAsOrder);
    connect(m_delete, &QPushButton::clicked, this, &RequestDialog::MarkDeleted);
    connect(m_documents, &ValueTableBase::RowActivated, this, &RequestDialog::OpenDocument);
    // The box only shows or hides the customer's inputs; they are bound to the copy either way.
    connect(m_editCustomer, &QCheckBox::toggled, m_customer, &QWidget::setVisible);
    FieldBinding::BindAll(m_form, m_order);
    // Comes last, because it shows and hides the buttons made above and finds inputs by name below
    // m_form.
    Prepare();
}

// Sets m_form twice: first to the offer's form, then to the column that holds the customer's form
// too, so that lookups, binding and commits reach both. Prepare finds some inputs by the names
// given here; a renamed input has to be renamed there as well.
QWidget* RequestDialog::BuildBody()
{
    m_form = Form{Section("Angebot"),
                  Field(&R::OrderNumber).Caption("Angebotsnummer").Named("textBoxOrderNumber"),
                  Field(&R::CustomerNumber).Caption("Kundennummer").Named("textboxCustomeNumber"),
                  Field(&R::PP_Amount).Caption("Angebotssumme").Named("textboxPP_Amount").Unit("€"),
                  DateField(&R::DueDate).Caption("Termin").OnEdit([this] {
                      // A visit that was asked for on a day starts in the morning.
                      m_order->DueDate = m_order->DueDate.Date().AddHours(8);
                  }),
                  RecordBox(&R::PreferredEmployeeId, "KorvaneEmployee").Caption("Mitarbeiter"),
                  Section("Fahrzeug"),
                  Field(&R::PP_LicencePlate).Caption("Kennzeichen"),
                  Field(&R::PP_Manufacturer).Caption("Hersteller").Named("textboxManufacturer"),
                  Field(&R::PP_Model).Caption("Modell").Named("textboxModel"),
                  Field(&R::PP_HSN).Caption("HSN"),
                  Field(&R::PP_TSN).Caption("TSN"),
                  Field(&R::PP_VehicleIdentificationNumber).Caption("FIN"),
                  Field(&R::PP_InitialRegistration).Caption("Erstzulassung"),
                  Field(&R::PP_Kilometrage).Caption("Kilometerstand"),
                  Section("Versicherung"),
                  Field(&R::PP_InsuranceName).Caption("Versicherung"),
                  Field(&R::PP_InsuranceNumber).Caption("Versicherungsnummer"),
                  Field(&R::PP_InsuranceDamageNumber).Caption("Schadennummer"),
                  Field(&R::PP_Deductible).Caption("Selbstbeteiligung").Unit("€"),
                  NotesField(&R::PP_Comments, 2).Caption("Bemerkungen"),
                  NotesField(&R::PP_InternalComments, 2).Caption("Interne Bemerkungen")}
                 .widget;
    QWidget* customerForm =
        Form{Field(&R::PP_Company).Caption("Firma"),
             Field(&R::PP_Salutation).Caption("Anrede"),
             Field(&R::PP_FirstName).Caption("Vorname"),
             Field(&R::PP_LastName).Caption("Nachname"),
             Field(&R::PP_Address).Caption("Straße"),
             Beside({Field(&R::PP_Zip).Caption("PLZ").Width(80), Field(&R::PP_City).Caption("Ort")}),
             Field(&R::PP_Phone).Caption("Telefon"),
             Field(&R::PP_Email).Caption("E-Mail")}
            .widget;
    m_customer = ui::Named("gridCustomer", customerForm);
    // Matches the unticked box at the start, as toggled is only emitted when the box changes.
    m_customer->hide();
    auto* holder = ui::Column{m_form, ui::Heading("Kunde"), m_editCustomer, m_customer}.ToWidget();
    // The customer's inputs are bound with the others.
    m_form = holder;
    // editingFinished comes with Enter or when the field is left, so the server is not asked for
    // each key. The number is read from the input and need not be stored yet.
    connect(m_form->findChild<QLineEdit*>("textBoxOrderNumber"), &QLineEdit::editingFinished, this,
            [this] { ListDocuments(m_form->findChild<QLineEdit*>("textBoxOrderNumber")->text()); });
    // The dialog scrolls its body as a whole; the documents stay at the top beside the offer.
    m_documents->setMinimumHeight(200);
    return ui::Row{ui::Grow(holder),
                   ui::Column{ui::Named("textBlockAttachment", ui::Heading("Unterlagen")), m_documents, ui::Stretch()}}
        .Margins(theme::Padding)
        .ToWidget();
}

// A request can be saved or made an offer, an unconfirmed partner order can be confirmed, and an
// offer can be marked as deleted. In other states only closing and opening documents remain. Runs
// again after a failure, so each setting is made in both directions.
void RequestDialog::Prepare()
{
    const int state = m_order->OrderState;
    const bool request = state == OrderStateId::PartnerRequest;
    const bool openOrder = state == OrderStateId::PartnerOrder && m_order->PP_CommunicationState != Confirmed;
    m_save->setVisible(request);
    m_offer->setVisible(request);
    m_confirm->setVisible(openOrder);
    m_delete->setVisible(state == OrderStateId::PartnerOffer);
    // Enter stores what was typed; it never makes an offer, nor marks one as deleted.
    SetDefaultButton(request ? m_save : openOrder ? m_confirm : nullptr);
    // SaveAsOrder insists on both numbers, so they stay open until the order is confirmed. The
    // amount counts only when a request becomes an offer.
    for (const char* name : {"textBoxOrderNumber", "textboxCustomeNumber"})
        m_form->findChild<QWidget*>(name)->setEnabled(request || openOrder);
    m_form->findChild<QWidget*>("textboxPP_Amount")->setEnabled(request);
    if (const PartnerOrderState* partner = PartnerOrderStates::Find(state))
        SetTitle("Partneranfrage · " + partner->Description);
    ListDocuments(m_order->OrderNumber);
}

Task<QStringList> RequestDialog::GetAccompanying(QString orderNumber)
{
    // The number goes into a mask for the server's files: it must not widen it or reach into other folders. The
    // server takes brackets literally.
    static const QRegularExpression unsafe(R"([*?/\\]|\.\.)");
    // "47*" or "A..12" yields an empty list without asking the server; a single dot, as in "A.12",
    // passes.
    if (orderNumber.contains(unsafe))
        co_return QStringList();
    // The number 4711 gives the mask "*_4711.*", which fits "Angebot_4711.pdf" but not
    // "Angebot_14711.pdf".
    co_return co_await FileService::GetAccompanyingDocuments("*_" + orderNumber + ".*");
}

// The number is taken by value: the coroutine goes on after its first wait, when a caller's
// temporary string would be gone.
Handler RequestDialog::ListDocuments(QString orderNumber)
{
    // Prepare and the number field can both start a listing while an earlier one is still waiting.
    co_await m_listing.Begin();
    const BusyScope busy(m_documents->State());
    const QStringList documents = co_await GetAccompanying(orderNumber);
    m_documents->SetRows({documents.begin(), documents.end()});
}

Handler RequestDialog::OpenDocument()
{
    if (const auto document = m_documents->Current())
        co_await FileService::DownloadFileAndLaunch(*document, "", true);
}

// A WriteError goes on to the calling command before m_original is touched. The commands call
// Accept themselves once this has returned.
Task<> RequestDialog::StoreAndClose()
{
    co_await RecordSaver::SaveCopy(m_order, m_original);
    // The values go into the object that the host already holds, so the host's pointer stays valid
    // and shows the stored order.
    m_original->Assign(*m_order);
    m_original->ShallowCopy();
    m_original->NotifyPropertyChanged();
}

void RequestDialog::ShowFailure(const QString& failure)
{
    // After a colleague's change the order is shown as it is stored, and the next command goes onto it.
    FieldBinding::BindAll(m_form, m_order);
    // The state may differ from the one that the buttons were set up for.
    Prepare();
    ShowError(failure);
}

// SaveAsOffer and SaveAsOrder call this after the order is stored, so a refused save leaves no
// history step. The order's preferred employee is entered as the one concerned.
Task<> RequestDialog::AddHistory(QString state, QString note)
{
    const auto entry = std::make_shared<KorvaneOrdersHistory>();
    entry->OrderId = m_order->Id;
    entry->EmployeeId = m_order->PreferredEmployeeId;
    entry->State = state;
    entry->Note = note;
    co_await entry->Insert();
}

Handler RequestDialog::Save()
{
    // Brings what is still only in the inputs into the copy before it is saved.
    FieldBinding::CommitAll(m_form);
    SetBusy(true);
    // Ends the busy state on each way out, the early return after a failure included.
    const OnExit idle(this, [this] { SetBusy(false); });
    try {
        co_await StoreAndClose();
    } catch (const WriteError& error) {
        ShowFailure(MessageOf(error));
        co_return;
    }
    Accept(true);
}

Handler RequestDialog::SaveAsOffer()
{
    FieldBinding::CommitAll(m_form);
    // An offer of a negative amount is refused as one of none.
    if (m_order->PP_Amount <= 0) {
        co_await ui::Tell(m_order->PP_Amount == 0 ? "Bitte Angebotssumme eingeben!"
                                                  : "Die Angebotssumme muss größer als 0 sein!",
                          "Pflichtfeld", "Ja, mach ich");
        co_return;
    }
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    const auto item = std::make_shared<KorvaneOrderItem>();
    item->OrderId = m_order->Id;
    item->EmployeeId = m_order->PreferredEmployeeId;
    item->StartDateTime = m_order->DueDate;
    item->EndDateTime = m_order->DueDate.AddMinutes(OfferMinutes);
    item->SubItem_TimeNeeded = OfferMinutes;
    // C++ does not allow co_await inside a catch block, and undoing the visit has to wait for the
    // server. The message is therefore carried out of the handler.
    QString failure;
    try {
        // The visit goes first, so the order's fields change only once the visit exists. The order
        // is then saved with the new state.
        co_await item->Insert();
        m_order->Scheduled = true;
        m_order->PlannedMinutes = OfferMinutes;
        m_order->OrderState = OrderStateId::PartnerOffer;
        m_order->StartDateTime = m_order->DueDate;
        co_await RecordSaver::SaveCopy(m_order, m_original);
    } catch (const WriteError& error) {
        failure = MessageOf(error);
    }
    if (!failure.isEmpty()) {
        // Has to happen before ShowFailure: with the state left at PartnerOffer, Prepare would
        // hide the request's buttons and show the one for deleting.
        m_order->Scheduled = m_original->Scheduled;
        m_order->PlannedMinutes = m_original->PlannedMinutes;
        m_order->OrderState = m_original->OrderState;
        m_order->StartDateTime = m_original->StartDateTime;
        // An offer whose order did not change would leave a visit behind that nothing refers to.
        if (item->Id != 0)
            co_await item->Remove();
        ShowFailure(failure);
        co_return;
    }
    // The host's order gets the values only now that both the visit and the order are stored.
    m_original->Assign(*m_order);
    m_original->ShallowCopy();
    m_original->NotifyPropertyChanged();
    co_await AddHistory("PP_OFFER", "angeboten");
    Accept(true);
}

Handler RequestDialog::SaveAsOrder()
{
    FieldBinding::CommitAll(m_form);
    if (IsBlank(m_order->OrderNumber)) {
        co_await ui::Tell("Bitte Angebotsnummer eingeben!", "Pflichtfeld");
        co_return;
    }
    if (IsBlank(m_order->CustomerNumber)) {
        co_await ui::Tell("Bitte Kundennummer eingeben!", "Pflichtfeld", "Alles klar");
        co_return;
    }
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    // Both are set on the copy first, because StoreAndClose saves the copy as it stands.
    m_order->PP_CommunicationState = Confirmed;
    m_order->OrderState = OrderStateId::PartnerOrderConfirmation;
    try {
        co_await StoreAndClose();
    } catch (const WriteError& error) {
        // Without this the order would look confirmed to Prepare, and the user could not try
        // again.
        m_order->PP_CommunicationState = m_original->PP_CommunicationState;
        m_order->OrderState = m_original->OrderState;
        ShowFailure(MessageOf(error));
        co_return;
    }
    co_await AddHistory("PP_ORDER", "bestätigt");
    Accept(true);
}

Handler RequestDialog::MarkDeleted()
{
    if (!co_await ui::Ask("Soll dieser Datensatz wirklich als gelöscht markiert werden?", "Löschung"))
        co_return;
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    // The order stays in the table; only its state says that it is deleted.
    m_order->OrderState = OrderStateId::PartnerDeleted;
    try {
        co_await StoreAndClose();
    } catch (const WriteError& error) {
        m_order->OrderState = m_original->OrderState;
        ShowFailure(MessageOf(error));
        co_return;
    }
    Accept(true);
}

} // namespace korvane
