/*
 * Declares the central order record. Columns hold what is stored: the customer copy, times, state
 * and references to other tables. Virtual fields are working data for display and planning, which
 * other code fills before the derived fields are read; derived fields are answered by const
 * methods of the same name in the source file. The rating in particular makes sense only after
 * weights, quarter dates and timeParts have been set. ResetRating, TakeCustomer and
 * MissingMandatoryFields are the helpers for code that plans or takes in an order.
 */
#pragma once

#include "store/OrderRating.h"
#include "store/OrderStateId.h"
#include "store/Record.h"

namespace korvane {

/// A job to be done for a customer. It carries a copy of the address, what planning needs to know, its state, and the
/// PP_ fields of a partner request. Its visits are KorvaneOrderItem rows.
class KorvaneOrders final : public Table
{
    RECORD(KorvaneOrders);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, GuidId, After("Id"), Indexed);
    COLUMN(int, CompanyId, Indexed, Header("table_company"));
    COLUMN(QString, Note, Length(1000));
    // May be empty; OrderNumberOrId then shows the record's Id instead, so use that method for
    // display.
    COLUMN(QString, OrderNumber, Indexed, Header("table_ordernumber"), DefaultField);
    COLUMN(QString, ContractNumber, Indexed, Header("table_contractnumber"), DefaultField);
    COLUMN(int, GeoVerified);
    COLUMN(QString, AddTextField1, Header("Zusatz1"));
    COLUMN(QString, AddTextField2, Header("Zusatz2"));
    COLUMN(QString, AddTextField3, Header("Zusatz3"));
    COLUMN(QString, AddTextField4, Header("Zusatz4"));
    COLUMN(QString, AddTextField5, Header("Zusatz5"));
    COLUMN(QString, InternTextField1);
    COLUMN(QString, InternTextField2);
    COLUMN(QString, InternTextField3);
    COLUMN(QString, InternTextField4);
    COLUMN(QString, InternTextField5);
    COLUMN(QString, InternalEmailRecepient);
    COLUMN(QString, CreationSource, Header("CreationSource"));
    COLUMN(bool, Scheduled);
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(QString, ShortDescription, Header("table_shortdescription"), DefaultField);
    // Id, full name and short name of the preferred employee are stored side by side. Nothing in
    // this class keeps them in step, so code that changes one has to change the others.
    COLUMN(int, PreferredEmployeeId, Header("table_preferredemployeeid"));
    COLUMN(QString, PreferredEmployeeFullName, Header("table_preferredemployeeFullName"));
    COLUMN(QString, PreferredEmployeeShortName, Header("table_preferredemployeeShortName"));
    // Stored with the order, but not what WorkingDurationNeeded uses; that method and the rating
    // take the virtual MultiEmployeesCount.
    COLUMN(int, NecessaryEmployeeCount, Header("table_necessaryemployeecount"));
    COLUMN(bool, OrderPartsParallel);
    COLUMN(bool, ClientGenerated);
    COLUMN(QString, LastSendAutomationInfo);
    // Set by TakeCustomer together with the address below. The value 0 means no customer and makes
    // the order incomplete.
    COLUMN(int, CustomerId, Indexed, Header("table_customerid"));
    COLUMN(int, ServiceObjectId, Header("table_serviceobject"), RelationTable("KorvaneServiceObject"));
    // Replaced by TakeCustomer with the customer's region, so a region chosen by hand has to be
    // set after that call.
    COLUMN(int, ServiceRegionId, Header("table_serviceregion"), RelationTable("KorvaneServiceRegion"));
    COLUMN(bool, BoolProperty1, Header("BoolProperty1"));
    COLUMN(bool, BoolProperty2, Header("BoolProperty2"));
    COLUMN(bool, BoolProperty3, Header("BoolProperty3"));
    COLUMN(bool, BoolProperty4, Header("BoolProperty4"));
    COLUMN(bool, BoolProperty5, Header("BoolProperty5"));
    COLUMN(bool, BoolProperty6, Header("BoolProperty6"));
    COLUMN(bool, BoolProperty7, Header("BoolProperty7"));
    COLUMN(bool, BoolProperty8, Header("BoolProperty8"));
    COLUMN(bool, BoolProperty9, Header("BoolProperty9"));
    COLUMN(bool, BoolProperty10, Header("BoolProperty10"));
    COLUMN(int, LocalId, Indexed);
    COLUMN(int, ConfirmedOrderState);
    // From here on, the PP_ columns hold a partner request with its own contact, vehicle and
    // insurance data. They are separate from the Customer columns, and TakeCustomer does not touch
    // them.
    COLUMN(QString, PP_Company);
    COLUMN(QString, PP_Salutation);
    COLUMN(QString, PP_FirstName);
    COLUMN(QString, PP_LastName);
    COLUMN(QString, PP_Address);
    COLUMN(QString, PP_Zip);
    COLUMN(QString, PP_City);
    COLUMN(QString, PP_Phone);
    COLUMN(QString, PP_Email);
    COLUMN(QString, PP_LicencePlate);
    COLUMN(QString, PP_Manufacturer);
    COLUMN(QString, PP_Model);
    COLUMN(QString, PP_Other);
    COLUMN(QString, PP_HSN);
    COLUMN(QString, PP_TSN);
    COLUMN(QString, PP_CommunicationState);
    COLUMN(QString, PP_VehicleIdentificationNumber);
    COLUMN(LocalTime, PP_InitialRegistration);
    COLUMN(LocalTime, PP_RequestedDate);
    COLUMN(int, PP_Kilometrage);
    COLUMN(int, PP_WindowType);
    COLUMN(int, PP_PartialCover);
    COLUMN(QString, PP_InsuranceName);
    COLUMN(QString, PP_InsuranceNumber);
    COLUMN(QString, PP_InsuranceAddress);
    COLUMN(QString, PP_InsuranceZip);
    COLUMN(QString, PP_InsuranceCity);
    COLUMN(QString, PP_InsurancePhone);
    COLUMN(QString, PP_InsuranceEmail);
    COLUMN(QString, PP_InsuranceDamageNumber);
    COLUMN(QString, PP_InsuranceDamageHistory, Length(1000));
    COLUMN(int, PP_Deductible);
    COLUMN(int, PP_Tax);
    COLUMN(QString, PP_Comments);
    COLUMN(QString, PP_InternalComments);
    COLUMN(bool, IsPartnerOrder);
    COLUMN(double, PP_Amount);
    // In minutes, the work without the ride. The value 0 counts as not filled in, so
    // MissingMandatoryFields reports it.
    COLUMN(int, TimeNeeded, Header("table_timeneeded"));
    // The minutes already handed out, subtracted from TimeNeeded for TimeRemainingText.
    COLUMN(int, TimeDistributed);
    COLUMN(int, PlannedMinutes, Header("table_timeplanned"));
    COLUMN(int, UsedMinutes, Header("table_timeused"));
    // The Id of a KorvaneOrderState row, from which OrderStateName takes its text. Visits have a
    // state of their own in OrderItemState.
    COLUMN(int, OrderState, Header("table_orderstate"), RelationTable("KorvaneOrderState"), Indexed);
    COLUMN(int, OrderSubState);
    COLUMN(int, OrderType);
    // Must not be 0 for a complete order. It is this column, not OrderType above, that refers to
    // KorvaneOrderType and feeds OrderTypeName.
    COLUMN(int, OrderTypeId, Header("table_ordertypeid"), RelationTable("KorvaneOrderType"));
    COLUMN(QString, AssignedFormsXml, XmlDocument);
    COLUMN(LocalTime, EarliestDate, Header("earliest_date"), Indexed);
    // Enters the rating through RatingInputs, which DueDate does not. For the icon, years before
    // 2019 count as no date.
    COLUMN(LocalTime, LatestDate, Header("latest_date"));
    // Always holds a date value, so ask HasDueDate before using it: years before 2017 stand for
    // none.
    COLUMN(LocalTime, DueDate, Header("due_date"));
    COLUMN(int, QualificationId, Header("qualificationid"), RelationTable("KorvaneQualification"));
    COLUMN(int, SimulationId);
    COLUMN(int, Locked4SimulationBy);
    COLUMN(bool, InvalidOrder);
    // The position copied from the customer by TakeCustomer. A corrected position at the customer
    // does not reach existing orders by itself.
    COLUMN(double, CustomerLat, Header("Latitude"), Indexed);
    COLUMN(double, CustomerLng, Header("Longitude"), Indexed);
    // Part of the address copy; ZipCity joins it with CustomerCity by one blank, even if either is
    // empty.
    COLUMN(QString, CustomerZip, Header("table_zip"));
    COLUMN(QString, CustomerCity, Header("table_city"));
    COLUMN(QString, CustomerName, Header("table_name"));
    COLUMN(QString, CustomerReference);
    COLUMN(QString, CustomerNumber);
    COLUMN(QString, CustomerAddress1);
    COLUMN(QString, CustomerCountry);
    COLUMN(int, InfoState);
    COLUMN(QString, InfoText);
    COLUMN(int, PlanningMode);
    COLUMN(int, ParentOrderId, Indexed);
    COLUMN(int, ChildOrderId, Indexed);
    COLUMN(QString, ChildOrderNumber, Header("table_childordernumber"));
    COLUMN(QString, ParentOrderNumber, Header("table_parentordernumber"));
    COLUMN(bool, IsMasterOrder);
    COLUMN(QString, KorFileName, Indexed);
    COLUMN(QString, SourceCompanyId, Header("SourceCompanyId"));
    COLUMN(QString, SourceIdentifier, Header("SourceIdentifier"));
    COLUMN(QString, SourceIdentifier2, Header("SourceIdentifier2"));
    COLUMN(QString, SourceIdentifier3, Header("SourceIdentifier3"));
    COLUMN(LocalTime, StartDateTime);
    COLUMN(double, DistanceToHome);

