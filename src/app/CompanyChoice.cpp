/*
 * Offers the companies by name in a list dialog and turns the chosen position back into its
 * record.
 */
#include "app/CompanyChoice.h"

#include "controls/pickers/RecordPickers.h"
#include "store/tables/staff/KorvaneCompany.h"

namespace korvane {

Task<KorvaneCompanyPtr> GetCompanyFromList(std::vector<KorvaneCompanyPtr> companies)
{
    QStringList names;
    for (const KorvaneCompanyPtr& company : companies)
        names << company->Name;
    const std::optional<int> chosen = co_await ListDialog("Unternehmen wählen", names);
    // The names were added in the order of the companies, so the chosen index fits both lists.
    co_return chosen ? companies[*chosen] : nullptr;
}

} // namespace korvane
