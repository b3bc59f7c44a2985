#include "store/tables/crm/KorvaneCategory.h"

namespace korvane {

QString KorvaneCategory::ObjectHeader() const
{
    static const QHash<QString, QString> headers{
        {"KorvaneCustomer", "Kunden"}, {"KorvanePerson", "Personen"}, {"KorvaneOrders", "Aufträge"}};
    return headers.value(ObjectName, "");
}

} // namespace korvane
