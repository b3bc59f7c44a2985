/*
 * Declares the stored visit together with what a planning view needs around it. Columns hold the
 * visit itself; virtual fields hold values of its order, its employee and its parsed time parts;
 * derived fields are answered by const methods of the same name in the source file. Several of
 * those methods depend on virtual fields, so an item read without its order still works but shows
 * no due date, finished icon or order colour.
 */
#pragma once

#include "store/OrderStateId.h"
#include "store/Record.h"
#include "store/TimeParts.h"

namespace korvane {

/// One planned visit of an order by an employee, rides included. The virtual fields named like an order's columns are
/// filled when items are read joined with their orders.
class KorvaneOrderItem final : public Table
{
    RECORD(KorvaneOrderItem);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, guid, After("Id"), Indexed);
    // The order, customer and employees are kept as ids, while Order and Employee below hold the
    // loaded objects. Changing an id here does not change the object, so both must be kept in
    // step.
    COLUMN(int, OrderId, Indexed);
    // The state of this visit alone. It is separate from the virtual OrderState, which is the
    // state of the whole order; Background chooses between item and order state.
    COLUMN(int, OrderItemState);
    COLUMN(int, CustomerId, Indexed);
    COLUMN(int, EmployeeId, Indexed);
    COLUMN(int, SecondEmployeeId, Indexed);
    COLUMN(QString, OrderItemNote, Length(1000));
    COLUMN(QString, PayLoadXML, Length(5000));
    COLUMN(QString, KorId, Indexed);
    COLUMN(int, PreviousOrderItemId);
    COLUMN(int, FollowingOrderItemId);
    COLUMN(int, ParentOrderItemId, Indexed);
    COLUMN(int, ChildOrderItemId, Indexed);
    COLUMN(QString, CalendarId, Indexed);
    COLUMN(bool, PlannedWithoutAutomation);
    COLUMN(bool, PlannedAsEmergency);
    COLUMN(bool, SupressHomeRide);
    COLUMN(int, OrderItemVersion);
    // In minutes, the ride included in the visit at its start. BeforeSave replaces it if
    // TimePartsInfo has a readable first piece, so a value set by hand can be lost on saving.
    COLUMN(double, DrivingTimeToCustomer);
    COLUMN(double, DrivingTimeFromCustomer);
    // Start and end include the rides; the time at the customer comes from CustomerStartDateTime
    // and CustomerEndDateTime.
    COLUMN(LocalTime, StartDateTime);
    COLUMN(LocalTime, EndDateTime);
    COLUMN(int, OrderItemNecessaryEmployeeCount);
    COLUMN(bool, IsSubItem);
    COLUMN(int, SubItem_TimeNeeded);
    COLUMN(bool, SubItem_IsSychron);
    COLUMN(int, SubItemParentOrderItemId, Indexed);
    // Text pieces joined by '@', such as "TimeTo:2" first and "TimeToHome:3" last, counted in
    // quarters. The order matters, because the rides are looked for only in the first and last
    // piece.
    COLUMN(QString, TimePartsInfo, Length(4000));
    COLUMN(int, DistributedId, Indexed);
    COLUMN(bool, IsSplittedOrder);

    VIRTUAL_FIELD(int, HasNewChats);
    // May be null. Background and FinishedIconHeight check for that and go on without the order.
    VIRTUAL_FIELD(KorvaneOrdersPtr, Order);
    VIRTUAL_FIELD(LocalTime, DueDate);
    VIRTUAL_FIELD(QString, OrderNumber);
    VIRTUAL_FIELD(QString, ShortDescription);
    VIRTUAL_FIELD(QString, Description);
    VIRTUAL_FIELD(int, OrderState);
    // Seek names the table, the id column and the field to show, here the Name of the order type.
    VIRTUAL_FIELD(QString, OrderTypeName, Header("table_ordertype"), Seek("KorvaneOrderType", "OrderTypeId", "Name"));
    VIRTUAL_FIELD(bool, ClientGenerated);
    VIRTUAL_FIELD(int, TimeNeeded);
    VIRTUAL_FIELD(double, CustomerLat);
    VIRTUAL_FIELD(double, CustomerLng);
    VIRTUAL_FIELD(double, Distance);
    VIRTUAL_FIELD(QString, CustomerName);
    VIRTUAL_FIELD(QString, CustomerAddress1);
    VIRTUAL_FIELD(QString, CustomerCity);
    VIRTUAL_FIELD(QString, CustomerZip);
    VIRTUAL_FIELD(QString, Location);
    VIRTUAL_FIELD(LocalTime, LatestDate);
    VIRTUAL_FIELD(KorvaneEmployeePtr, Employee);
    // A separate field from the text in TimePartsInfo; the ride methods of this class read the
    // text, so changing this list does not affect them.
    VIRTUAL_FIELD(std::vector<TimeParts>, timeParts);
    VIRTUAL_FIELD(QString, KorFileName);

    DERIVED_FIELD(QString, FinishedIcon);
    DERIVED_FIELD(int, FinishedIconHeight);
    DERIVED_FIELD(QString, ChatIconColor);
    DERIVED_FIELD(QString, OrderItemStateName, Header("table_orderstate"));
    // Tells only that TimePartsInfo has text, not that a ride can be read from it.
    DERIVED_FIELD(bool, HasTimeParts);
    DERIVED_FIELD(bool, HasDueDate);
    DERIVED_FIELD(LocalTime, CustomerStartDateTime);
    DERIVED_FIELD(LocalTime, CustomerEndDateTime);
    DERIVED_FIELD(QString, OrderStateName);
    // Uses the loaded Employee if there is one, otherwise looks up EmployeeId on each call.
    DERIVED_FIELD(QString, EmployeeName);
    DERIVED_FIELD(QString, Background);

    /// Takes the two driving times from TimePartsInfo.
    void BeforeSave() override;
};

} // namespace korvane
