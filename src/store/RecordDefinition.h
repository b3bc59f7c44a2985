#pragma once

#include "store/Record.h"

#include <initializer_list>

namespace korvane {

/// Collects the declarations of a record class into its TableInfo.
class TableBuilder
{
public:
    using MarkList = std::initializer_list<Mark>;

    template <class R>
    static TableInfo Describe(const char* name)
    {
        TableBuilder builder;
        builder.m_info.m_create = []() -> TablePtr { return std::make_shared<R>(); };
        builder.m_info.m_clone = [](const Table& from) -> TablePtr {
            return std::make_shared<R>(static_cast<const R&>(from));
        };
        builder.m_info.m_assign = [](Table& to, const Table& from) {
            static_cast<R&>(to) = static_cast<const R&>(from);
        };
        builder.AddFrom<R, 0>();
        return builder.Finish(name);
    }

    void AddId(MarkList marks);
    void AddCommon(const CommonCaptions& captions, MarkList idMarks);

    template <auto Pointer>
    void AddMember(ColumnKind kind, const char* name, MarkList marks)
    {
        using R = decltype(ClassOf(Pointer));
        using T = std::remove_reference_t<decltype(std::declval<R&>().*Pointer)>;
        if constexpr (Scalar<T>) {
            AddScalar(kind, name, TypeOf<T>(), static_cast<T Table::*>(Pointer), marks);
        } else {
            Column& column = Add(kind, name, TypeOf<T>(), marks);
            if constexpr (TypeOf<T>() == ColumnType::Record)
                column.m_read = [](const Table& record) { return Wrap(static_cast<const R&>(record).*Pointer); };
            column.m_copy = [](const Table& from, Table& to) {
                if (const T& value = static_cast<const R&>(from).*Pointer; IsPresent(value))
                    static_cast<R&>(to).*Pointer = value;
            };
        }
    }

    template <auto Function>
    void AddDerived(const char* name, MarkList marks)
    {
        using R = decltype(ClassOf(Function));
        using T = std::invoke_result_t<decltype(Function), const R&>;
        Add(ColumnKind::Derived, name, TypeOf<T>(), marks).m_read = [](const Table& record) {
            return Wrap((static_cast<const R&>(record).*Function)());
        };
    }

    TableInfo Finish(const char* name);

private:
    template <class R, int Number>
    void AddFrom()
    {
        if constexpr (requires { sizeof(typename R::template Declaration<TableBuilder, Number>); }) {
            R::template Declaration<TableBuilder, Number>::AddTo(*this);
            AddFrom<R, Number + 1>();
        }
    }

    template <class T, class R>
    static R ClassOf(T R::*);

    template <class T>
    static constexpr ColumnType TypeOf()
    {
        return std::is_same_v<T, int>               ? ColumnType::Integer
               : std::is_same_v<T, QString>         ? ColumnType::Text
               : std::is_same_v<T, LocalTime>       ? ColumnType::DateTime
               : std::is_same_v<T, bool>            ? ColumnType::Boolean
               : std::is_same_v<T, double>          ? ColumnType::Double
               : std::is_convertible_v<T, TablePtr> ? ColumnType::Record
                                                    : ColumnType::Other;
    }

    template <class T>
    static QVariant Wrap(const T& value)
    {
        if constexpr (TypeOf<T>() == ColumnType::Record)
            return QVariant::fromValue(TablePtr(value));
        else
            return QVariant::fromValue(value);
    }

    template <class T>
    static bool IsPresent(const T& value)
    {
        if constexpr (requires { value.empty(); })
            return !value.empty();
        else
            return value != T{};
    }

    Column& Add(ColumnKind kind, const char* name, ColumnType type, MarkList marks);
    void AddScalar(ColumnKind kind, const char* name, ColumnType type, const Member& member, MarkList marks);
    void Apply(const Mark& mark, Column& column);

    TableInfo m_info;
    std::vector<std::pair<QString, QVariant>> m_initialValues;
};

} // namespace korvane

#define DEFINE_RECORD(Class)                                                                                           \
    Class::Class() : Table(StaticInfo())                                                                               \
    {                                                                                                                  \
        SetInitialValues();                                                                                            \
    }                                                                                                                  \
    Class::Class(const Class&) = default;                                                                              \
    Class& Class::operator=(const Class&) = default;                                                                   \
    Class::~Class() = default;                                                                                         \
    const TableInfo& Class::StaticInfo()                                                                               \
    {                                                                                                                  \
        static const TableInfo info = TableBuilder::Describe<Class>(#Class);                                           \
        return info;                                                                                                   \
    }

#define RECORD_INFO_ADDRESS(Class) &Class::StaticInfo(),

/// Defines the record classes of a list macro, and a function that hands them to the catalogue.
#define DEFINE_RECORDS(Function, LIST)                                                                                 \
    LIST(DEFINE_RECORD)                                                                                                \
    std::vector<const TableInfo*> Function()                                                                           \
    {                                                                                                                  \
        return {LIST(RECORD_INFO_ADDRESS)};                                                                            \
    }
