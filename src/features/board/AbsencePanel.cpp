/*
 * Lets the user enter, change or delete one absence, in a panel that can also sit in a dialog.
 * StartNew or Load sets the record and fills the inputs; Save and Delete then work on that record
 * and end in a signal that tells the owner which employee rows to load again. When the server
 * refuses because of another user's work, the panel either reports the absence as gone or loads
 * the stored one. The button handlers disable their button while a request runs, so a second click
 * cannot start another.
 */
#include "features/board/AbsencePanel.h"

#include "controls/inputs/KorDateTime.h"
#include "core/Lang.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/board/Absences.h"
#include "store/Generell.h"
#include "store/Table.h"
#include "store/WriteError.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvane::board {
namespace {

DateTimePicker* TimePicker(const QString& name)
{
    return ui::Named(name, new DateTimePicker);
}

LocalTime TimeOf(const DateTimePicker* picker)
{
    return picker->Value();
}

void Show(DateTimePicker* picker, LocalTime time)
{
    picker->SetValue(time);
}

} // namespace

AbsencePanel::AbsencePanel(planning::PromptsPtr prompts)
    : m_prompts(std::move(prompts)),
      m_employee(ui::Label({}, theme::StrongFont())),
      m_start(TimePicker("dateTimePickerStart")),
      m_end(TimePicker("dateTimePickerEnd")),
      m_reason(ui::ComboBox("comboReason", Generell::GetAbsenceReasons())),
      m_note(ui::LineEdit("note")),
      m_info(ui::Label()),
      m_ok(ui::PrimaryButton("btnOk", "Speichern", "save")),
      m_delete(ui::DangerButton("btnDelete", "Löschen", "delete"))
{
    setObjectName("AbscenceFlyout");
    m_employee->setObjectName("employeeName");
    // No reason is preselected; without an index of -1 the placeholder would not show.
    m_reason->setCurrentIndex(-1);
    m_reason->setPlaceholderText("Grund wählen");
    ui::SetTextColor(m_info, theme::Danger);
    m_info->hide();
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_employee);
    form->addRow("Beginn:", m_start);
    form->addRow("Ende:", m_end);
    form->addRow("Grund:", m_reason);
    form->addRow("Notiz:", m_note);
    form->addRow(m_info);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    form->addRow(buttons);
    // Both buttons wait for StartNew or Load, because Save copies m_absence, which is null until
    // then.
    m_ok->setEnabled(false);
    m_delete->setEnabled(false);
    ui::OnCommand(m_ok, this, &AbsencePanel::Save);
    ui::OnClick(m_delete, this, &AbsencePanel::Delete);
}

Handler AbsencePanel::ShowEmployee(int employeeId)
{
    const auto employee = co_await Table::Get<KorvaneEmployee>(employeeId);
    m_employee->setText(employee->FirstName + " " + employee->LastName);
}

Handler AbsencePanel::StartNew(int employeeId, LocalTime start)
{
    m_absence = std::make_shared<KorvaneAbsence>();
    m_absence->EmployeeId = employeeId;
    // Matches the combo box, where -1 means that nothing is selected.
    m_absence->ReasonId = -1;
    Show(m_start, start);
    Show(m_end, start.AddDays(1));
    co_await ShowEmployee(employeeId);
    // Only now is the name on display. Employee 0 stands for none, so OK stays disabled. Delete is
    // not enabled here, as a new absence has nothing stored to delete.
    m_ok->setEnabled(employeeId != 0);
}

Handler AbsencePanel::Load(int absenceId)
{
    const auto absence = co_await Table::Get<KorvaneAbsence>(absenceId);
    // A record with Id 0 means that nothing was found. m_absence is not replaced in that case, so
    // TellGone can still name the employee of the absence shown before.
    if (absence->Id == 0) {
        co_await TellGone();
        co_return;
    }
    m_absence = absence;
    Show(m_start, absence->StartDateTime);
    Show(m_end, absence->EndDateTime);
    // The reason's id is used as the index in the list of GetAbsenceReasons, and Save turns it
    // back the same way. Reordering that list would change the meaning of stored absences.
    m_reason->setCurrentIndex(absence->ReasonId);
    m_note->setText(absence->Note);
    co_await ShowEmployee(absence->EmployeeId);
    // A ClientGuid marks an absence that came from a device.
    const bool fromDevice = !absence->ClientGuid.isEmpty();
    for (QWidget* input : std::initializer_list<QWidget*>{m_start, m_end, m_reason, m_note, m_ok, m_delete})
        input->setEnabled(!fromDevice);
    if (fromDevice) {
        m_info->setText("Diese Abwesenheit wurde auf dem Gerät erfasst und kann hier nicht geändert werden.");
        m_info->show();
    }
}

