#pragma once

#include "store/RecordPtrs.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane {

/// Lets a user whose role has several companies pick the one to work for.
class CompanyDialog : public ResultDialog<KorvaneCompanyPtr>
{
public:
    CompanyDialog(std::vector<KorvaneCompanyPtr> companies, int currentId);

private:
    void OnOk() override;

    ValueTable<KorvaneCompanyPtr>* m_list;
};

} // namespace korvane
