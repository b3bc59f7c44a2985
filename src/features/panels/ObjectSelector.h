#pragma once

#include "core/Handler.h"
#include "store/SearchObject.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane {

/// Finds a customer, person, employee or opportunity by any of its words, for a link. It yields the chosen hit.
class ObjectSelector : public ResultDialog<SearchObject>
{
public:
    ObjectSelector();

private:
    void OnOk() override;
    Handler Search(QString text);

    QLineEdit* m_search;
    ValueTable<SearchObject>* m_hits;
    LatestLoad m_load;
};

} // namespace korvane
