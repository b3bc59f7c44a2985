#pragma once

namespace korvane {

/// The row ids of the order states. They follow from the order in which the states are seeded. The values convert to
/// int, since that is what the state columns hold.
struct OrderStateId
{
    enum : int {
        /// In an update of an order: leave the stored state as it is.
        Unchanged = -42,
        None = 0,
        New,
        Planned,
        Clearance,
        Submitted,
        Received,
        Accepted,
        Processing,
        Backed,
        Processed,
        OnWayToCustomer,
        StornoRequested,
        StornoAndPlanNew,
        Pending,
        Failed,
        PartnerRequest,
        PartnerOffer,
        PartnerOrder,
        PartnerOrderConfirmation,
        PartnerFinished,
        PartnerDeleted,
        ClientDeleted,
        SplitOrder,
        RejectRequested,
    };
};

} // namespace korvane
