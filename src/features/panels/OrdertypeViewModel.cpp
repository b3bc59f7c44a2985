/*
 * Loads the forms linked to an order type and turns the choice among its sub-forms into XML and
 * back. The choice is held in `IsSelected` of the form records. Initialize comes first: the Assign
 * methods mark only sub-forms already in the list, and GetXmlDocument writes out those marks.
 */
#include "features/panels/OrdertypeViewModel.h"

#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/orders/KorvaneOrders.h"

#include <pugixml.hpp>

namespace korvane {

namespace {

// Every mark is cleared before the text is read, so a sub-form that the text does not list ends up
// unselected.
void SelectListed(const Records<KorvaneForms>& subForms, const QString& text)
{
    for (const KorvaneFormsPtr& form : subForms)
        form->IsSelected = false;

    pugi::xml_document document;
    document.load_string(text.toUtf8().constData());
    for (const pugi::xpath_node& entry : document.select_nodes("//subform")) {
        // Text that is no number becomes 0. An id that matches none of the sub-forms is passed
        // over.
        const int id = QString::fromUtf8(entry.node().text().get()).toInt();
        if (const auto form = std::ranges::find(subForms, id, &Table::Id); form != subForms.end())
            (*form)->IsSelected = true;
    }
}

} // namespace

Task<OrdertypeViewModel> OrdertypeViewModel::Initialize(int orderTypeId)
{
    std::vector<int> ids;
    for (const auto& link :
         co_await Table::Select<KorvaneOrderTypeForms>(Where(&KorvaneOrderTypeForms::OrderTypeId, orderTypeId)))
        ids.push_back(link->FormId);
    const auto forms = co_await Table::GetByIds<KorvaneForms>(ids);

    OrdertypeViewModel model;
    for (const int id : ids) {
        if (!forms.contains(id))
            continue;
        // The mark goes on a copy, which leaves the loaded record as it was.
        const KorvaneFormsPtr form = Copy(forms.value(id));
        form->IsSelected = true;
        // Of several linked main forms, the last in link order is kept.
        if (form->IsSubForm)
            model.SubForms.push_back(form);
        else
            model.MainForm = form;
    }
    co_return model;
}

void OrdertypeViewModel::AssignOrder(const KorvaneOrders& order)
{
    SelectListed(SubForms, order.AssignedFormsXml);
}

void OrdertypeViewModel::AssignSelectedSubForms(const QString& document)
{
    if (!document.isEmpty())
        return SelectListed(SubForms, document);
    for (const KorvaneFormsPtr& form : SubForms)
        form->IsSelected = true;
}

QString OrdertypeViewModel::GetXmlDocument() const
{
    // Not a null text, which would leave the stored choice as it is.
    if (!MainForm)
        return "";
    QString document = QString("<root><mainform>%1</mainform>").arg(MainForm->Id);
    for (const KorvaneFormsPtr& form : SubForms) {
        if (form->IsSelected)
            document += QString("<subform>%1</subform>").arg(form->Id);
    }
    return document + "</root>";
}

} // namespace korvane
