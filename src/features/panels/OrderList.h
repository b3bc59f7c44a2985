#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

class QComboBox;

namespace korvane {

/// The visits of the bound employee, customer or company, the newest first. They are read on request only, since there
/// can be very many. A double click opens the visit's PDF document.
///
///     AddTab("Einsätze", new OrderList);
class OrderList : public RecordPanel
{
    Q_OBJECT

public:
    OrderList();

protected:
    Handler Load(TablePtr) override { co_return; }
    void Clear() override;

private:
    Handler Refresh();
    Handler OpenDocument();

    ValueTable<KorvaneOrderItemPtr>* m_list;
    QComboBox* m_rowCount;
    LatestLoad m_request;
};

} // namespace korvane
