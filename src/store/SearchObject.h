#pragma once

#include <array>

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
    /// Where a customer, person or employee lives; empty for the other kinds.
    QString Street() const;
    QString Zip() const;
    QString City() const;
    /// The text in which the search text was found, where the title and the address do not show it.
    QString Value() const;

private:
    QString AddressPart(int part) const;
    std::array<QString, 5> Others() const;
};

} // namespace korvane
