#include "features/board/PlannedItemPanel.h"

#include "controls/inputs/TimeTextBox.h"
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
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"
#include "ui/Theme.h"
#include "ui/ToggleSwitch.h"
#include "ui/markup/Bindings.h"
#include "ui/markup/Markup.h"
#include "ui/markup/MarkupView.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace korvane::board {
namespace {

QString DateTimeText(LocalTime time)
{
    return time.IsSet() ? time.ToString(u"dd.MM.yy HH:mm") : QString();
}

QLabel* Value(const QString& text)
{
    QLabel* label = ui::Label(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PlannedItemPanel::PlannedItemPanel(planning::PromptsPtr prompts)
    : m_prompts(std::move(prompts)),
      m_rows(new QFormLayout),
      m_family(new QVBoxLayout),
      m_timeParts(new QFormLayout),
      m_warning(new Notice("Der Eintrag wurde inzwischen von einem anderen Benutzer geändert.", theme::Tone::Warning)),
      m_durationRow(new QWidget),
      m_duration(new TimeTextBox(15)),
      m_sync(new ToggleSwitch("toggle_sync", "Synchron")),
      m_categories(new CategorySelectionControl),
      m_save(ui::PrimaryButton("save", "Speichern", "save")),
      m_send(ui::Button("send", "Freigeben", "send")),
      m_delete(ui::Button("delete", "Ausplanen", "event_busy")),
      m_storno(ui::DangerButton("storno", "Stornieren", "block")),
      m_planNew(ui::Button("plannew", "Zurückholen", "undo")),
      m_planNewAndDelete(ui::Button("plannew_delete", "Zurückholen und ausplanen", "remove_done"))
{
    setObjectName("flyoutPlannedItem");
    m_duration->setObjectName("TimeNeededInput");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme::Gap);
    m_warning->hide();
    layout->addWidget(m_warning);
    m_rows->setLabelAlignment(Qt::AlignLeft);
    layout->addLayout(m_rows);

    auto* duration = new QFormLayout(m_durationRow);
    duration->setContentsMargins(0, 0, 0, 0);
    duration->addRow("Dauer (Std.):", m_duration);
    duration->addRow("", m_sync);
    layout->addWidget(m_durationRow);

    layout->addLayout(m_family);
    layout->addLayout(m_timeParts);
    layout->addWidget(m_categories);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(theme::Gap);
    const QList<QPushButton*> all{m_save, m_send, m_delete, m_storno, m_planNew, m_planNewAndDelete};
    for (qsizetype index = 0; index < all.size(); ++index) {
        buttons->addWidget(all[index], int(index / 2), int(index % 2));
        all[index]->hide();
    }
    layout->addLayout(buttons);
    layout->addStretch(1);

    ui::OnClick(m_save, this, &PlannedItemPanel::Save);
    ui::OnClick(m_send, this, &PlannedItemPanel::Send);
    ui::OnClick(m_delete, this, &PlannedItemPanel::Delete);
    ui::OnClick(m_storno, this, &PlannedItemPanel::Storno);
    ui::OnClick(m_planNew, this, &PlannedItemPanel::PlanNew);
    ui::OnClick(m_planNewAndDelete, this, &PlannedItemPanel::PlanNewAndDelete);
}

void PlannedItemPanel::AddRow(const QString& caption, const QString& value)
{
    m_rows->addRow(ui::Caption(caption + ":"), Value(value));
}

void PlannedItemPanel::AddTitle(const QString& title)
{
    QLabel* label = ui::Label(title, theme::StrongFont());
    label->setContentsMargins(0, theme::Gap, 0, 0);
    m_rows->addRow(label);
}

Guarded<bool> PlannedItemPanel::SetDataSource(KorvaneOrderItemPtr item)
{
    const KorvaneOrderItemPtr stored = co_await Table::Get<KorvaneOrderItem>(item->Id);
    if (stored->Id == 0) {
        co_await m_prompts->Tell("Der Eintrag wurde inzwischen gelöscht.");
        co_return false;
    }
    m_changedByOther = planning::IsChangedByOther(*item, *stored);
    // The board's copy carries what the join and the row added.
    Table::CopyProperties(*stored, *item);
    item->Modified = stored->Modified;
    item->ModifiedBy = stored->ModifiedBy;
    m_item = item;
    m_order = co_await Table::Get<KorvaneOrders>(item->OrderId);
    const KorvaneOrders& order = *m_order;
    const int state = item->OrderItemState != 0 ? item->OrderItemState : order.OrderState;
    m_categories->SetRecord(m_order);
    // Only an order that is new or planned takes other categories and flags.
    if (order.OrderState != OrderStateId::New && order.OrderState != OrderStateId::Planned)
        m_categories->SetReadonly();
    const KorvaneEmployeePtr employee = co_await Table::Get<KorvaneEmployee>(item->EmployeeId);

    m_warning->setVisible(m_changedByOther);
    AddTitle("Auftrag");
    AddRow("Auftragsnummer", order.OrderNumber);
    if (!order.ParentOrderNumber.isEmpty())
        AddRow("Hauptauftrag", order.ParentOrderNumber);
    if (!order.ChildOrderNumber.isEmpty())
        AddRow("Folgeauftrag", order.ChildOrderNumber);
    AddRow("Status", Table::GetOrderStateById(state)->Name);
    AddRow("Beschreibung", order.ShortDescription);
    AddRow("Dauer des Auftrags", HoursAndMinutes(order.TimeNeeded) + " Std.");
    if (!order.IsPartnerOrder)
        AddRow("Personen", QString::number(order.NecessaryEmployeeCount));
    AddTitle("Einsatzort");
    AddRow("Name", order.CustomerName);
    AddRow("Adresse", order.CustomerAddress1);
    AddRow("PLZ, Ort", order.CustomerZip + " " + order.CustomerCity);
    if (item->Distance >= 0.5)
        AddRow("Entfernung", QString::number(qRound(item->Distance)) + " km");
    AddTitle("Einsatz");
    if (employee->Id != 0)
        AddRow("Mitarbeiter", (employee->FirstName + " " + employee->LastName).trimmed());
    AddRow("Beginn", DateTimeText(item->StartDateTime));
    if (item->StartDateTime != item->CustomerStartDateTime())
        AddRow("Beim Kunden ab", DateTimeText(item->CustomerStartDateTime()));
    if (!order.IsPartnerOrder) {
        if (item->EndDateTime != item->CustomerEndDateTime())
            AddRow("Beim Kunden bis", DateTimeText(item->CustomerEndDateTime()));
        if (!item->SupressHomeRide || item->EndDateTime == item->CustomerEndDateTime())
            AddRow("Ende", DateTimeText(item->EndDateTime));
        AddRow("Arbeitszeit", HoursAndMinutes(item->SubItem_TimeNeeded) + " Std.");
        AddRow("Anfahrt", HoursAndMinutes(int(item->DrivingTimeToCustomer)) + " Std.");
    }

    const auto settings = Generell::KorvaneSettings;
    if (settings && !settings->AdditionalOrderProperties.isEmpty()) {
        // Users edit this markup; a fault in it leaves the block out.
        try {
            auto* extra = new MarkupView;
            extra->setObjectName("AdditionalOrderProperties");
            extra->Show(Markup(settings->AdditionalOrderProperties),
                        BindRecords({{"KorvaneOrders", m_order}, {"KorvaneOrderItem", item}}));
            m_rows->addRow(extra);
        } catch (const Error& error) {
            Log::LogError(error, "flyoutPlannedItem AdditionalOrderProperties");
        }
    }
    const ItemButtons buttons = ItemButtons::For({.state = state,
                                                  .isSubItem = item->IsSubItem,
                                                  .clientGenerated = item->ClientGenerated,
                                                  .isChildOrder = !order.ParentOrderNumber.isEmpty(),
                                                  .isPartnerOrder = order.IsPartnerOrder,
                                                  .changedByOther = m_changedByOther,
                                                  .allowEndModifying = settings && settings->AllowOrderEndModifying});
    m_duration->SetMinutes(item->SubItem_TimeNeeded);
    m_durationRow->setVisible(buttons.durationEditable || buttons.syncSwitch);
    m_duration->setVisible(buttons.durationEditable);
    m_sync->setVisible(buttons.syncSwitch);
    m_sync->setChecked(item->SubItem_IsSychron);
    m_save->setVisible(buttons.save);
    m_send->setVisible(buttons.send);
    m_delete->setVisible(buttons.remove);
    m_storno->setVisible(buttons.storno);
    m_planNew->setVisible(buttons.planNew);
    m_planNewAndDelete->setVisible(buttons.planNewAndDelete);

    // The family: the main item first, then its shares.
    const int mainId = item->IsSubItem ? item->SubItemParentOrderItemId : item->Id;
    auto family = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::SubItemParentOrderItemId, mainId));
    if (!family.empty()) {
        const KorvaneOrderItemPtr main = item->IsSubItem ? co_await Table::Get<KorvaneOrderItem>(mainId) : item;
        if (main->Id != 0)
            family.insert(family.begin(), main);
        m_family->addWidget(ui::Label("Aufteilung", theme::StrongFont()));
        for (const auto& member : family) {
            const auto memberEmployee = co_await Table::Get<KorvaneEmployee>(member->EmployeeId);
            m_family->addWidget(Value(memberEmployee->LastName + " " + memberEmployee->FirstName + "   " +
                                      DateTimeText(member->StartDateTime) + " – " + DateTimeText(member->EndDateTime)));
        }
    }
    const auto parts = TimePartRows(item->TimePartsInfo, item->SupressHomeRide);
    if (!parts.empty())
        m_timeParts->addRow(ui::Label("Zeitaufteilung", theme::StrongFont()));
    for (const TimePartRow& part : parts)
        m_timeParts->addRow(ui::Caption(TimeTypeCaption(part.type) + ":"), Value(part.Duration() + " Std."));
    co_return true;
}

Handler PlannedItemPanel::Run(QPushButton* button, std::function<Task<planning::PlanResult>()> command, Refused refused)
{
    button->setEnabled(false);
    const OnExit enable(button, [button, refused] {
        if (refused == Refused::ReloadsRows)
            button->setEnabled(true);
    });
    const planning::PlanResult result = co_await command();
    if (result.done || (refused == Refused::ReloadsRows && !result.employeeIds.empty()))
        emit Finished(result.employeeIds);
}

Handler PlannedItemPanel::Save()
{
    if (!m_duration->Finish())
        co_return;
    // No minutes are no duration: the box says so and nothing is written.
    if (m_duration->Minutes() == 0) {
        ui::SetInvalid(m_duration, true);
        co_return;
    }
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
    co_await Run(m_planNewAndDelete,
                 [item = m_item, prompts = m_prompts] { return planning::TakeBackAndUnplanItem(item, prompts); });
}

} // namespace korvane::board
