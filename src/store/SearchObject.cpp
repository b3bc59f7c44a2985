#include "store/SearchObject.h"

#include "store/Generell.h"

#include <QHash>

namespace korvane {

QString SearchObject::ObjectHeader() const
{
    static const QHash<QString, QString> headers{{"KorvaneCustomer", "Kd."},
                                                 {"KorvanePerson", "Pers."},
                                                 {"KorvaneEmployee", "Mitarb."},
                                                 {"KorvaneOpportunity", "VP"}};
    return headers.value(ObjectName, "NN");
}

int SearchObject::ObjectIcon() const
{
    return Generell::Symbol4Table(ObjectName);
}

QString SearchObject::Value() const
{
    if (SearchValue.isEmpty() || Col1.contains(SearchValue))
        return "";
    for (const QString& text : {Col2, Col3, Col4, Col5, Col6}) {
        if (text.contains(SearchValue))
            return text;
    }
    return "";
}

} // namespace korvane
