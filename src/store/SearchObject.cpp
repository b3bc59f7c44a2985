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

namespace {

/// The column in which the server's search puts the street of each kind; postcode and town follow it.
int StreetColumnOf(const QString& objectName)
{
    static const QHash<QString, int> first{{"KorvaneCustomer", 3}, {"KorvanePerson", 2}, {"KorvaneEmployee", 3}};
    return first.value(objectName, -1);
}

} // namespace

QString SearchObject::Street() const
{
    return AddressPart(0);
}

QString SearchObject::Zip() const
{
    return AddressPart(1);
}

QString SearchObject::City() const
{
    return AddressPart(2);
}

QString SearchObject::AddressPart(int part) const
{
    const int street = StreetColumnOf(ObjectName);
    return street < 0 ? QString() : Others()[street - 2 + part];
}

std::array<QString, 5> SearchObject::Others() const
{
    return {Col2, Col3, Col4, Col5, Col6};
}

QString SearchObject::Value() const
{
    // The server finds a record when each word of the search text stands in one of its columns, in any case; the
    // title shows some of them, and the first other column that holds one of the rest tells where they were found.
    QStringList rest = SearchValue.split(u' ', Qt::SkipEmptyParts);
    const QString shown = QStringList{Col1, Street(), Zip(), City()}.join(u' ');
    rest.removeIf([&](const QString& word) { return shown.contains(word, Qt::CaseInsensitive); });
    for (const QString& text : Others()) {
        if (std::ranges::any_of(rest, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
            return text;
    }
    return "";
}

} // namespace korvane
