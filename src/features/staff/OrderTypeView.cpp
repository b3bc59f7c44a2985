#include "features/staff/OrderTypeView.h"

#include "features/panels/OrderTaskView.h"
#include "features/staff/OrderTypeForms.h"
#include "ui/Labels.h"

namespace korvane {

OrderTypeView::OrderTypeView()
{
    AddTab("Stammdaten",
           Form{Section("Auftragsart"), Field(&R::Name).Caption("Name"),
                Field(&R::HexColor).Caption("Farbe").Width(120), CompanyBox(&R::CompanyId).Caption("Mandant"),
                NotesField(&R::Description).Caption("Beschreibung"), CustomRows()});
    AddTab("Formulare", new OrderTypeForms);
    AddTab("Aufgaben", ui::Named("orderTaskView", new OrderTaskView));
}

} // namespace korvane
