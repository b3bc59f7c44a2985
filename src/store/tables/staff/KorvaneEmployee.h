#pragma once

#include "store/Record.h"

#include <QColor>

namespace korvane {

/// A field employee with home address, organisation, device and planning limits.
class KorvaneEmployee final : public Table
{
    RECORD(KorvaneEmployee);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, RowVersion);
    COLUMN(LocalTime, LastClientConnect);
    COLUMN(LocalTime, employeeddate, DateOnly, Header("table_employeeddate"));
    COLUMN(QString, ActClientVersion);
    COLUMN(bool, HasNoTimeAccounting);
    COLUMN(QString, OriginId, Header("table_originalnumber"));
    COLUMN(QString, OriginIdAlt1);
    COLUMN(QString, OriginIdAlt2);
    COLUMN(QString, OriginIdAlt3);
    COLUMN(QString, OriginIdAlt4);
    COLUMN(bool, RejectLocked);
    COLUMN(QString, RestoreFile);
    COLUMN(int, CompanyId, Header("table_company"), RelationTable("KorvaneCompany"));
    COLUMN(int, ZipMainId, Header("zipmainid"));
    COLUMN(bool, HasOneAttendant, Header("table_oneattendant"));
    COLUMN(int, GroupId, Header("table_groupnumber"));
    COLUMN(QString, CalendarAboKey, Indexed, Secret);
    COLUMN(bool, AllowCalendarEntry);
    COLUMN(bool, AllowOrderRequest);
    COLUMN(QString, ShortName, Header("table_shortname"), Indexed, DefaultField);
    COLUMN(QString, Title, Header("table_title"));
    COLUMN(QString, StockName, Header("table_stockname"));
    COLUMN(QString, Salutation, Header("table_salutation"));
    COLUMN(QString, FirstName, Header("table_firstname"), DefaultField);
    COLUMN(QString, LastName, Header("table_lastname"), DefaultField);
    COLUMN(QString, Address1, Header("table_address1"), DefaultField);
    COLUMN(QString, Address2, Header("table_address2"));
    COLUMN(QString, Zip, Header("table_zip"));
    COLUMN(QString, City, Header("table_city"), DefaultField);
    COLUMN(bool, AutoBackup, Header("table_autobackup"));
    COLUMN(QString, EmailAddress, Header("table_emailaddress"), Indexed);
    COLUMN(QString, Phone, Header("table_phone"));
    COLUMN(QString, MobilePhone, Header("table_mobilephone"));
    COLUMN(QString, StateName, Header("table_state"));
    COLUMN(int, DeleteFormsOlderThanDays);
    COLUMN(int, AssistantEmployeeId);
    COLUMN(bool, Pelmor9Access);
    COLUMN(bool, DoNotAllowNewerOrders, Header("table_DoNotAllowNewerOrders"));
    COLUMN(bool, OnlyQuarterTimeAccounting);
    COLUMN(QString, Region, Header("table_region"));
    COLUMN(int, ServiceRegionId, Header("table_serviceregion"), RelationTable("KorvaneServiceRegion"));
    COLUMN(QString, Country, Header("table_country"));
    COLUMN(double, Lat, Header("table_lat"));
    COLUMN(double, Lng, Header("table_lng"));
    COLUMN(double, HoursPerDay, Header("table_hoursperday"));
    COLUMN(double, MaxHoursPerDay, Header("table_maxhoursperday"));
    COLUMN(double, MinimumRemaingTime4NewOrder);
    COLUMN(QString, UserDirectory, Header("table_userdirectory"));
    COLUMN(int, LegalHolidayCalendarId, Header("table_legalholidaycalendar"), RelationTable("KorvaneCalendar"));
    COLUMN(int, InfoState, Header("table_infostatus"));
    COLUMN(QString, InfoText, Header("table_infotext"), Initial(""));
    COLUMN(QString, OneTimeAccessCode, Secret);
    COLUMN(QString, AccessCode, Secret);
    COLUMN(QString, HomeForm);
    COLUMN(int, WorkingTimeId, Header("table_workingtimeid"), RelationTable("KorvaneWorkingTime"));
    COLUMN(QString, SourceCompanyId, Header("SourceCompanyId"));
    COLUMN(QString, SourceIdentifier, Header("SourceIdentifier"));
    COLUMN(QString, SourceIdentifier2, Header("SourceIdentifier2"));
    COLUMN(QString, SourceIdentifier3, Header("SourceIdentifier3"));
    COLUMN(double, DrivingMinutesLimitHomeRide, Header("table_DrivingMinutesLimitHomeRide"));
    COLUMN(double, DrivingKMLimitHomeRide, Header("table_DrivingKMLimitHomeRide"));
    COLUMN(QString, DeviceModel);
    COLUMN(QString, DeviceManufacturer);
    COLUMN(QString, DeviceName);
    COLUMN(QString, DeviceVersion);
    COLUMN(QString, DevicePlatform);
    COLUMN(QString, DeviceIdiom);
    COLUMN(QString, DeviceType);

