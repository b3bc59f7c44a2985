/*
 * Makes the two form pages known by name: "FormsPage" pairs a list of the KorvaneForms table with
 * FormsView as its editor, while "ReceivePage" is a page of its own without a list key.
 */
#include "features/forms/FormPages.h"

#include "controls/list/ListPage.h"
#include "features/forms/FormsView.h"
#include "features/forms/ReceivePage.h"
#include "ui/PageRegistry.h"

namespace korvane {

void RegisterFormPages()
{
    ListPage::Register<FormsView>({.pageName = "FormsPage",
                                   .table = &KorvaneForms::StaticInfo(),
                                   .listKey = "FORMPAGE.LISTVIEW",
                                   .newValues = {{&KorvaneForms::Name, "neues Formular"}},
                                   .newInSelectedCompany = true});
    PageRegistry::Add<ReceivePage>("ReceivePage");
}

} // namespace korvane
