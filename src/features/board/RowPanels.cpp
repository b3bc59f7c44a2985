/*
 * Builds two panels for one employee: one edits reservations in place, the other creates an order.
 * In the first, selecting a row fills the editor, and an edit goes from its input through
 * StoreDates or StoreText into Store, which saves, refreshes the list and emits Changed. m_filling
 * marks the stretches where code sets the inputs, so that these do not count as edits. The second
 * needs Initialize after construction to load the order types; until then its save button stays
 * disabled. Slow work runs in coroutines, so the selection may change between a co_await and the
 * lines after it.
 */
#include "features/board/RowPanels.h"

#include "controls/inputs/SelectBox.h"
#include "controls/inputs/TimeTextBox.h"
#include "core/Format.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/board/NewOrder.h"
#include "store/Table.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/Theme.h"
#include "ui/TimeInput.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace korvane::board {
namespace {

using R = KorvaneEmployeeReservation;

// Gives the swatch in the list and the entry in the choice the same colour. "Gelb" has no branch
// of its own: it takes the last return, as an empty or unknown name does.
QColor ColourOf(const QString& name)
{
    if (name == "Rot")
        return QColor(0xff, 0x45, 0x00);
    if (name == "Blau")
        return QColor(0xad, 0xd8, 0xe6);
    return QColor(0xff, 0xff, 0xe0);
}

} // namespace

// The order is relied on: ShowSelected falls back to index 1, which must stay "Gelb" to match the
// last return of ColourOf. The names themselves are stored in ReasonColor, so after renaming an
// entry, reservations with the old name would count as unknown.
const QStringList& ReservationPanel::Colours()
{
    static const QStringList colours{"Rot", "Gelb", "Blau"};
    return colours;
}

// The employee must not be null, since its name is read here. Only the date of `day` is kept, for
// Add to pass on.
ReservationPanel::ReservationPanel(KorvaneEmployeePtr employee, std::vector<KorvaneEmployeeReservationPtr> reservations,
                                   LocalTime day, planning::PromptsPtr prompts)
    : m_employee(std::move(employee)),
      m_prompts(std::move(prompts)),
      m_day(day.Date()),
      m_list(new ValueTable<KorvaneEmployeeReservationPtr>(
          "ListViewReservations", {{"Zeitraum",
                                    [](const KorvaneEmployeeReservationPtr& r) {
                                        return FormatDate(r->StartDate) + " – " + FormatDate(r->EndDate);
                                    },
                                    160},
                                   {"Grund",
                                    [](const KorvaneEmployeeReservationPtr& r) { return r->Reason; },
                                    0,
                                    Qt::AlignLeft,
                                    {},
                                    [](const KorvaneEmployeeReservationPtr& r) {
                                        QPixmap swatch(12, 12);
                                        swatch.fill(ColourOf(r->ReasonColor));
                                        return QIcon(swatch);
                                    }}})),
      m_editor(new QWidget),
      m_start(ui::DateEdit("pickerStart")),
      m_end(ui::DateEdit("pickerEnd")),
      m_reason(ui::LineEdit("textboxReason")),
      m_colour(ui::ComboBox("comboboxColor", Colours())),
      m_remove(ui::DangerButton("btnRemove", "Entfernen", "delete"))
{
    setObjectName("ReservationFlyout");
    for (int index = 0; index < Colours().size(); ++index)
        m_colour->setItemData(index, ColourOf(Colours()[index]), Qt::BackgroundRole);
    m_list->SetKey([](const KorvaneEmployeeReservationPtr& r) { return r->Id; });
    m_list->SetRows(std::move(reservations));
    auto* name = ui::Label(m_employee->FullName(), theme::StrongFont());
    name->setObjectName("employeeName");
    auto* add = ui::Button("btnAdd", "Neue Reservierung", "add");
    auto* form = new QFormLayout(m_editor);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow("Beginn:", m_start);
    form->addRow("Ende:", m_end);
    form->addRow("Grund:", m_reason);
    form->addRow("Farbe:", m_colour);
    m_editor->setObjectName("gridInput");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_editor);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(add);
    layout->addLayout(buttons);
    // Runs before the connections are made, so the first filling of the inputs reaches no handler
    // through a signal.
    ShowSelected();
    connect(m_list, &ValueTableBase::CurrentChanged, this, &ReservationPanel::ShowSelected);
    connect(m_start, &DateInput::DateChanged, this, [this] { StoreDates(); });
    connect(m_end, &DateInput::DateChanged, this, [this] { StoreDates(); });
    // textEdited and activated fire for the user's input only, not for setText or setCurrentIndex.
    // Each keystroke in the reason is stored.
    connect(m_reason, &QLineEdit::textEdited, this, [this] { StoreText(); });
    connect(m_colour, &QComboBox::activated, this, [this] { StoreText(); });
    ui::OnClick(add, this, &ReservationPanel::Add);
    ui::OnClick(m_remove, this, &ReservationPanel::Remove);
}

