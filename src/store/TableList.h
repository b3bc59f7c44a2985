#pragma once

#include <QStringList>

namespace korvane {

/// The tables that an import definition can fill.
struct TableList
{
    static QStringList MainTables()
    {
        return {"KorvaneCompany", "KorvaneCustomer",      "KorvaneEmployee",      "KorvaneForms", "KorvaneGroup",
                "KorvaneOrders",  "KorvaneQualification", "KorvaneServiceRegion", "KorvaneUser"};
    }
};

} // namespace korvane
