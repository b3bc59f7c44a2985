#include "store/SearchObject.h"

#include "store/Generell.h"

#include <QHash>
#include <QStringList>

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
    // The server finds a record when each word of the search text stands in one of its columns, in any case; the
    // title shows some of them, and the first other column that holds one of the rest tells where they were found.
    QStringList rest = SearchValue.split(u' ', Qt::SkipEmptyParts);
    rest.removeIf([&](const QString& word) { return Col1.contains(word, Qt::CaseInsensitive); });
    for (const QString& text : {Col2, Col3, Col4, Col5, Col6}) {
        if (std::ranges::any_of(rest, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
            return text;
    }
    return "";
}

} // namespace korvane
