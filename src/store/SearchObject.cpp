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

bool SearchObject::Holds(const QString& text) const
{
    // As the server searches: every word, in any case.
    const QStringList words = SearchValue.split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty() &&
           std::ranges::all_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

QString SearchObject::Value() const
{
    if (SearchValue.trimmed().isEmpty() || Holds(Col1))
        return "";
    for (const QString& text : {Col2, Col3, Col4, Col5, Col6}) {
        if (Holds(text))
            return text;
    }
    return "";
}

} // namespace korvane
