#pragma once

#include "store/Table.h"

#include <optional>

class QMimeData;

namespace korvane {

/// What travels from an order list to the planning board. It has a MIME type of its own, so that text dragged in from
/// another program is never taken for orders.
struct OrderDrag
{
    static constexpr char MimeType[] = "application/x-korvane-orders";

    std::vector<int> orderIds;
    /// The state of each order, in the same order.
    std::vector<int> orderStates;
    /// Shift was down when the drag began: plan at the drop time, without calculating.
    bool shift = false;

    /// Nothing unless all records are orders, and none of them is the child of another.
    static std::optional<OrderDrag> Of(const Records<Table>& records, bool shift);
    /// Nothing for foreign or malformed data.
    static std::optional<OrderDrag> FromMimeData(const QMimeData* data);
    std::unique_ptr<QMimeData> ToMimeData() const;

    /// Lets the user drag, and tells whether the drop was accepted. The source may be gone by then.
    bool Run(QWidget* source) const;
    /// Replaces the window system's drag, which tests cannot drive. An empty runner restores it.
    static void SetRunner(std::function<bool(const QMimeData& data)> runner);

    bool operator==(const OrderDrag&) const = default;
};

} // namespace korvane
