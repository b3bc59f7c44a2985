/*
 * Creates three document directories and links them to those who should receive them: the company,
 * the groups and up to three technicians. The directories are stored first, because a link holds
 * the directory's id, and a second insert then stores the links. The company and the technicians
 * must already have their ids in the shared data.
 */
#include "demo/Batch.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneDirectory.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane::demo {

namespace {

// The object is told by its table name together with its id, so one link table serves companies,
// groups and employees alike.
void Assign(Batch& batch, const KorvaneDirectory& directory, const Table& object)
{
    const auto link = batch.New<KorvaneDirectory2Object>();
    link->DirectoryId = directory.Id;
    link->ObjectName = object.Info().Name();
    link->ObjectId = object.Id;
}

} // namespace

Task<> AddDirectories(DemoData* data)
{
    Batch batch(*data);
    std::vector<KorvaneDirectoryPtr> directories;
    for (const auto& [name, source, destination, description] :
         {std::tuple{"Handbücher", "Dokumente\\Handbuecher", "Handbuecher",
                     "Bedienungs- und Wartungsanleitungen der Hersteller"},
          {"Schaltpläne", "Dokumente\\Schaltplaene", "Schaltplaene", "Pläne der Anlagen unserer Kunden"},
          {"Sicherheit", "Dokumente\\Sicherheit", "Sicherheit", "Gefährdungsbeurteilungen und Unterweisungen"}}) {
        const auto& directory = directories.emplace_back(batch.New<KorvaneDirectory>());
        directory->Name = name;
        directory->Directory = source;
        directory->Destination = destination;
        directory->Description = description;
    }
    co_await batch.Insert();
    data->directories = directories;

    // The names follow the order of the rows above; reordering those rows would hand the wrong
    // directory to the company.
    const auto& [manuals, plans, safety] = std::tie(directories[0], directories[1], directories[2]);
    Assign(batch, *manuals, *data->company);
    Assign(batch, *safety, *data->company);
    // The groups are read from the store, so they have to be inserted before this point.
    for (const auto& group : co_await Table::Select<KorvaneGroup>())
        Assign(batch, *plans, *group);
    for (std::size_t technician = 0; technician < std::min<std::size_t>(3, data->technicians.size()); ++technician)
        Assign(batch, *plans, *data->technicians[technician]);
    co_await batch.Insert();
}

} // namespace korvane::demo