    VIRTUAL_FIELD(QString, ServiceRegionName, Header("Serviceregion"),
                  Seek("KorvaneServiceRegion", "ServiceRegionId", "Name"));
    VIRTUAL_FIELD(KorvaneWorkingTimePtr, WorkingTime);
    VIRTUAL_FIELD(std::vector<int>, Qualifications);
    VIRTUAL_FIELD(bool, WorkinTimeAndFramIsCalculated);
    VIRTUAL_FIELD(std::chrono::minutes, Begin01);
    VIRTUAL_FIELD(std::chrono::minutes, End01);
    VIRTUAL_FIELD(std::chrono::minutes, Begin02);
    VIRTUAL_FIELD(std::chrono::minutes, End02);
    VIRTUAL_FIELD(std::chrono::minutes, Begin03);
    VIRTUAL_FIELD(std::chrono::minutes, End03);
    VIRTUAL_FIELD(std::chrono::minutes, Begin04);
    VIRTUAL_FIELD(std::chrono::minutes, End04);
    VIRTUAL_FIELD(std::chrono::minutes, Begin05);
    VIRTUAL_FIELD(std::chrono::minutes, End05);
    VIRTUAL_FIELD(std::chrono::minutes, Begin06);
    VIRTUAL_FIELD(std::chrono::minutes, End06);
    VIRTUAL_FIELD(std::chrono::minutes, Begin07);
    VIRTUAL_FIELD(std::chrono::minutes, End07);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin01);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd01);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin02);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd02);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin03);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd03);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin04);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd04);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin05);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd05);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin06);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd06);
    VIRTUAL_FIELD(std::chrono::minutes, FrameBegin07);
    VIRTUAL_FIELD(std::chrono::minutes, FrameEnd07);
    VIRTUAL_FIELD(std::vector<LocalTime>, ReservedDays);
    VIRTUAL_FIELD(QColor, PlanColor);
    VIRTUAL_FIELD(LocalTime, FirstQuarterDate);
    VIRTUAL_FIELD(LocalTime, LastQuarterDate);
    VIRTUAL_FIELD(double, Distance);
    VIRTUAL_FIELD(double, DrivingTime);
    VIRTUAL_FIELD(int, OrderItemCount);
    VIRTUAL_FIELD(std::vector<KorvaneEmployeeReservationPtr>, EmployeeReservations);

    DERIVED_FIELD(QString, GroupName);
    DERIVED_FIELD(QString, ShortGroupName);
    DERIVED_FIELD(QString, ZipCity);
    DERIVED_FIELD(QString, FullName);
    DERIVED_FIELD(double, Rating);
    PICKER_COLUMNS("FirstName", "LastName", "City");

    void ResetRating();
};

} // namespace korvane
