#pragma once

#include <QString>

namespace korvane {

/// One hit of the global search. Col1 is its title.
struct SearchObject
{
    QString ObjectName;
    int Id = 0;
    QString Col1, Col2, Col3, Col4, Col5, Col6;
    QString SearchValue;

    /// The table in a few letters: "Kd.", "Pers." and so on.
    QString ObjectHeader() const;
    int ObjectIcon() const;
    /// The text in which the search text was found, unless that is the title.
    QString Value() const;

private:
    /// Whether the server's search would have found the search text in this text alone.
    bool Holds(const QString& text) const;
};

} // namespace korvane
