#pragma once

#include "store/Record.h"

namespace korvane {

/// A customer with address, coordinates, preferred employee and contact data.
class KorvaneCustomer final : public Table
{
    RECORD(KorvaneCustomer);

    COMMON_COLUMNS(KeyCaptions.WithModifiedBy("table_modifiedby"), DefaultField);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(LocalTime, LastVisit, DateOnly, Header("letzter Besuch"));
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, Name2, Header("table_name2"), DefaultField);
    COLUMN(QString, Name3, Header("table_name3"));
    COLUMN(bool, IsLocked4Marketing, Header("locked4marketing"));
    COLUMN(QString, Address1, Header("table_address1"), DefaultField);
    COLUMN(QString, Address2, Header("table_address2"));
    COLUMN(QString, Zip, Header("table_zip"));
    COLUMN(QString, City, Header("table_city"), DefaultField);
    COLUMN(QString, Region, Header("table_region"));
    COLUMN(int, ServiceRegionId, Header("table_serviceregion"));
    COLUMN(QString, Country, Header("table_country"), DefaultField);
    COLUMN(QString, OriginId, Header("table_originalnumber"), Indexed);
    COLUMN(double, Lat, Header("table_lat"));
    COLUMN(double, Lng, Header("table_lng"));
    COLUMN(int, PreferredEmployeeId, Header("table_preferredemployee"));
    COLUMN(QString, EmailAddress, Header("table_emailaddress"));
    COLUMN(QString, EmailDistributionList);
    COLUMN(QString, Phone, Header("table_phone"));
    COLUMN(QString, MobilePhone, Header("table_mobilephone"));
    COLUMN(int, InfoState, Header("table_infostatus"));
    COLUMN(QString, InfoText, Header("table_infotext"), Initial(""));
    COLUMN(QString, SourceCompanyId, Header("SourceCompanyId"));
    COLUMN(QString, SourceIdentifier, Header("SourceIdentifier"));
    COLUMN(QString, SourceIdentifier2, Header("SourceIdentifier2"));
    COLUMN(QString, SourceIdentifier3, Header("SourceIdentifier3"));
    COLUMN(QString, EmployeeInformation, Header("Mitarbeiterinfo"));

    DERIVED_FIELD(QString, ZipCity);
    PICKER_COLUMNS("Name", "Name2", "City");
};

} // namespace korvane
