#pragma once

#include "core/Handler.h"
#include "core/LocalTime.h"
#include "planning/operations/Prompts.h"
#include "store/ColumnRef.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvane {
class DateInput;
class SelectBox;
class TimeInput;
class TimeTextBox;
} // namespace korvane

namespace korvane::board {

/// The reserved periods of an employee. Every change is stored at once; there is nothing to confirm. A reservation
/// that somebody else has deleted meanwhile is told as such and leaves the list.
class ReservationPanel : public QWidget
{
    Q_OBJECT

public:
    /// A new reservation covers `day` and ends at the start of the next.
    ReservationPanel(KorvaneEmployeePtr employee, std::vector<KorvaneEmployeeReservationPtr> reservations,
                     LocalTime day, planning::PromptsPtr prompts);

    /// The three marker colours, in the order of the choice; an unknown one shows, and is stored, as the second.
    static const QStringList& Colours();

signals:
    /// Something was stored; the employee's row is to be loaded again.
    void Changed(int employeeId);

private:
    void ShowSelected();
    Handler Add();
    Handler Remove();
    Handler StoreDates();
    Handler StoreText();
    Handler Store(KorvaneEmployeeReservationPtr reservation, std::vector<ColumnValue> values);

    KorvaneEmployeePtr m_employee;
    planning::PromptsPtr m_prompts;
    LocalTime m_day;
    ValueTable<KorvaneEmployeeReservationPtr>* m_list;
    QWidget* m_editor;
    DateInput* m_start;
    DateInput* m_end;
    QLineEdit* m_reason;
    QComboBox* m_colour;
    QPushButton* m_remove;
    bool m_filling = false;
};

/// A new order of a customer at a fixed time, planned at once for the employee of the row.
class NewOrderPanel : public QWidget
{
    Q_OBJECT

public:
    NewOrderPanel(KorvaneEmployeePtr employee, LocalTime start);
    Handler Initialize();

    LocalTime StartDateTime() const;

signals:
    void Saved(int employeeId);

private:
    void UpdateSave();
    Handler Save();

    KorvaneEmployeePtr m_employee;
    SelectBox* m_customer;
    QComboBox* m_orderType;
    QComboBox* m_subState;
    DateInput* m_date;
    TimeInput* m_time;
    TimeTextBox* m_duration;
    QLineEdit* m_shortDescription;
    QPlainTextEdit* m_description;
    QLineEdit* m_note;
    QPushButton* m_save;
};

} // namespace korvane::board
