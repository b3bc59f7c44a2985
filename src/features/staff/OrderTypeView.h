#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/orders/KorvaneOrderType.h"

namespace korvane {

/// Edits an order type and the forms that its orders carry.
class OrderTypeView : public EditorOf<KorvaneOrderType>
{
public:
    OrderTypeView();
};

} // namespace korvane
