/*
 * Shows the details of a dropped order and plans one part of it with the length the user enters.
 * The order is read only while the panel is built. The drop and the prompts are kept, because
 * Plan() hands them on together with the entered minutes. The panel does not close itself: Planned
 * or Aborted tells the listener that it is done.
 */
#include "features/board/SplitOrderPanel.h"

#include "controls/inputs/TimeTextBox.h"
#include "core/Format.h"
#include "store/TimeParts.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Theme.h"

#include <QFormLayout>
#include <QPushButton>

namespace korvane::board {

SplitOrderPanel::SplitOrderPanel(planning::Drop drop, KorvaneOrdersPtr order, planning::PromptsPtr prompts)
    : m_drop(std::move(drop)), m_prompts(std::move(prompts)), m_part(new TimeTextBox(planning::MinimumPartMinutes))
{
    setObjectName("DistributeSplitOrder");
    m_part->setObjectName("timetextboxSplitTime");
    // The whole rest is proposed as the part: of 480 minutes needed with 180 already distributed,
    // 300 are filled in. The "Noch offen" label shows the same value.
    const int remaining = order->TimeNeeded - order->TimeDistributed;
    m_part->SetMinutes(remaining);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(ui::Paragraph(m_drop.emergency ? "Der Teil wird genau zur gewählten Zeit eingeplant (Notfall)."
                                                : "Der Teil wird ab der gewählten Zeit eingeplant."));
    form->addRow("Auftrag:", ui::Label(order->OrderNumber));
    form->addRow("Noch offen:", ui::Label(HoursAndMinutes(remaining) + " Std."));
    form->addRow("Beginn:", ui::Named("textblockStart", ui::Label(FormatTimeStamp(m_drop.start))));
    form->addRow("Mitarbeiter:", ui::Named("textblockEmployee",
                                           ui::Label(m_drop.employee->FirstName + " " + m_drop.employee->LastName)));
    form->addRow("Dieser Teil (Std.):", m_part);
    auto* ok = ui::PrimaryButton("btnOK", "Einplanen", "event_available");
    auto* abort = ui::Button("btnAbort", "Abbrechen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(abort);
    buttons->addWidget(ok);
    form->addRow(buttons);
    ui::OnCommand(ok, this, &SplitOrderPanel::Plan);
    ui::OnClick(abort, this, [this] { emit Aborted(); });
}

Handler SplitOrderPanel::Plan()
{
    // The input refuses a part below the minimum and keeps the panel open. Otherwise the drop is over once the
    // operation has run, also when the part did not fit: the user has been told why.
    const planning::PlanResult result = co_await planning::PlanOrderPart(m_drop, m_part->Minutes(), m_prompts);
    // The ids come from the result whether or not the part was placed, so a listener must not take
    // Planned as proof of success.
    emit Planned(result.employeeIds);
}

} // namespace korvane::board
