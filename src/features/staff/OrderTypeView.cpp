#include "features/staff/OrderTypeView.h"

#include "features/staff/OrderTypeForms.h"

namespace korvane {

OrderTypeView::OrderTypeView()
{
    AddTab("Stammdaten",
           Form{Section("Auftragstyp"), Field(&R::Name).Caption("Name"),
                Field(&R::HexColor).Caption("Farbe").Width(120), CompanyBox(&R::CompanyId).Caption("Mandant"),
                NotesField(&R::Description).Caption("Beschreibung"), CustomRows()});
    AddTab("Formulare", new OrderTypeForms);
}

} // namespace korvane