void ReservationPanel::ShowSelected()
{
    const auto current = m_list->Current();
    m_editor->setVisible(current.has_value());
    m_remove->setEnabled(current.has_value());
    if (!current)
        return;
    // Without this mark, setting the start date could run StoreDates while m_end still holds the
    // end of the previously selected row, and save that mix to the new one.
    m_filling = true;
    m_start->SetDate((*current)->StartDate.ToQDate());
    m_end->SetDate((*current)->EndDate.ToQDate());
    m_reason->setText((*current)->Reason);
    const int colour = int(Colours().indexOf((*current)->ReasonColor));
    // indexOf gives -1 for a name outside Colours(), for example "Lila", and the choice then shows
    // index 1; "Blau" gives 2 and is shown as it is.
    m_colour->setCurrentIndex(colour < 0 ? 1 : colour);
    // Has to be cleared before the StoreText below, which returns at once while it is set.
    m_filling = false;
    // A colour that the choice does not know becomes the yellow that it shows, so that the row marks it alike.
    if (colour < 0)
        StoreText();
}

Handler ReservationPanel::Add()
{
    const auto reservation = co_await planning::AddReservation(m_employee->Id, m_day);
    // Read after the wait, so that changes made to the list meanwhile are kept.
    auto rows = m_list->Rows();
    rows.push_back(reservation);
    m_list->SetRows(std::move(rows));
    m_list->Select([&](const KorvaneEmployeeReservationPtr& r) { return r == reservation; });
    emit Changed(m_employee->Id);
}

Handler ReservationPanel::Remove()
{
    // A copy of the selection, taken before the wait: the row erased below is the one that was
    // deleted, even if another is selected by then.
    const auto current = m_list->Current();
    if (!current)
        co_return;
    co_await planning::DeleteReservation(*current);
    auto rows = m_list->Rows();
    std::erase(rows, *current);
    m_list->SetRows(std::move(rows));
    ShowSelected();
    emit Changed(m_employee->Id);
}

Handler ReservationPanel::StoreDates()
{
    const auto current = m_list->Current();
    if (!current || m_filling)
        co_return;
    const auto reservation = *current;
    // Equal dates pass. With 3 to 5 May stored, moving the start to 7 May ends up here, and the
    // pickers return to 3 and 5 May. Setting both spares finding out which one changed, and
    // m_filling keeps that from being stored.
    if (m_start->Date() > m_end->Date()) {
        // The picker that was changed goes back.
        m_filling = true;
        m_start->SetDate(reservation->StartDate.ToQDate());
        m_end->SetDate(reservation->EndDate.ToQDate());
        m_filling = false;
        co_return;
    }
    co_await Store(reservation, {{&R::StartDate, LocalTime(m_start->Date())}, {&R::EndDate, LocalTime(m_end->Date())}});
}

Handler ReservationPanel::StoreText()
{
    const auto current = m_list->Current();
    if (!current || m_filling)
        co_return;
    co_await Store(*current, {{&R::Reason, m_reason->text()}, {&R::ReasonColor, m_colour->currentText()}});
}

// Taken by value, the parameters live in the coroutine's own frame and stay valid across its
// waits.
Handler ReservationPanel::Store(KorvaneEmployeeReservationPtr reservation, std::vector<ColumnValue> values)
{
    // co_await is not allowed inside a catch block, so the handler only sets this flag and the
    // message follows later. An exception other than GoneError leaves the method, with the list
    // untouched and no Changed.
    bool gone = false;
    try {
        co_await reservation->SaveValues(std::move(values));
    } catch (const GoneError&) {
        gone = true;
    }
    if (gone) {
        auto rows = m_list->Rows();
        std::erase(rows, reservation);
        m_list->SetRows(std::move(rows));
        ShowSelected();
        // Emitted before the message is awaited, so that reloading the row need not wait for the
        // user to dismiss it.
        emit Changed(m_employee->Id);
        co_await planning::TellItemWasDeleted(m_prompts);
        co_return;
    }
    // The same rows again, so that the table shows the record's new period, reason and swatch.
    m_list->SetRows(m_list->Rows());
    emit Changed(m_employee->Id);
}

