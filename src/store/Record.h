#pragma once

#include "store/Table.h"

// What a record class is declared with; docs/architecture.md has an example.
//
// Every macro below declares a member and, beside it, a numbered template that describes the member. Only the file
// that names the class in DEFINE_RECORDS instantiates those templates, so including a record class is cheap.

namespace korvane {

/// One mark on a property. Marks lists them.
struct Mark
{
    enum Kind {
        Header,
        Indexed,
        UniqueIndexed,
        DefaultField,
        Secret,
        DateOnly,
        ShownAs,
        XmlDocument,
        Length,
        SpezialFieldType,
        RelationTable,
        Seek,
        After,
        InitialText,
        InitialNumber,
    };

    Kind kind;
    const char* text = nullptr;
    const char* seekField = nullptr;
    const char* seekReturnField = nullptr;
    int number = 0;
};

/// The captions of Id and the four audit columns.
struct CommonCaptions
{
    const char* id = "";
    const char* created = "";
    const char* createdBy = "";
    const char* modified = "";
    const char* modifiedBy = "";

    constexpr CommonCaptions WithModifiedBy(const char* caption) const
    {
        return {id, created, createdBy, modified, caption};
    }
};

/// The words that can stand in a property's declaration. Column says what they mean.
struct Marks
{
    static constexpr Mark Indexed{Mark::Indexed};
    static constexpr Mark UniqueIndexed{Mark::UniqueIndexed};
    static constexpr Mark DefaultField{Mark::DefaultField};
    static constexpr Mark Secret{Mark::Secret};
    /// A date without time of day, such as one picked from a calendar.
    static constexpr Mark DateOnly{Mark::DateOnly};
    /// The text is a whole XML document.
    static constexpr Mark XmlDocument{Mark::XmlDocument};

    static constexpr Mark Header(const char* caption) { return {Mark::Header, caption}; }
    /// A code, in whose place the rows of a list show the text of this other property.
    static constexpr Mark ShownAs(const char* property) { return {Mark::ShownAs, property}; }
    static constexpr Mark Length(int characters) { return {.kind = Mark::Length, .number = characters}; }
    static constexpr Mark SpezialFieldType(const char* type) { return {Mark::SpezialFieldType, type}; }
    static constexpr Mark RelationTable(const char* table) { return {Mark::RelationTable, table}; }
    static constexpr Mark Seek(const char* table, const char* idField, const char* returnField)
    {
        return {Mark::Seek, table, idField, returnField};
    }
    /// Places a column among the common ones.
    static constexpr Mark After(const char* column) { return {Mark::After, column}; }
    /// The value in a new record.
    static constexpr Mark Initial(const char* text) { return {Mark::InitialText, text}; }
    static constexpr Mark Initial(int number) { return {.kind = Mark::InitialNumber, .number = number}; }

    static constexpr CommonCaptions NoCaptions{};
    static constexpr CommonCaptions IdCaptionOnly{"table_id"};
    static constexpr CommonCaptions KeyCaptions{"table_id", "table_created", "table_createdby", "table_lastmodified",
                                                "table_lastmodifiedby"};
    static constexpr CommonCaptions LongCaptions{"Identnummer", "Anlagedatum", "angelegt durch", "letze Änderung",
                                                 "geändert durch"};
    static constexpr CommonCaptions ShortCaptions{"Identnummer", "angelegt", "angelegt durch", "geändert",
                                                  "geändert durch"};
};

} // namespace korvane

/// Opens a record class. Everything after it is public.
#define RECORD(Class)                                                                                                  \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    static constexpr int FirstDeclaration = __COUNTER__ + 1;                                                           \
    template <class Builder, int Number>                                                                               \
    struct Declaration;                                                                                                \
    Class();                                                                                                           \
    Class(const Class&);                                                                                               \
    Class& operator=(const Class&);                                                                                    \
    ~Class() override;                                                                                                 \
    static const TableInfo& StaticInfo()

#define RECORD_DECLARATION(...)                                                                                        \
    template <class Builder>                                                                                           \
    struct Declaration<Builder, __COUNTER__ - FirstDeclaration> : Marks                                                \
    {                                                                                                                  \
        static void AddTo(Builder& table)                                                                              \
        {                                                                                                              \
            table.__VA_ARGS__;                                                                                         \
        }                                                                                                              \
    }

/// Id, Created, CreatedBy, Modified and ModifiedBy with a set of captions; further marks go to Id.
#define COMMON_COLUMNS(captions, ...) RECORD_DECLARATION(AddCommon(captions, {Indexed, __VA_ARGS__}))

/// Id alone, for a table without audit columns.
#define ID_COLUMN(...) RECORD_DECLARATION(AddId({__VA_ARGS__}))

#define RECORD_MEMBER(kind, Type, name, ...)                                                                           \
    Type name{};                                                                                                       \
    RECORD_DECLARATION(template AddMember<&Self::name>(kind, #name, {__VA_ARGS__}))

/// A column of the server's table.
#define COLUMN(Type, name, ...) RECORD_MEMBER(ColumnKind::Stored, Type, name, __VA_ARGS__)

/// A member that is neither checked nor written.
#define VIRTUAL_FIELD(Type, name, ...) RECORD_MEMBER(ColumnKind::Virtual, Type, name, __VA_ARGS__)

/// Declares `Type name() const` and makes it readable by name.
#define DERIVED_FIELD(Type, name, ...)                                                                                 \
    Type name() const;                                                                                                 \
    RECORD_DECLARATION(template AddDerived<&Self::name>(#name, {__VA_ARGS__}))

#define RECORD_PICKER_COLUMN(number, column)                                                                           \
    QString DefaultColumnName##number() const                                                                          \
    {                                                                                                                  \
        return QStringLiteral(column);                                                                                 \
    }                                                                                                                  \
    QString Default##number() const                                                                                    \
    {                                                                                                                  \
        return FieldText(QStringLiteral(column));                                                                      \
    }                                                                                                                  \
    RECORD_DECLARATION(template AddDerived<&Self::DefaultColumnName##number>("DefaultColumnName" #number, {}));        \
    RECORD_DECLARATION(template AddDerived<&Self::Default##number>("Default" #number, {}))

/// The three columns that record pickers show: DefaultColumnName1 to 3 name them, Default1 to 3 are their texts.
#define PICKER_COLUMNS(first, second, third)                                                                           \
    RECORD_PICKER_COLUMN(1, first);                                                                                    \
    RECORD_PICKER_COLUMN(2, second);                                                                                   \
    RECORD_PICKER_COLUMN(3, third)
