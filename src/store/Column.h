#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <QString>
#include <QVariant>

#include <type_traits>
#include <variant>

namespace korvane {

/// What a property holds. As a QVariant: int, QString, LocalTime, bool, double, QString (the document's text),
/// TablePtr. Lists and scratch values are Other, and need not be readable by name.
enum class ColumnType { Integer, Text, DateTime, Boolean, Double, Xml, Record, Other };

enum class ColumnKind {
    Stored,  ///< A column of the server's table.
    Virtual, ///< A member that lives in the client only.
    Derived, ///< Computed on every read.
};

/// The types that a server column can have.
template <class T>
concept Scalar = std::is_same_v<T, int> || std::is_same_v<T, QString> || std::is_same_v<T, LocalTime> ||
                 std::is_same_v<T, bool> || std::is_same_v<T, double>;

/// Points to a scalar member of any record class; empty for all other properties.
using Member =
    std::variant<std::monostate, int Table::*, QString Table::*, LocalTime Table::*, bool Table::*, double Table::*>;

/// One property of a record class: its type, its marks, and access to its value in a record of that class.
class Column
{
public:
    QString name;
    ColumnType type = ColumnType::Other;
    ColumnKind kind = ColumnKind::Stored;
    Member member;

    QString header;           ///< Caption key or literal German caption; empty without one.
    QString relationTable;    ///< The value is the Id of a row of this table.
    QString shownAs;          ///< A code: list rows show this property's text in its place.
    QString spezialFieldType; ///< Replaces the type text in the schema check.
    int length = 0;
    bool indexed = false;
    bool uniqueIndexed = false;
    bool defaultField = false;
    bool secret = false;   ///< Never listed, searched, exported or logged.
    bool dateOnly = false; ///< A date without time of day; screens and list rows show the date alone.

    /// A lookup field shows `seekReturnFieldName` of the `seekTableName` row whose Id is in `seekFieldName`.
    QString seekTableName;
    QString seekFieldName;
    QString seekReturnFieldName;

    bool IsStored() const { return kind == ColumnKind::Stored; }
    bool IsLookup() const { return !seekTableName.isEmpty(); }
    /// Has a member of a column type, so that Get, Set and In work.
    bool IsScalar() const { return member.index() != 0; }

    /// The German caption; the name where there is none.
    QString Caption() const;
    /// The type's name on the wire, such as "System.Int32".
    QString TypeText() const;

    QVariant Get(const Table& record) const;
    /// Sets a scalar; `value` must be of its type or convert to it. An invalid QVariant resets it.
    void Set(Table& record, const QVariant& value) const;
    /// The value as users read it: German numbers, dates and "Ja"/"Nein"; an unset date is empty.
    QString Text(const Table& record) const;

    /// The member itself, for loops over many records. T must be its type.
    template <Scalar T>
    T& In(Table& record) const
    {
        return record.*std::get<T Table::*>(member);
    }
    template <Scalar T>
    const T& In(const Table& record) const
    {
        return record.*std::get<T Table::*>(member);
    }

    /// A text or document that was never set. The empty text is not absent.
    bool IsAbsent(const Table& record) const;
    /// Tells absent from empty text. Properties that are not scalar always count as equal.
    bool Equal(const Table& a, const Table& b) const;
    /// Copies the value unless it is absent, an unset record or an empty list.
    void CopyIfPresent(const Table& from, Table& to) const;

private:
    friend class TableBuilder;

    QVariant (*m_read)(const Table&) = nullptr;
    void (*m_copy)(const Table&, Table&) = nullptr;
};

/// Whether a value read by name is absent: no such property or field, a field not yet read, or a text that was never
/// set. `QVariant::isNull()` cannot tell: a variant that holds a null text is not null itself.
bool IsAbsent(const QVariant& value);
/// A property's or user-defined column's value as users read it.
QString DisplayText(const QVariant& value);
/// The same value as files, mails and requests carry it: dates with seconds ("05.03.2035 08:30:00"), booleans as
/// "True" or "False", numbers with a decimal comma and no groups. An unset date is "01.01.0001 00:00:00".
QString DefaultText(const QVariant& value);

} // namespace korvane
