/*
 * Shows one planned item in a side panel and runs the planning operations behind its buttons. The
 * constructor builds the fixed widgets with the action buttons hidden; SetDataSource then reads
 * the stored item, fills the grids and reveals the buttons that suit the item's state. It leaves
 * m_item and m_order behind, which the button handlers rely on, so it has to succeed before a
 * handler may run. Each handler gives its operation to Run, which disables the button and turns
 * the result into Finished or Gone for the owner of the panel.
 */
#include "features/board/PlannedItemPanel.h"

#include "controls/editor/PropertyGrid.h"
#include "controls/inputs/KorDouble.h"
#include "controls/inputs/TimeTextBox.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "core/Log.h"
#include "features/board/ItemButtons.h"
#include "features/orders/CategorySelectionControl.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/board/ItemCommands.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/Table.h"
#include "store/TimeParts.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Buttons.h"
#include "ui/CommandRefusal.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Theme.h"
#include "ui/ToggleSwitch.h"
#include "ui/markup/Bindings.h"
#include "ui/markup/Markup.h"
#include "ui/markup/MarkupView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvane::board {
namespace {

QLabel* Value(const QString& text)
{
    // Word wrap keeps long text inside the panel's width, and the mouse selection lets the user
    // copy it, which a plain QLabel does not allow.
    QLabel* label = ui::Label(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// A caption beside an input, in the look of the value list's captions above it.
QLabel* InputCaption(const QString& name, const QString& text)
{
    return ui::Named(name, ui::Label(text, theme::Font(), theme::TextSecondary));
}

QString DateTimeText(LocalTime time)
{
    // An unset time gives an empty text, so a family row whose member has no end reads as its
    // start followed by a bare dash.
    return time.IsSet() ? time.ToString(u"dd.MM.yy HH:mm") : QString();
}

} // namespace

PlannedItemPanel::PlannedItemPanel(planning::PromptsPtr prompts)
    : m_prompts(std::move(prompts)),
      m_values(ui::Named("propertyGrid", new PropertyGrid({}, PropertyGrid::Scrolling::ByHost))),
      m_timeParts(ui::Named("propertyGridTimeParts", new PropertyGrid({}, PropertyGrid::Scrolling::ByHost))),
      m_categories(new CategorySelectionControl),
      m_family(ui::Named("gridSplit", new QWidget)),
      m_familyRows(new QVBoxLayout),
      m_durationRow(new QWidget),
      m_durationCaption(InputCaption("textblockTime", "Dauer (Std.):")),
      m_duration(new TimeTextBox(15)),
      m_durationText(ui::Named("TimeNeededTextblock", Value({}))),
      m_subObject(new ToggleSwitch("toggle_subobject")),
      m_sync(new ToggleSwitch("toggle_sync")),
      m_offer(new QWidget),
      m_offerNumber(ui::LineEdit("textboxOfferNumber")),
      m_offerAmount(ui::Named("kordoubleOfferAmount", new KorDouble)),
      m_save(ui::PrimaryButton("save", "Speichern", "save")),
      m_send(ui::Button("send", "Freigeben", "send")),
      m_delete(ui::Button("delete", "Ausplanen", "event_busy")),
      m_storno(ui::DangerButton("storno", "Stornieren", "block")),
      m_planNew(ui::Button("plannew", "Zurückholen", "undo")),
      m_planNewAndDelete(ui::Button("plannew_delete", "Zurückholen und ausplanen", "remove_done"))
{
    setObjectName("flyoutPlannedItem");
    m_duration->setObjectName("TimeNeededInput");
    // The sub-object switch only shows what the item is; nothing stores it.
    m_subObject->setEnabled(false);
    m_subObject->setAccessibleName("Teileinsatz");
    m_sync->setAccessibleName("Synchron zum Haupteinsatz");
    // Only a partner order shows its offer, and only to be looked at.
    m_offerNumber->setReadOnly(true);
    m_offerAmount->setReadOnly(true);

    auto* duration = new QGridLayout(m_durationRow);
    duration->setContentsMargins(0, 0, 0, 0);
    duration->setHorizontalSpacing(theme::Padding);
    duration->addWidget(m_durationCaption, 0, 0);
    m_durationCaption->setBuddy(m_duration);
    duration->addWidget(m_duration, 0, 1);
    duration->addWidget(m_durationText, 0, 2);
    // The switches of this row and the next span columns 1 and 2, because the first row needs
    // column 1 for the duration box and column 2 for the plain text that replaces it.
    // SetDataSource looks both captions up by object name to hide them with their switches;
    // findChild gives null for a name that does not match.
    duration->addWidget(InputCaption("textblockSubobject", "Teileinsatz:"), 1, 0);
    duration->addWidget(m_subObject, 1, 1, 1, 2);
    duration->addWidget(InputCaption("textblock_sync", "Synchron zum Haupteinsatz:"), 2, 0);
    duration->addWidget(m_sync, 2, 1, 1, 2);
    duration->setColumnStretch(2, 1);

    auto* offer = new QGridLayout(m_offer);
    offer->setContentsMargins(0, 0, 0, 0);
    offer->setHorizontalSpacing(theme::Padding);
    offer->addWidget(InputCaption("textblockOfferNumber", "Angebotsnummer:"), 0, 0);
    offer->addWidget(m_offerNumber, 0, 1);
    offer->addWidget(InputCaption("textblockOfferAmount", "Angebotsbetrag (€):"), 1, 0);
    offer->addWidget(m_offerAmount, 1, 1);
    offer->setColumnStretch(2, 1);
    m_offerNumber->setMaximumWidth(180);
    // Stays hidden until SetDataSource finds a partner order.
    m_offer->hide();

    m_familyRows->setContentsMargins(0, 0, 0, 0);
    m_familyRows->addWidget(ui::Label("Aufteilung", theme::StrongFont(), theme::Accent));
    // ShowFamily finds this inner widget by its object name and adds a label for each family
    // member to its layout, so the name and the layout must both be in place. The heading stays
    // outside it, in m_familyRows.
    auto* familyList = ui::Named("listviewSplits", new QWidget);
    familyList->setLayout(new QVBoxLayout);
    familyList->layout()->setContentsMargins(0, 0, 0, 0);
    m_familyRows->addWidget(familyList);
    m_family->setLayout(m_familyRows);
    m_family->hide();

    auto* buttons = new QGridLayout;
    buttons->setSpacing(theme::Gap);
    // The order of this list is the order in the grid, two buttons to a row: index 3, m_storno,
    // goes to row 3 / 2 = 1 and column 3 % 2 = 1. They start hidden, as which of them apply is
    // known only once SetDataSource has read the item.
    const QList<QPushButton*> all{m_save, m_send, m_delete, m_storno, m_planNew, m_planNewAndDelete};
    for (qsizetype index = 0; index < all.size(); ++index) {
        buttons->addWidget(all[index], int(index / 2), int(index % 2));
        all[index]->hide();
    }
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("gridMain");
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme::Gap);
    // SetDataSource inserts the user-defined block at index 1 of this layout, so m_values has to
    // stay the first entry for the block to appear directly beneath it.
    layout->addWidget(m_values);
    layout->addWidget(m_offer);
    layout->addWidget(m_durationRow);
    layout->addWidget(m_family);
    layout->addWidget(m_timeParts);
    layout->addSpacing(theme::Gap);
    layout->addWidget(m_categories);
    layout->addLayout(buttons);
    layout->addStretch(1);

    ui::OnCommand(m_save, this, &PlannedItemPanel::Save);
    ui::OnClick(m_send, this, &PlannedItemPanel::Send);
    ui::OnClick(m_delete, this, &PlannedItemPanel::Delete);
    ui::OnClick(m_storno, this, &PlannedItemPanel::Storno);
    ui::OnClick(m_planNew, this, &PlannedItemPanel::PlanNew);
    ui::OnClick(m_planNewAndDelete, this, &PlannedItemPanel::PlanNewAndDelete);
}

// Reads, compares, copies and then shows; the order matters because the copy overwrites the
// caller's record. A null item gives false in silence, a deleted one gives false after the user
// has been told. In both cases m_item is left as it was and no button is revealed.
Guarded<bool> PlannedItemPanel::SetDataSource(KorvaneOrderItemPtr item)
{
    if (!item)
        co_return false;
    const KorvaneOrderItemPtr stored = co_await planning::ReadStored(item->Id);
    if (!stored) {
        co_await planning::TellItemWasDeleted(m_prompts);
        co_return false;
    }
    // Has to run before CopyProperties below: once the stored values are in item, both records
    // agree and a change by somebody else could no longer be seen. The result is kept, as it later
    // shows the warning and switches the inputs off.
    m_changedByOther = planning::IsChangedByOther(*item, *stored);
    // The board's copy carries what the join and the row added. The commands check against what is shown here.
    Table::CopyProperties(*stored, *item);
    item->Modified = stored->Modified;
    item->ModifiedBy = stored->ModifiedBy;
    // This is the caller's record itself, not a copy, so the values written into it here are also
    // seen by whoever else holds the pointer.
    m_item = item;
    // An item without an order gets an empty one here, so that m_order can be dereferenced from
    // now on; an order Id of 0 marks that case below. item->Order keeps the null pointer all the
    // same.
    m_order = stored->Order ? stored->Order : std::make_shared<KorvaneOrders>();
    item->Order = stored->Order;
    const KorvaneOrders& order = *m_order;
    // The item's own state where it has one, else its order's; it decides the buttons and the state shown.
    if (order.Id != 0)
        item->OrderState = order.OrderState;
    if (item->OrderItemState != 0)
        item->OrderState = item->OrderItemState;
    // With an order state of 2 and an item state of 0 this is 2; with an item state of 4 it is 4.
    // It must be read after both assignments above, or the buttons would follow an outdated state.
    const int state = item->OrderState;
    const Task<KorvaneEmployeePtr> employee = Table::Get<KorvaneEmployee>(item->EmployeeId);
    const int mainId = item->IsSubItem ? item->SubItemParentOrderItemId : item->Id;
    // For a main item this is the item itself, for a share its parent is read. The sync switch and
    // ShowFamily both test main->Id against 0 before they rely on the parent.
    const KorvaneOrderItemPtr main = item->IsSubItem ? co_await Table::Get<KorvaneOrderItem>(mainId) : item;

    // Categories and flags can be changed while the order is open or planned.
    if (order.Id != 0) {
        m_categories->SetRecord(m_order);
        if (order.OrderState != OrderStateId::New && order.OrderState != OrderStateId::Planned)
            m_categories->SetReadonly();
    } else {
        m_categories->hide();
    }

    const auto settings = Generell::KorvaneSettings;
    if (settings && !settings->AdditionalOrderProperties.isEmpty()) {
        // Users edit this markup; a fault in it leaves the block out.
        try {
            auto* extra = new MarkupView;
            extra->setObjectName("AdditionalOrderProperties");
            extra->Show(Markup(settings->AdditionalOrderProperties),
                        BindRecords({{"KorvaneOrders", m_order}, {"KorvaneOrderItem", item}}));
            // Index 1 lies directly under m_values. The cast relies on the panel's own layout
            // being the QVBoxLayout made in the constructor.
            qobject_cast<QBoxLayout*>(layout())->insertWidget(1, extra);
        } catch (const Error& error) {
            // The fault is logged and the fill goes on, so the standard fields and the buttons
            // still appear.
            Log::LogError(error, "flyoutPlannedItem AdditionalOrderProperties");
        }
    }

    // A share on the main item's own employee cannot run beside it.
    m_sync->setEnabled(!(item->IsSubItem && main->Id != 0 && main->EmployeeId == item->EmployeeId));
    m_subObject->setChecked(item->IsSubItem);
    if (order.IsPartnerOrder) {
        m_offerNumber->setText(order.OrderNumber);
        m_offerAmount->SetDblValue(order.PP_Amount);
    }
    m_offer->setVisible(order.IsPartnerOrder);
    if (m_changedByOther)
        m_values->SetWarning(Lang::GetString("changed_warning"));
    ShowValues(*item, *co_await employee);

    // Without settings the short circuit makes allowEndModifying false instead of reading through
    // a null pointer.
    const ItemButtons buttons = ItemButtons::For({.state = state,
                                                  .isSubItem = item->IsSubItem,
                                                  .clientGenerated = item->ClientGenerated,
                                                  .isChildOrder = !order.ParentOrderNumber.isEmpty(),
                                                  .isPartnerOrder = order.IsPartnerOrder,
                                                  .changedByOther = m_changedByOther,
                                                  .allowEndModifying = settings && settings->AllowOrderEndModifying});
    // Box and text get the same minutes, and at most one of them is shown: the box when the
    // duration is editable, the text when it is not and the order is no partner order. The box is
    // filled even when hidden, because Save reads its minutes from there.
    m_duration->SetMinutes(item->SubItem_TimeNeeded);
    m_durationText->setText(HoursAndMinutes(item->SubItem_TimeNeeded));
    // A partner order has no duration of its own to show, unless the settings make it editable everywhere.
    m_durationCaption->setVisible(!order.IsPartnerOrder || buttons.durationEditable);
    m_duration->setVisible(buttons.durationEditable);
    m_durationText->setVisible(!order.IsPartnerOrder && !buttons.durationEditable);
    m_subObject->setVisible(!order.IsPartnerOrder);
    m_durationRow->findChild<QWidget*>("textblockSubobject")->setVisible(!order.IsPartnerOrder);
    m_sync->setVisible(buttons.syncSwitch);
    m_durationRow->findChild<QWidget*>("textblock_sync")->setVisible(buttons.syncSwitch);
    // Set even while the switch is hidden, because Save reads its state in any case and would
    // otherwise pass on a value that is not the item's.
    m_sync->setChecked(item->SubItem_IsSychron);
    m_save->setVisible(buttons.save);
    // What the settings show all the same is shown as stored, and is not offered.
    for (QWidget* input : std::initializer_list<QWidget*>{m_save, m_duration, m_sync})
        if (m_changedByOther)
            input->setEnabled(false);
    m_send->setVisible(buttons.send);
    m_delete->setVisible(buttons.remove);
    m_storno->setVisible(buttons.storno);
    m_planNew->setVisible(buttons.planNew);
    m_planNewAndDelete->setVisible(buttons.planNewAndDelete);

    co_await ShowFamily(item, main);
    ShowTimeParts(*item);
    co_return true;
}

void PlannedItemPanel::ShowValues(const KorvaneOrderItem& item, const KorvaneEmployee& employee)
{
    const KorvaneOrders& order = *m_order;
    PropertyGrid& grid = *m_values;
    // Captions that go through this helper are language keys; those given to grid.AddContent
    // directly are literal text and do not change with the language.
    const auto add = [&grid](const QString& key, const AnyValue& value) {
        grid.AddContent(Lang::GetString(key), value);
    };
    grid.AddTitle(Lang::GetString("txt_order"));
    add("txt_ordernumber", order.OrderNumber);
    if (!order.ParentOrderNumber.isEmpty())
        add("parentordernumber_txt", order.ParentOrderNumber);
    if (!order.ChildOrderNumber.isEmpty())
        add("childordernumber_txt", order.ChildOrderNumber);
    add("table_state", item.OrderStateName());
    add("txt_description", order.ShortDescription);
    add("table_timeneeded", order.TimeNeeded);
    if (order.IsPartnerOrder) {
        grid.AddTitle("Fahrzeug");
        grid.AddContent("Kennzeichen", order.PP_LicencePlate);
        grid.AddContent("Hersteller", order.PP_Manufacturer);
        grid.AddContent("Modell", order.PP_Model);
        grid.AddContent("Sonstiges", order.PP_Other);
        grid.AddContent("HSN", order.PP_HSN);
        grid.AddContent("TSN", order.PP_TSN);
        grid.AddContent("Fahrgestellnummer", order.PP_VehicleIdentificationNumber);
        grid.AddContent("Erstzulassung", order.PP_InitialRegistration);
        grid.AddContent("Kilometerstand", order.PP_Kilometrage);
        grid.AddTitle("Versicherung");
        grid.AddContent("Versicherungsname", order.PP_InsuranceName);
        grid.AddContent("Versicherungsnummer", order.PP_InsuranceNumber);
        grid.AddContent("Selbstbeteiligung", order.PP_Deductible);
        grid.AddContent("Bemerkung", order.PP_Comments);
    } else {
        add("person_count", order.NecessaryEmployeeCount);
    }
    grid.AddTitle(Lang::GetString("working_location"));
    if (order.IsPartnerOrder) {
        grid.AddContent("Firma", order.PP_Company);
        grid.AddContent("Vorname", order.PP_FirstName);
    }
    add("txt_name", order.CustomerName);
    add("txt_address1", order.CustomerAddress1);
    // Trimmed, so that a missing zip or city leaves no stray blank.
    add("txt_zip_city", (order.CustomerZip + " " + order.CustomerCity).trimmed());
    add("tt_distance", FormatPattern(item.Distance, u"######"));
    grid.AddTitle(Lang::GetString("tt_operation"));
    if (employee.Id != 0)
        add("txt_employee", (employee.FirstName + " " + employee.LastName).trimmed());
    add("tt_start", item.StartDateTime);
    // The customer's start gets a row only when it differs: an item from 08:00 with the customer
    // at 08:30 shows both, one that begins at the customer shows its start once.
    if (item.StartDateTime != item.CustomerStartDateTime())
        add("tt_customer_start", item.CustomerStartDateTime());
    if (order.IsPartnerOrder)
        return;
    // Together with the next condition this gives one or two end rows, never none. A customer end
    // of 15:30 and an item end of 16:00 give both, or just 15:30 when the home ride is suppressed;
    // if both are 16:00, only tt_end appears.
    if (item.EndDateTime != item.CustomerEndDateTime())
        add("tt_customer_end", item.CustomerEndDateTime());
    if (!item.SupressHomeRide || item.EndDateTime == item.CustomerEndDateTime())
        add("tt_end", item.EndDateTime);
    add("tt_item_timeneeded", HoursAndMinutes(item.SubItem_TimeNeeded));
    add("TimeTo", HoursAndMinutes(int(item.DrivingTimeToCustomer)));
}

// Lists the parts of a split item whichever part was opened: a share searches by its parent's id,
// a main item by its own. Rows are added and none removed, so a second fill of the same panel
// would repeat them.
Guarded<> PlannedItemPanel::ShowFamily(KorvaneOrderItemPtr item, KorvaneOrderItemPtr main)
{
    // The main item first, then its shares.
    auto family = co_await Table::Select<KorvaneOrderItem>(Where(
        &KorvaneOrderItem::SubItemParentOrderItemId, item->IsSubItem ? item->SubItemParentOrderItemId : item->Id));
    // No shares means that the item is not split, and the block keeps the hidden state from the
    // constructor.
    if (family.empty())
        co_return;
    // The query matches on the parent id and so finds shares; the main item is put in front by
    // hand, provided it was found.
    if (main->Id != 0)
        family.insert(family.begin(), main);
    QLayout* rows = m_family->findChild<QWidget*>("listviewSplits")->layout();
    for (const auto& member : family) {
        const auto employee = co_await Table::Get<KorvaneEmployee>(member->EmployeeId);
        rows->addWidget(Value(employee->LastName + " " + employee->FirstName + "   " +
                              DateTimeText(member->StartDateTime) + " – " + DateTimeText(member->EndDateTime)));
    }
    // Comes after all the awaited employee reads, so that the block does not appear half filled.
    m_family->show();
}

void PlannedItemPanel::ShowTimeParts(const KorvaneOrderItem& item)
{
    // Returns before the title is added, so an item without time parts gets no empty heading.
    if (item.TimePartsInfo.isEmpty())
        return;
    m_timeParts->AddTitle("Zeitaufteilung");
    for (const TimePartRow& part : TimePartRows(item.TimePartsInfo, item.SupressHomeRide))
        m_timeParts->AddContent(Lang::GetString(part.type), part.Duration());
}

// The command is taken by value, so what it has captured lives in this coroutine until the
// operation has ended.
Handler PlannedItemPanel::Run(QPushButton* button, std::function<Task<planning::PlanResult>()> command, Refused refused)
{
    // Blocks a second click while the operation is still awaited.
    button->setEnabled(false);
    // Registered before the await so that it runs on every way out, an exception from the command
    // included.
    const OnExit enable(button, [button, refused] {
        if (refused == Refused::ReloadsRows)
            button->setEnabled(true);
    });
    const planning::PlanResult result = co_await command();
    // A refused un-planning that names row 7 (done false, employeeIds {7}) still emits Finished
    // with 7, because that row is out of date. The same result from Save emits nothing, and
    // neither does a refusal that names no rows. A deleted item is tested first, so it is never
    // reported as finished.
    if (result.gone)
        emit Gone();
    else if (result.done || (refused == Refused::ReloadsRows && !result.employeeIds.empty()))
        emit Finished(result.employeeIds);
}

Handler PlannedItemPanel::Save()
{
    // No minutes are no duration: the box and the command say so, and nothing is written.
    if (m_duration->Minutes() == 0) {
        // Refused before Run is entered, since Run would leave the save button disabled under
        // KeepsPanel; this way the user can correct the duration and press again.
        ui::ShowRefusal(m_duration, "Die Dauer muss größer als 0:00 sein.");
        ui::SayRefused(m_save, m_duration);
        co_return;
    }
    // Minutes and switch are read when the lambda is made, so a later change of the inputs does
    // not reach the running operation.
    co_await Run(
        m_save,
        [item = m_item, minutes = m_duration->Minutes(), sync = m_sync->isChecked(), prompts = m_prompts] {
            return planning::ChangeItemDuration(item, minutes, sync, prompts);
        },
        Refused::KeepsPanel);
}

Handler PlannedItemPanel::Send()
{
    // Releases the item as it is stored: a duration typed but not saved is not part of it.
    co_await Run(
        m_send, [item = m_item, prompts = m_prompts] { return planning::ReleaseItem(item, prompts); },
        Refused::KeepsPanel);
}

Handler PlannedItemPanel::Delete()
{
    // Unlike Save and Send, this handler and the three below leave the last argument at
    // ReloadsRows, so a refusal that names no rows can be tried again from the open panel.
    co_await Run(m_delete, [item = m_item, prompts = m_prompts] { return planning::UnplanItem(item, prompts); });
}

Handler PlannedItemPanel::Storno()
{
    co_await Run(m_storno, [item = m_item, prompts = m_prompts] { return planning::CancelItem(item, prompts); });
}

Handler PlannedItemPanel::PlanNew()
{
    co_await Run(m_planNew, [item = m_item, prompts = m_prompts] { return planning::TakeBackItem(item, prompts); });
}

Handler PlannedItemPanel::PlanNewAndDelete()
{
    // One operation with one result: PlanNew followed by Delete would emit Finished after the
    // first step already.
    co_await Run(m_planNewAndDelete,
                 [item = m_item, prompts = m_prompts] { return planning::TakeBackAndUnplanItem(item, prompts); });
}

} // namespace korvane::board
