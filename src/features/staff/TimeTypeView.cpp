/*
 * Lays out the time type's two tabs: a form bound to the record's own members, and the
 * translations, which are rows of a separate table and are inserted as soon as their button is
 * clicked.
 */
#include "features/staff/TimeTypeView.h"

#include "features/staff/TimeTypeLanguages.h"

namespace korvane {

TimeTypeView::TimeTypeView()
{
    AddTab("Stammdaten", Form{Section("Zeitart"), Field(&R::Name).Caption("Name"),
                              CompanyBox(&R::CompanyId).Caption("Mandant").Named("selectCompany"),
                              NotesField(&R::Description).Caption("Beschreibung"), Section("Eigenschaften"),
                              Field(&R::Active).Caption("Aktiv"),
                              Field(&R::RequiresDrivingDistance).Caption("Fahrstrecke erforderlich"),
                              Field(&R::IsUnproductive).Caption("Unproduktiv")});
    AddTab("Sprachen", new TimeTypeLanguages);
}

} // namespace korvane
