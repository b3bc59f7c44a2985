/*
 * Edits a directory's name, source, destination and description in one tab, and shows in a second,
 * through DirectoryAssignments, the companies, groups and employees it is assigned to.
 */
#include "features/staff/DirectoryView.h"

#include "features/staff/DirectoryAssignments.h"

namespace korvane {

DirectoryView::DirectoryView()
{
    AddTab("Stammdaten", Form{Section("Dokumentenverzeichnis"), Field(&R::Name).Caption("Name"),
                              FolderField(&R::Directory).Caption("Quellverzeichnis").Named("Dir").Wide(),
                              Field(&R::Destination).Caption("Ziel").Wide(),
                              NotesField(&R::Description).Caption("Beschreibung"), CustomRows()});
    AddTab("Zuordnungen", new DirectoryAssignments);
}

} // namespace korvane
