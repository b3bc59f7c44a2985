#pragma once

#include "controls/pickers/RecordPickDialog.h"

namespace korvane {

class FormPanel;

/// Looks an order up by its number, and shows its state and its items. Yields the order.
class FindTopOrders : public RecordPickDialog
{
    Q_OBJECT

public:
    FindTopOrders();

private:
    void SelectOnlyHit();
    Handler ShowDetails();

    FormPanel* m_details;
    RecordListView* m_items;
    LatestLoad m_itemLoad;
};

} // namespace korvane
