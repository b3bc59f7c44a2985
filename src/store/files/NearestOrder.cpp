/*
 * Translates between the client's order search and the server's text forms. ToAttributes writes
 * the request that FileService sends, and ReadAll turns the XML answer into NearestOrder rows, one
 * ReadOrder call per element. Decimal numbers cross the wire with a comma, so they are converted
 * on the way out and on the way in. The remaining methods format a row for display.
 */
#include "store/files/NearestOrder.h"

#include "core/Format.h"
#include "store/TimeParts.h"

#include <pugixml.hpp>

namespace korvane {

namespace {

QString WithDecimalComma(double value, char format, int precision)
{
    return QString::number(value, format, precision).replace(u'.', u',');
}

NearestOrder ReadOrder(pugi::xml_node element)
{
    const auto text = [&](const char* name) { return QString::fromUtf8(element.attribute(name).value()); };
    const double distance = text("Distance").replace(u',', u'.').toDouble();
    return {.OrderId = text("Id").toInt(),
            .OrderNumber = text("OrderNumber"),
            .CustomerName = text("CustomerName"),
            .CustomerAddress1 = text("CustomerAddress1"),
            .CustomerZip = text("CustomerZip"),
            .CustomerCity = text("CustomerCity"),
            .Duration = text("Duration").toInt(),
            .TimeNeeded = text("TimeNeeded").toInt(),
            .NecessaryEmployeeCount = text("NecessaryEmployeeCount").toInt(),
            .Distance = std::isfinite(distance) ? distance : 0};
}

} // namespace

RequestAttributes NearestOrderRequest::ToAttributes() const
{
    const auto flag = [](bool value) { return value ? "TRUE" : "FALSE"; };
    return {{"EMPLOYEEID", QString::number(EmployeeId)},
            {"COMPANYID", QString::number(CompanyId)},
            {"MAXMINUTES", QString::number(MaxMinutes)},
            {"REQUESTCOUNT", "5"},
            {"ADDRESS", Street},
            {"ZIP", Zip},
            {"CITY", City},
            {"EARLIESTDATE", EarliestDate.ToString(u"yyyy-MM-dd")},
            {"LAT", WithDecimalComma(Lat, 'G', 15)},
            {"LNG", WithDecimalComma(Lng, 'G', 15)},
            {"GETSHORTESTORDER", flag(GetShortestOrder)},
            {"USEZIPAREA", flag(UseZipArea)}};
}

QString NearestOrder::DistanceKM() const
{
    return WithDecimalComma(Distance, 'f', 2) + " KM";
}

QString NearestOrder::DurationH() const
{
    // 3005 minutes leave 125 after whole days, shown as "2:05 h", with 2 days in front. Below 1440
    // minutes the day part is left out.
    constexpr int MinutesPerDay = 24 * 60;
    const QString time = HoursAndMinutes(TimeNeeded % MinutesPerDay) + " h";
    return TimeNeeded < MinutesPerDay ? time : CountOf(TimeNeeded / MinutesPerDay, "Tag", "Tage") + u' ' + time;
}

std::vector<NearestOrder> NearestOrder::ReadAll(const QString& answer)
{
    std::vector<NearestOrder> orders;
    // The rows hold their own copies of the texts, so they outlive the document, which ends with
    // this block.
    if (pugi::xml_document document; document.load_string(answer.toUtf8().constData())) {
        for (const pugi::xpath_node& found : document.select_nodes("/descendant::order"))
            orders.push_back(ReadOrder(found.node()));
    }
    return orders;
}

} // namespace korvane
