/*
 * Creates the form folders of companies, groups and employees and copies a form into those of the
 * objects it is assigned to. Push drives the work: it first has CreateAllDestinations make the
 * folders, then resolves each assignment to a directory and copies the file there. A failed folder
 * or copy is noted in the report and the run goes on. Group and employee directories are relative
 * to their company's, so without a company directory they have no destination.
 */
#include "features/forms/FormDelivery.h"

#include "store/Table.h"
#include "store/files/FileService.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane {

namespace {

constexpr auto FormsDirectory = "Forms";

// Leaves no trailing separator when the subdirectory is empty. The separator is a backslash
// whatever platform the program runs on.
QString Joined(const QString& directory, const QString& subdirectory)
{
    return subdirectory.isEmpty() ? directory : directory + "\\" + subdirectory;
}

/// The directory below the company of a group or employee, or empty when there is none.
Task<QString> BelowCompany(int companyId, QString directory)
{
    if (directory.isEmpty() || companyId == 0)
        co_return QString();
    const auto company = co_await Table::Get<KorvaneCompany>(companyId);
    // A company with Id 0 is treated as not found. Company directory "C" and group directory "G"
    // give "C\G", to which Push adds "Forms".
    co_return company->Id == 0 || company->BaseDirectory.isEmpty() ? QString()
                                                                   : Joined(company->BaseDirectory, directory);
}

/// Where the devices of an assigned object take their forms from, or empty.
Task<QString> DirectoryOf(const KorvaneForms2Object& assignment)
{
    // ObjectName holds a table name and decides in which table ObjectId is looked up, as the same
    // id can occur in several.
    if (assignment.ObjectName == KorvaneCompany::StaticInfo().Name()) {
        const auto company = co_await Table::Get<KorvaneCompany>(assignment.ObjectId);
        co_return company->BaseDirectory;
    }
    if (assignment.ObjectName == KorvaneGroup::StaticInfo().Name()) {
        const auto group = co_await Table::Get<KorvaneGroup>(assignment.ObjectId);
        co_return co_await BelowCompany(group->CompanyId, group->BaseDirectory);
    }
    if (assignment.ObjectName == KorvaneEmployee::StaticInfo().Name()) {
        const auto employee = co_await Table::Get<KorvaneEmployee>(assignment.ObjectId);
        co_return co_await BelowCompany(employee->CompanyId, employee->UserDirectory);
    }
    // An object of another table has no directory; Push skips it and reports it neither as copied
    // nor as failed.
    co_return QString();
}

} // namespace

Task<bool> FormDelivery::CreateDestination(QString directory, QString subdirectory)
{
    if (directory.isEmpty())
        co_return false;
    co_return co_await FileService::DirectoryCreate(Joined(directory, subdirectory));
}

// Covers every company with a directory, not just those a form is assigned to. Returns the full
// paths that could not be created.
Task<QStringList> FormDelivery::CreateAllDestinations()
{
    QStringList failed;
    for (const KorvaneCompanyPtr& company : co_await Table::Select<KorvaneCompany>()) {
        // Skips the company's groups and employees too, in line with BelowCompany, which finds no
        // directory for them either.
        if (company->BaseDirectory.isEmpty())
            continue;
        QStringList directories{company->BaseDirectory};
        for (const auto& group : co_await Table::Select<KorvaneGroup>(Where(&KorvaneGroup::CompanyId, company->Id))) {
            if (!group->BaseDirectory.isEmpty())
                directories << Joined(company->BaseDirectory, group->BaseDirectory);
        }
        for (const auto& employee :
             co_await Table::Select<KorvaneEmployee>(Where(&KorvaneEmployee::CompanyId, company->Id))) {
            if (!employee->UserDirectory.isEmpty())
                directories << Joined(company->BaseDirectory, employee->UserDirectory);
        }
        for (const QString& directory : directories) {
            if (!co_await CreateDestination(directory, FormsDirectory))
                failed << Joined(directory, FormsDirectory);
        }
    }
    co_return failed;
}

// Copies to a single destination; the loop over the assignments is in Push.
Task<bool> FormDelivery::CopyForm2AllDestinations(QString filenameWithPath, QString directory, QString subdirectory)
{
    if (directory.isEmpty())
        co_return false;
    co_return co_await FileService::CopyFile(filenameWithPath, Joined(directory, subdirectory));
}

Task<FormDelivery::Report> FormDelivery::Push(KorvaneFormsPtr form)
{
    Report report;
    if (form->FileName.isEmpty())
        co_return report;
    // Has to come before the copies, which need the folders, and before anything is added to
    // failed, as it replaces that list. A folder that fails here and again on copying is listed
    // twice.
    report.failed = co_await CreateAllDestinations();
    for (const auto& assignment :
         co_await Table::Select<KorvaneForms2Object>(Where(&KorvaneForms2Object::FormId, form->Id))) {
        const QString directory = co_await DirectoryOf(*assignment);
        if (directory.isEmpty())
            continue;
        // Used for the report alone; the copy joins the same two parts itself, so both name the
        // same path.
        const QString target = Joined(directory, FormsDirectory);
        (co_await CopyForm2AllDestinations(form->FileName, directory, FormsDirectory) ? report.copied : report.failed)
            << target;
    }
    co_return report;
}

} // namespace korvane