Handler AbsencePanel::Save()
{
    m_info->hide();
    // An end before the start is refused in both uses. From 08:00 to 08:00 passes only with
    // m_allowEmpty, which the dialog sets.
    if (TimeOf(m_end) < TimeOf(m_start) || (!m_allowEmpty && TimeOf(m_end) == TimeOf(m_start))) {
        m_info->setText(Lang::GetString("end_lower_start"));
        m_info->show();
        co_return;
    }
    // The record keeps its stored values until the server has taken the new ones.
    auto edited = Copy(m_absence);
    edited->StartDateTime = TimeOf(m_start);
    edited->EndDateTime = TimeOf(m_end);
    edited->ReasonId = m_reason->currentIndex();
    edited->Note = m_note->text();
    m_ok->setEnabled(false);
    // C++ allows no co_await inside a catch block, so the handlers only note the outcome and the
    // messages follow after the try.
    enum { Saved, ChangedByOther, Deleted } outcome = Saved;
    {
        // The inner block ends this guard before the outcome is handled. If it lived longer, it
        // would enable OK again after TellGone or Load had disabled it.
        const OnExit enable(this, [this] { m_ok->setEnabled(true); });
        try {
            co_await planning::SaveAbsence(edited);
        } catch (const ConflictError&) {
            outcome = ChangedByOther;
        } catch (const GoneError&) {
            outcome = Deleted;
        }
    }
    if (outcome == Deleted) {
        co_await TellGone();
        co_return;
    }
    if (outcome == ChangedByOther) {
        co_await planning::TellChangedByOther(m_prompts);
        co_await ShowStored();
        co_return;
    }
    m_absence = edited;
    emit Finished(edited->EmployeeId);
}

Handler AbsencePanel::Delete()
{
    // An absence that was never stored has Id 0, and there is nothing to delete.
    if (!m_absence || m_absence->Id == 0)
        co_return;
    bool deleted = false;
    {
        m_delete->setEnabled(false);
        const OnExit enable(this, [this] { m_delete->setEnabled(true); });
        deleted = co_await planning::DeleteAbsence(m_absence, m_prompts);
    }
    // The absence still exists, so the panel reads it again instead of closing.
    if (!deleted) {
        co_await ShowStored();
        co_return;
    }
    emit Finished(m_absence->EmployeeId);
}

Handler AbsencePanel::TellGone()
{
    m_ok->setEnabled(false);
    m_delete->setEnabled(false);
    co_await planning::TellItemWasDeleted(m_prompts);
    emit Gone(m_absence ? m_absence->EmployeeId : 0);
}

Handler AbsencePanel::ShowStored()
{
    // Load replaces m_absence, so the old employee is kept first. If another user moved the
    // absence from employee 3 to 7, the rows 3 and 7 are reported; if it stayed with 3, the list
    // holds 3 twice.
    const int before = m_absence->EmployeeId;
    co_await Load(m_absence->Id);
    emit ReadAgain({before, m_absence->EmployeeId});
}

AbscenseDialog::AbscenseDialog(planning::PromptsPtr prompts)
    : ResultDialog("Abwesenheit"), m_panel(new AbsencePanel(std::move(prompts)))
{
    m_panel->AllowEmptyPeriod(true);
    SetBody(m_panel);
    AddCancelButton();
    connect(m_panel, &AbsencePanel::Finished, this, [this](int employeeId) { Accept(employeeId); });
    // Gone closes the dialog with a result just as Finished does, so the caller reloads the row in
    // both cases. ReadAgain is not connected: after a refusal the dialog stays open with the
    // stored values.
    connect(m_panel, &AbsencePanel::Gone, this, [this](int employeeId) { Accept(employeeId); });
}

} // namespace korvane::board
