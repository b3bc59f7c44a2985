#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneEmployee.h"

class QLineEdit;
class QToolButton;

namespace korvane {

/// A new one-time access code or calendar key: a version-4 GUID from the system's secure random source, in 36
/// lower-case characters.
QString NewAccessCode();

/// Edits a field employee: person, address and organisation, planning limits and rules, the device with its access
/// codes, the qualifications, the forms and document directories the device gets, what it holds, and a month calendar.
class EmployeeView : public EditorOf<KorvaneEmployee>
{
public:
    EmployeeView();

protected:
    void Prepare(Table& record) override;
    void OnShown() override;

private:
    QWidget* AccessSection();
    Handler OpenHomeForm();
    Handler CalculatePosition();
    void MarkPosition(bool found);
    Handler RenewAccessCode();
    Handler RenewCalendarKey();

    QToolButton* m_position;
    QToolButton* m_openForm;
    QLineEdit* m_accessCode;
};

} // namespace korvane
