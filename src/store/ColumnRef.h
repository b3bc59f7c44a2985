#pragma once

#include "store/TableInfo.h"

namespace korvane {

/// Names a column by its member, `&KorvaneOrders::DueDate`, or by its text.
struct ColumnRef
{
    template <Scalar T, class R>
    ColumnRef(T R::* member) : name(ColumnOf(member).name)
    {}
    ColumnRef(QString name) : name(std::move(name)) {}
    ColumnRef(const char* name) : name(QString::fromUtf8(name)) {}

    QString name;
};

/// A value of any column type; `{}` is none.
struct AnyValue
{
    AnyValue() = default;
    AnyValue(int number) : value(number) {}
    AnyValue(bool flag) : value(flag) {}
    AnyValue(double number) : value(number) {}
    AnyValue(LocalTime time) : value(QVariant::fromValue(time)) {}
    AnyValue(const QString& text) : value(text) {}
    AnyValue(const char* text) : value(QString::fromUtf8(text)) {}
    AnyValue(QVariant value) : value(std::move(value)) {}
    /// Or a pointer would pass for a flag.
    AnyValue(const void*) = delete;

    QVariant value;
};

/// What to put into a column: `{&KorvaneOrders::OrderState, OrderStateId::Planned}`.
struct ColumnValue
{
    ColumnRef column;
    AnyValue value;
};

} // namespace korvane
