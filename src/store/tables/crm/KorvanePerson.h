#pragma once

#include "store/Record.h"

namespace korvane {

/// A contact person, linked to customers through KorvanePerson2Customer.
class KorvanePerson final : public Table
{
    RECORD(KorvanePerson);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, Title, Header("table_title"));
    COLUMN(QString, Salutation, Header("table_salutation"));
    COLUMN(QString, FirstName, Header("table_firstname"), DefaultField);
    COLUMN(QString, LastName, Header("table_lastname"), DefaultField);
    COLUMN(QString, Address1, Header("table_address1"), DefaultField);
    COLUMN(QString, Address2, Header("table_address2"));
    COLUMN(QString, Zip, Header("table_zip"));
    COLUMN(QString, City, Header("table_city"), DefaultField);
    COLUMN(QString, Region, Header("table_region"));
    COLUMN(int, ServiceRegionId, Header("table_serviceregion"));
    COLUMN(QString, Country, Header("table_country"));
    COLUMN(QString, OriginId, Header("table_originalnumber"));
    COLUMN(QString, EmailAddress, Header("table_emailaddress"));
    COLUMN(QString, Phone, Header("table_phone"));
    COLUMN(QString, MobilePhone, Header("table_mobilephone"));
    COLUMN(int, InfoState, Header("table_infostatus"));
    COLUMN(QString, InfoText, Header("table_infotext"), Initial(""));
};

} // namespace korvane
