/*
 * Shows the companies in a one-column table with the current one preselected. Activating a row and
 * pressing OK share OnOk, which hands the selected record over as the dialog's result.
 */
#include "app/CompanyDialog.h"

#include "store/tables/staff/KorvaneCompany.h"

namespace korvane {

CompanyDialog::CompanyDialog(std::vector<KorvaneCompanyPtr> companies, int currentId)
    : ResultDialog("Unternehmen wählen"),
      m_list(new ValueTable<KorvaneCompanyPtr>("listBox", {{.text = [](const auto& company) { return company->Name; },
                                                            .icon = [](const auto&) { return ui::Icon("business"); }}}))
{
    m_list->SetRows(std::move(companies));
    m_list->Select([&](const auto& company) { return company->Id == currentId; });
    connect(m_list, &ValueTableBase::RowActivated, this, &CompanyDialog::OnOk);
    SetBody(m_list);
    AddOkCancel("Auswählen");
}

// Accepts only when a row is current. Otherwise it shows an error and sets no result, so an
// accepted result comes from the list.
void CompanyDialog::OnOk()
{
    if (const auto company = m_list->Current())
        Accept(*company);
    else
        ShowError("Bitte wählen Sie ein Unternehmen.");
}

} // namespace korvane