    // Seek names the region table, the id column of this record and the field to show.
    // TakeCustomer changes ServiceRegionId but not this text, which can be out of date until it is
    // filled again.
    VIRTUAL_FIELD(QString, ServiceRegionName, Header("table_serviceregion"),
                  Seek("KorvaneServiceRegion", "ServiceRegionId", "Name"));
    // Passed on with TimeNeeded to work out the duration of the work and the rating, so it has to
    // be set before either is read.
    VIRTUAL_FIELD(int, MultiEmployeesCount);
    VIRTUAL_FIELD(LocalTime, FixedStartDate);
    VIRTUAL_FIELD(QString, OrderTypeName, Header("table_ordertype"), Seek("KorvaneOrderType", "OrderTypeId", "Name"));
    VIRTUAL_FIELD(bool, IsHandled);
    VIRTUAL_FIELD(double, Distance2Employee);
    VIRTUAL_FIELD(int, DayNumber);
    VIRTUAL_FIELD(double, DayStartMinutes);
    VIRTUAL_FIELD(int, EndDayNumber);
    VIRTUAL_FIELD(double, EndDayRemainingMinutes);
    VIRTUAL_FIELD(double, Angle);
    VIRTUAL_FIELD(double, TimeToHome);
    // The loaded customer, separate from CustomerId and the address copy; TakeCustomer does not
    // set it.
    VIRTUAL_FIELD(KorvaneCustomerPtr, Customer);
    VIRTUAL_FIELD(double, DistanceTo);
    VIRTUAL_FIELD(bool, OverNightStay);
    // The ride to the order in minutes. NaN is allowed and counts as 0 in PlanningTotalTime.
    VIRTUAL_FIELD(double, TimeTo);
    VIRTUAL_FIELD(int, PlanningDayNo);
    VIRTUAL_FIELD(LocalTime, PlanningStart);
    VIRTUAL_FIELD(LocalTime, PlanningEnd);
    // May be null. RatingFarAway then answers false, because the limit for the ride belongs to the
    // employee.
    VIRTUAL_FIELD(KorvaneEmployeePtr, Employee);
    VIRTUAL_FIELD(int, TourNo);
    VIRTUAL_FIELD(bool, isDistributed);
    VIRTUAL_FIELD(bool, RemoveFromPlanningBoard);
    VIRTUAL_FIELD(int, RatingCorrectHomeRideOfOrderId);
    VIRTUAL_FIELD(int, RatingCorrectHomeRideOfOrderItemId);
    VIRTUAL_FIELD(int, PreviousOrderItemId);
    VIRTUAL_FIELD(double, RatingCorrectionHomeRideMinutes);
    VIRTUAL_FIELD(double, RatingCorrectHomeRideQuarters);
    VIRTUAL_FIELD(double, RatingTimeCommute);
    // This and RatingLastQuarterDate are the first and last planned quarter. OrderEndsInSameWeek
    // compares them, and the rating receives both, so they have to be set as a pair.
    VIRTUAL_FIELD(LocalTime, RatingFirstQuarterDate);
    VIRTUAL_FIELD(LocalTime, RatingLastQuarterDate);
    // ResetRating sets this to -1 rather than 0, so a reset order can be told from one with
    // exactly 0 minutes left.
    VIRTUAL_FIELD(double, RatingMinutesToFinishOfDay);
    VIRTUAL_FIELD(double, Distance);
    // In minutes. It decides RatingFarAway but is not handed to RatingInputs, so changing it alone
    // leaves Rating as it is. The same holds for Distance.
    VIRTUAL_FIELD(double, RatingDrivingTime);
    // Unlike RatingDrivingTime, this one is part of the rating inputs, and ResetRating does not
    // clear it.
    VIRTUAL_FIELD(double, RatingDrivingTimeHome);
    // The five factors are the weights of the rating terms. They are passed on by position, so a
    // new factor needs a matching place in RatingInputs.
    VIRTUAL_FIELD(double, RatingFaktorDriveTimeToHome);
    VIRTUAL_FIELD(double, RatingFaktorMinutesToFinishOfDay);
    VIRTUAL_FIELD(double, RatingFaktorOrderEndsInSameWeek);
    VIRTUAL_FIELD(double, RatingFaktorDrivingTime2TotalTime);
    VIRTUAL_FIELD(double, RatingFaktorLatestDate);
    VIRTUAL_FIELD(int, OverNightStayCount);
    VIRTUAL_FIELD(QString, RatingLastExcludeReason);
    // The planned pieces of rides and work. The driving total, DrinvingInfo and the rating read
    // this list, and an OrderRating from RatingInputs refers to it, so do not change or clear it
    // while such an object is in use.
    VIRTUAL_FIELD(std::vector<TimeParts>, timeParts);
    VIRTUAL_FIELD(QString, DebugInfo);
    VIRTUAL_FIELD(bool, Handled);
    VIRTUAL_FIELD(bool, IsSelected);
    VIRTUAL_FIELD(int, Sequence);
    VIRTUAL_FIELD(QVariant, Tag);