NewOrderPanel::NewOrderPanel(KorvaneEmployeePtr employee, LocalTime start)
    : m_employee(std::move(employee)),
      m_customer(new SelectBox("KorvaneCustomer")),
      m_orderType(ui::ComboBox("comboBoxOrderType")),
      m_subState(ui::ComboBox("comboBoxSubState", {"Normal", "Reservierung"})),
      m_date(ui::DateEdit("txtStartDate")),
      m_time(ui::TimeEdit("txtStartTime")),
      m_duration(new TimeTextBox),
      m_shortDescription(ui::LineEdit("textboxShortDescription")),
      m_description(ui::TextArea("textboxDescription", 3)),
      m_note(ui::LineEdit("TextBoxNote")),
      m_save(ui::PrimaryButton("BtnSave", "Speichern", "save"))
{
    setObjectName("NewOrderFlyout");
    m_customer->setObjectName("selectBoxCustomer");
    m_duration->setObjectName("TimeNeededInput");
    m_date->SetDate(start.ToQDate());
    m_time->SetTime(start.ToQTime());
    auto* name = ui::Label(m_employee->FullName(), theme::StrongFont());
    name->setObjectName("textblockEmployeeName");
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(name);
    form->addRow("Kunde:", m_customer);
    form->addRow("Auftragsart:", m_orderType);
    form->addRow("Art:", m_subState);
    form->addRow("Datum:", m_date);
    form->addRow("Uhrzeit:", m_time);
    form->addRow("Dauer:", m_duration);
    form->addRow("Kurzbeschreibung:", m_shortDescription);
    form->addRow("Beschreibung:", m_description);
    form->addRow("Notiz:", m_note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    form->addRow(buttons);
    UpdateSave();
    connect(m_customer, &SelectBox::IdChanged, this, &NewOrderPanel::UpdateSave);
    connect(m_duration, &QLineEdit::textChanged, this, &NewOrderPanel::UpdateSave);
    ui::OnCommand(m_save, this, &NewOrderPanel::Save);
}

Handler NewOrderPanel::Initialize()
{
    const auto types = co_await Table::Select<KorvaneOrderType>();
    for (const auto& type : types)
        m_orderType->addItem(type->Name, type->Id);
    if (m_orderType->count() > 0)
        m_orderType->setCurrentIndex(0);
    // The order type has no connection to UpdateSave, so the button is checked again here: a
    // customer and duration entered while the types were loading take effect now. Without any type
    // it stays disabled.
    UpdateSave();
}

LocalTime NewOrderPanel::StartDateTime() const
{
    return LocalTime(m_date->Date(), m_time->Time());
}

// Checks only that input is present; the index is -1 while the choice has no entries. A duration
// text that comes to 0 minutes enables the button, and Save then turns it down.
void NewOrderPanel::UpdateSave()
{
    m_save->setEnabled(m_customer->Id() != 0 && m_orderType->currentIndex() >= 0 && !m_duration->text().isEmpty());
}

Handler NewOrderPanel::Save()
{
    // Finish runs first, and Minutes is asked only if it succeeded.
    if (!m_duration->Finish() || m_duration->Minutes() <= 0) {
        co_await ui::TellError("Die Dauer fehlt.");
        co_return;
    }
    // Runs however the coroutine ends from here on, by an exception too, and derives the button's
    // state from the inputs instead of just enabling it. Until then the disabled button keeps a
    // second click from creating a second order.
    const OnExit enable(this, [this] { UpdateSave(); });
    m_save->setEnabled(false);
    // subState is the position in the choice, 0 for "Normal" and 1 for "Reservierung", so the
    // order of those entries matters. The order type goes by the Id attached in Initialize, not by
    // its position.
    const planning::PlanResult result =
        co_await planning::CreateOrderOnRow({.employee = m_employee,
                                             .customerId = m_customer->Id(),
                                             .orderTypeId = m_orderType->currentData().toInt(),
                                             .subState = m_subState->currentIndex(),
                                             .start = StartDateTime(),
                                             .timeNeeded = m_duration->Minutes(),
                                             .shortDescription = m_shortDescription->text(),
                                             .description = m_description->toPlainText(),
                                             .note = m_note->text()},
                                            {});
    // Without `done` nothing is emitted, and the panel keeps what was entered.
    if (result.done)
        emit Saved(m_employee->Id);
}

} // namespace korvane::board
