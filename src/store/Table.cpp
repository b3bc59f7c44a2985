#include "store/Table.h"

#include "store/RecordDefinition.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

namespace {

void RequireSameClass(const Table& a, const Table& b)
{
    if (&a.Info() != &b.Info())
        throw std::logic_error((a.Info().Name() + " is no " + b.Info().Name()).toStdString());
}

} // namespace

std::vector<CustomTableDetail> Table::customTableDetails;

Table::Table(const TableInfo& info) : m_info(&info)
{
    InitializeCustomFields();
}

Table::Table(const Table&) = default;
Table& Table::operator=(const Table&) = default;
Table::~Table() = default;

const TableInfo& Table::StaticInfo()
{
    static const TableInfo info = [] {
        TableBuilder builder;
        builder.AddCommon(Marks::KeyCaptions, {Marks::Indexed});
        return builder.Finish("Table");
    }();
    return info;
}

void Table::InitializeCustomFields()
{
    const QString& table = m_info->Name();
    if (table == u"KorvaneCustomTableMaster" || table == u"KorvaneCustomTableDetail")
        return;
    for (const CustomTableDetail& detail : customTableDetails) {
        if (detail.TableName == table)
            customFields.push_back({detail.ColumnRow, detail.ColumnColumn, detail.ColumnName, detail.ColumnHeader,
                                    detail.ColumnType, QVariant()});
    }
}

void Table::SetInitialValues()
{
    for (const auto& [index, value] : m_info->m_initialValues)
        m_info->Properties()[index].Set(*this, value);
}

QVariant Table::GetField(const QString& name) const
{
    if (const Column* column = m_info->Find(name))
        return column->Get(*this);
    if (const CustomField* field = FindCustomField(name))
        return field->FieldValue;
    if (const qsizetype dot = name.indexOf(u'.'); dot > 0) {
        if (const auto record = GetField(name.left(dot)).value<TablePtr>())
            return record->GetField(name.mid(dot + 1));
    }
    return {};
}

QString Table::FieldText(const QString& name) const
{
    return DisplayText(GetField(name));
}

bool Table::SetField(const QString& name, const QVariant& value)
{
    if (const Column* column = m_info->Find(name); column && column->IsScalar())
        column->Set(*this, value);
    else if (CustomField* field = FindCustomField(name))
        field->FieldValue = value;
    else
        return false;
    return true;
}

const CustomField* Table::FindCustomField(const QString& name) const
{
    const auto found = std::ranges::find(customFields, name, &CustomField::FieldName);
    return found == customFields.end() ? nullptr : &*found;
}

CustomField* Table::FindCustomField(const QString& name)
{
    return const_cast<CustomField*>(std::as_const(*this).FindCustomField(name));
}

TablePtr Table::Clone() const
{
    return m_info->m_clone(*this);
}

void Table::Assign(const Table& other)
{
    RequireSameClass(other, *this);
    m_info->m_assign(*this, other);
}

bool Table::Equals(const Table& other) const
{
    return m_info == other.m_info && customFields == other.customFields &&
           std::ranges::all_of(m_info->Properties(), [&](const Column& column) { return column.Equal(*this, other); });
}

void Table::CopyProperties(const Table& sourceItem, Table& destItem)
{
    RequireSameClass(sourceItem, destItem);
    for (const Column& column : sourceItem.Info().Properties()) {
        if (!StaticInfo().Has(column.name))
            column.CopyIfPresent(sourceItem, destItem);
    }
}

} // namespace korvane
