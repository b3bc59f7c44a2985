#pragma once

#include "demo/Dice.h"

#include <span>

namespace korvane::demo {

/// The service regions, in the order of DemoData::regions.
enum Region { Oldenburg, Bremen, EastFrisia, RegionCount };

/// A real town with its postcode, dialling code and centre.
struct Town
{
    const char* name;
    const char* zip;
    const char* diallingCode;
    double lat;
    double lng;
};

/// A town is listed once for each of its postcodes in use; the region's chief town comes first.
std::span<const Town> TownsOf(int region);

/// An invented address in a real town.
struct Address
{
    QString street;
    QString zip;
    QString city;
    QString phone;
    double lat = 0;
    double lng = 0;
};

Address AddressIn(const Town& town, Dice& dice);

struct PersonName
{
    QString salutation;
    QString first;
    QString last;
};

PersonName AnyName(Dice& dice);
QString AnyMobilePhone(Dice& dice);
/// Under the reserved ending ".example", so that no demo mail reaches anybody.
QString MailAddress(const QString& box, const QString& owner);

} // namespace korvane::demo
