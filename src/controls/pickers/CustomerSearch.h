#pragma once

#include "controls/list/RecordListView.h"

namespace korvane {

/// A search box above the customers in whose name or address any of the typed words occurs.
class CustomerSearch : public QWidget
{
    Q_OBJECT

public:
    CustomerSearch();

signals:
    void CustomerSeleted(const korvane::KorvaneCustomerPtr& customer);

private:
    Handler Search(QString text);

    RecordListView* m_list;
    LatestLoad m_load;
};

} // namespace korvane
