#include "features/staff/QualificationView.h"

#include "controls/editor/LinkShifter.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"

namespace korvane {

namespace {

QString LastNameFirst(const Table& record)
{
    const auto& employee = static_cast<const KorvaneEmployee&>(record);
    return employee.LastName + " " + employee.FirstName;
}

} // namespace

QualificationView::QualificationView()
{
    using Link = KorvaneQualification2Employee;
    AddTab("Stammdaten", Form{Section("Qualifikation"), Field(&R::Name).Caption("Name"),
                              NotesField(&R::Description, 3).Caption("Beschreibung"), CustomRows()});
    AddTab("Mitarbeiter", (new LinkShifter(&Link::QualificationId, &Link::EmployeeId,
                                           LinkShifter::Rows<KorvaneEmployee>(LastNameFirst)))
                              ->Named("employeeShifter")
                              ->Captions("Ohne diese Qualifikation", "Mit dieser Qualifikation"));
}

} // namespace korvane
