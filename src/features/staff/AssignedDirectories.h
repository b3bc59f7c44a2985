#pragma once

#include "controls/editor/LinkShifter.h"
#include "store/tables/crm/KorvaneDirectory.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"

namespace korvane {

/// The document directories of the bound company, group or employee.
///
///     AddTab("Dokumentenverzeichnisse", new AssignedDirectories);
struct AssignedDirectories : LinkShifter
{
    AssignedDirectories()
        : LinkShifter(&KorvaneDirectory2Object::ObjectId, &KorvaneDirectory2Object::DirectoryId,
                      Rows<KorvaneDirectory>())
    {
        Named("formShifter")->Captions("Verfügbare Verzeichnisse", "Zugeordnete Verzeichnisse")->Rereading();
    }
};

} // namespace korvane