    DERIVED_FIELD(QString, TimeNeededText);
    DERIVED_FIELD(QString, TimeDistributedText);
    DERIVED_FIELD(QString, TimeRemainingText);
    DERIVED_FIELD(double, WorkingDurationNeeded);
    DERIVED_FIELD(QString, OrderStateName, Header("table_orderstate"));
    DERIVED_FIELD(bool, HasDueDate);
    // Tied to DueDateIconHeight: the clock is named only when the height is above 0.
    DERIVED_FIELD(QString, DueDateIcon);
    DERIVED_FIELD(int, DueDateIconHeight);
    DERIVED_FIELD(int, LatestDateIconHeight);
    DERIVED_FIELD(QString, EarliestDateNoSec);
    DERIVED_FIELD(QString, LatestDateNoSec);
    DERIVED_FIELD(QString, DueDateNoSec);
    DERIVED_FIELD(QString, ZipCity);
    DERIVED_FIELD(QString, TimeInfo);
    DERIVED_FIELD(double, PlanningTotalTime);
    DERIVED_FIELD(QString, OrderNumberOrId);
    // True from the employee's limit upwards, the limit itself included.
    DERIVED_FIELD(bool, RatingFarAway);
    DERIVED_FIELD(bool, OrderEndsInSameWeek);
    // The total of the rating. The Rating_ fields below show its terms one by one, which helps to
    // explain why one order is placed before another.
    DERIVED_FIELD(double, Rating);
    DERIVED_FIELD(double, Rating_LatestDate);
    DERIVED_FIELD(double, Rating_DriveTimeToHome);
    DERIVED_FIELD(double, Rating_MinutesToFinishOfDay);
    DERIVED_FIELD(double, Rating_OrderEndsInSameWeek);
    DERIVED_FIELD(double, Rating_DrivingTime2TotalTime);
    // The one term with no factor of its own among the fields above; it is computed by OrderRating
    // from the same inputs. RatingHasWorkingTimeNull gives the plain yes or no for the same
    // timeParts.
    DERIVED_FIELD(double, Rating_HasWorkingTimeNull);
    // Computed from timeParts, not from RatingDrivingTime or TimeTo, so these values can differ.
    DERIVED_FIELD(double, TotalDrivingTime);
    DERIVED_FIELD(bool, RatingHasWorkingTimeNull);
    DERIVED_FIELD(QString, DrinvingInfo);
    DERIVED_FIELD(QString, WorkingTimeInfo);
    // True when MissingMandatoryFields returns an empty list; use that method to tell the user
    // what is missing.
    DERIVED_FIELD(bool, OrderMandatoryFieldsAreOk);

    /// What the rating is computed from. It refers to `timeParts`, so it must not outlive the record.
    OrderRating RatingInputs() const;
    // Call it before rating the order anew. It resets RatingDrivingTime, Distance and
    // RatingMinutesToFinishOfDay only; the caller has to replace the other rating inputs.
    void ResetRating();
    /// Takes the customer's id, name, address, position and service region.
    void TakeCustomer(const KorvaneCustomer& customer);
    /// What OrderMandatoryFieldsAreOk still waits for, by the names of its inputs, in the order in which a new
    /// order is taken in.
    QStringList MissingMandatoryFields() const;
    /// Where the server keeps the PDF document of a visit whose device file has this name: in the company's PDF
    /// directory, whatever the extension of the device's file.
    static QString DocumentPath(const QString& pdfDirectory, const QString& korFileName);
};

} // namespace korvane
