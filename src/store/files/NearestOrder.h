#pragma once

#include "core/LocalTime.h"
#include "protocol/RequestString.h"

#include <vector>

namespace korvane {

/// Asks for the open orders near a place that suit an employee and a time.
struct NearestOrderRequest
{
    int EmployeeId = 0;
    int CompanyId = 0; ///< 0 means all companies.
    int MaxMinutes = 0;
    QString Street;
    QString Zip;
    QString City;
    QString Country; ///< Not sent; it only helps to find the position of the address.
    LocalTime EarliestDate;
    double Lat = 0;
    double Lng = 0;
    bool GetShortestOrder = false;
    bool UseZipArea = false;

    RequestAttributes ToAttributes() const;
};

/// An order that the server suggests.
struct NearestOrder
{
    int OrderId = 0;
    QString OrderNumber;
    QString CustomerName;
    QString CustomerAddress1;
    QString CustomerZip;
    QString CustomerCity;
    int Duration = 0;
    int TimeNeeded = 0; ///< Minutes.
    int NecessaryEmployeeCount = 0;
    double Distance = 0; ///< Kilometres.

    /// "12,50 KM"
    QString DistanceKM() const;
    /// TimeNeeded as "2:05 h" or "1 Tage 2:05 h".
    QString DurationH() const;

    /// The rows of an answer; none for "NOK", "LOCATION_NOT_FOUND" or anything else that is not XML.
    static std::vector<NearestOrder> ReadAll(const QString& answer);
};

} // namespace korvane
