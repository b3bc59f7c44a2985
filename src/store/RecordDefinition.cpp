#include "store/RecordDefinition.h"

#include <algorithm>

namespace korvane {

void TableBuilder::AddId(MarkList marks)
{
    AddMember<&Table::Id>(ColumnKind::Stored, "Id", marks);
}

void TableBuilder::AddCommon(const CommonCaptions& captions, MarkList idMarks)
{
    AddId(idMarks);
    m_info.m_properties.back().header = QString::fromUtf8(captions.id);
    AddMember<&Table::Created>(ColumnKind::Stored, "Created", {Marks::Header(captions.created)});
    AddMember<&Table::CreatedBy>(ColumnKind::Stored, "CreatedBy", {Marks::Header(captions.createdBy)});
    AddMember<&Table::Modified>(ColumnKind::Stored, "Modified", {Marks::Header(captions.modified)});
    AddMember<&Table::ModifiedBy>(ColumnKind::Stored, "ModifiedBy", {Marks::Header(captions.modifiedBy)});
}

void TableBuilder::AddScalar(ColumnKind kind, const char* name, ColumnType type, const Member& member, MarkList marks)
{
    Add(kind, name, type, marks).member = member;
}

Column& TableBuilder::Add(ColumnKind kind, const char* name, ColumnType type, MarkList marks)
{
    std::vector<Column>& properties = m_info.m_properties;
    auto place = properties.end();
    if (const auto after = std::ranges::find(marks, Mark::After, &Mark::kind); after != marks.end())
        place = std::next(std::ranges::find(properties, QString::fromUtf8(after->text), &Column::name));

    Column& column = *properties.emplace(place);
    column.name = QString::fromUtf8(name);
    column.kind = kind;
    column.type = type;
    for (const Mark& mark : marks)
        Apply(mark, column);
    return column;
}

void TableBuilder::Apply(const Mark& mark, Column& column)
{
    const QString text = QString::fromUtf8(mark.text);
    switch (mark.kind) {
    case Mark::Header:
        column.header = text;
        break;
    case Mark::Indexed:
        column.indexed = true;
        break;
    case Mark::UniqueIndexed:
        column.uniqueIndexed = true;
        break;
    case Mark::DefaultField:
        column.defaultField = true;
        break;
    case Mark::Secret:
        column.secret = true;
        break;
    case Mark::DateOnly:
        column.dateOnly = true;
        break;
    case Mark::ShownAs:
        column.shownAs = text;
        break;
    case Mark::XmlDocument:
        column.type = ColumnType::Xml;
        break;
    case Mark::Length:
        column.length = mark.number;
        break;
    case Mark::SpezialFieldType:
        column.spezialFieldType = text;
        break;
    case Mark::RelationTable:
        column.relationTable = text;
        break;
    case Mark::InitialText:
        m_initialValues.emplace_back(column.name, text);
        break;
    case Mark::InitialNumber:
        m_initialValues.emplace_back(column.name, mark.number);
        break;
    case Mark::After:
        break;
    case Mark::Seek:
        column.seekTableName = text;
        column.seekFieldName = QString::fromUtf8(mark.seekField);
        column.seekReturnFieldName = QString::fromUtf8(mark.seekReturnField);
        break;
    }
}

TableInfo TableBuilder::Finish(const char* name)
{
    std::vector<Column>& properties = m_info.m_properties;
    m_info.m_name = QString::fromUtf8(name);
    m_info.m_storedCount = properties.size() - std::ranges::stable_partition(properties, &Column::IsStored).size();
    for (std::size_t index = 0; index < properties.size(); ++index)
        m_info.m_indexByName.insert(properties[index].name, index);
    for (const auto& [column, value] : m_initialValues)
        m_info.m_initialValues.emplace_back(m_info.m_indexByName.value(column), value);
    return std::move(m_info);
}

} // namespace korvane
