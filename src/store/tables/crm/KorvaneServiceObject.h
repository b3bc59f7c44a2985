#pragma once

#include "store/Record.h"

namespace korvane {

/// A serviced object or installation of a customer.
class KorvaneServiceObject final : public Table
{
    RECORD(KorvaneServiceObject);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId);
    COLUMN(int, ServiceRegionId);
    COLUMN(QString, OriginId);
    COLUMN(int, CustomerId);
    COLUMN(int, EmployeeId);
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, ShortName);
    COLUMN(int, ServicePlanId);
    COLUMN(bool, IsCustomerLocation);
    COLUMN(QString, LocationName);
    COLUMN(QString, LocationAddress);
    COLUMN(QString, LocationZip);
    COLUMN(QString, LocationCity);
    COLUMN(QString, LocationCountry);
    COLUMN(QString, SerialNumber);
    COLUMN(QString, State);
    COLUMN(LocalTime, ActiveSince, DateOnly);
    COLUMN(QString, EmailAddress);
    COLUMN(QString, Phone);
    COLUMN(QString, MobilPhone);
    COLUMN(QString, AddTextField1);
    COLUMN(QString, AddTextField2);
    COLUMN(QString, AddTextField3);
    COLUMN(QString, AddTextField4);
    COLUMN(QString, AddTextField5);
};

} // namespace korvane
