#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "planning/operations/Prompts.h"
#include "store/RecordPtrs.h"
#include "ui/Dialog.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {
struct DateTimePicker;
}

namespace korvane::board {

/// Creates, changes or deletes one absence of an employee. OK stays disabled until the absence and its employee
/// have been read; an absence that an employee's device created is shown read-only. What another user has stored
/// since the absence was read is neither overwritten nor deleted: the user is told, and the stored absence is shown.
/// An absence that another user has deleted is told as such, and the panel is done with it.
class AbsencePanel : public QWidget
{
    Q_OBJECT

public:
    explicit AbsencePanel(planning::PromptsPtr prompts);

    /// The side panel wants an end after the start; the dialog takes an end equal to it.
    void AllowEmptyPeriod(bool allow) { m_allowEmpty = allow; }

    /// A new absence of the employee from `start` to the same time of the next day.
    Handler StartNew(int employeeId, LocalTime start);
    /// Loads a stored absence. One that has gone meanwhile is reported, and the panel is gone with it.
    Handler Load(int absenceId);

signals:
    /// Written; the employee's row is to be loaded again.
    void Finished(int employeeId);
    /// Somebody else has deleted the absence, and the user has been told: the panel is to close, and the row of the
    /// employee, when known (else 0), is to be loaded again so that its bar goes too.
    void Gone(int employeeId);
    /// Refused, since another user has changed the absence: the panel shows it as stored, and these rows are to be
    /// loaded again so that its bar does too.
    void ReadAgain(QList<int> employeeIds);

private:
    Handler Save();
    Handler Delete();
    Handler ShowEmployee(int employeeId);
    /// After a refusal: shows the stored absence, and tells the rows of before and now.
    Handler ShowStored();
    Handler TellGone();

    planning::PromptsPtr m_prompts;
    KorvaneAbsencePtr m_absence;
    QLabel* m_employee;
    DateTimePicker* m_start;
    DateTimePicker* m_end;
    QComboBox* m_reason;
    QLineEdit* m_note;
    QLabel* m_info;
    QPushButton* m_ok;
    QPushButton* m_delete;
    bool m_allowEmpty = false;
};

/// The same as a dialog, which closes once the absence is stored or deleted.
class AbscenseDialog : public ResultDialog<int>
{
public:
    explicit AbscenseDialog(planning::PromptsPtr prompts);
    AbsencePanel* Panel() const { return m_panel; }

private:
    AbsencePanel* m_panel;
};

} // namespace korvane::board
