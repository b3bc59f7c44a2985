/*
 * Loads export definitions and has the server write their files, one definition after the other,
 * so that the result lines follow the order of the definitions. ExportXmlData chooses between one
 * file for the owner and one file for each member below the owner. Both ways fetch the column
 * list, work out a destination directory, call FileService::ExportData and turn its answer into a
 * line of text. A refused file becomes a line too and does not end the run.
 */
#include "features/exports/ExportData.h"

#include "store/Table.h"
#include "store/files/FileService.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane::ExportData {
namespace {

constexpr char SubDestination[] = "Data";

QString Line(const KorvaneExport& definition, const QString& directory, bool done)
{
    return QString("%1 nach: %2 Datei: %3 %4")
        .arg(definition.ViewName, directory, definition.FileName, done ? "erfolgreich" : "fehlgeschlagen");
}

// An owner kind other than these three gives an empty directory, which DoSingleExport reports as
// an owner without one.
Task<QString> OwnerDirectory(KorvaneExportPtr definition)
{
    if (definition->ObjectName == "Unternehmen")
        co_return (co_await Table::Get<KorvaneCompany>(definition->ObjectId))->BaseDirectory;
    if (definition->ObjectName == "Gruppe")
        co_return (co_await Table::Get<KorvaneGroup>(definition->ObjectId))->BaseDirectory;
    if (definition->ObjectName == "Mitarbeiter")
        co_return (co_await Table::Get<KorvaneEmployee>(definition->ObjectId))->UserDirectory;
    co_return QString();
}

// Lets groups and employees pass through the same loop. The directory is kept apart because the
// two types name it differently, while the comparison column is looked up by name in the record.
struct Member
{
    TablePtr record;
    QString directory;
};

/// The member's value in its default text form. An unset date is no value, and so selects the rows without one.
QString CompareValue(const Table& member, const QString& column)
{
    const QVariant value = member.GetField(column);
    const bool unsetDate = value.metaType() == QMetaType::fromType<LocalTime>() && !value.value<LocalTime>().IsSet();
    return unsetDate ? QString() : DefaultText(value);
}

} // namespace

Task<QString> GetColumnList(KorvaneExportPtr definition)
{
    using C = KorvaneExportColumn;
    // Rows for "Name" and "City" give "Name, City"; a definition without rows gives an empty text.
    QStringList names;
    for (const auto& column : co_await Table::Select<C>(Where(&C::ExportId, definition->Id)))
        names << column->ColumnName;
    co_return names.join(", ");
}

Task<QStringList> ExportXmlData(int exportId)
{
    using E = KorvaneExport;
    QStringList lines;
    // An id that matches no definition selects nothing, and the answer is then an empty list.
    const auto definitions =
        exportId == 0 ? co_await Table::Select<E>() : co_await Table::Select<E>(Where(&E::Id, exportId));
    for (const auto& definition : definitions) {
        const QString replication = definition->ReplicationObjectName;
        lines << (replication.isEmpty() || replication == "keine" ? co_await DoSingleExport(definition)
                                                                  : co_await DoMultiExport(definition));
    }
    co_return lines;
}

Task<QStringList> DoSingleExport(KorvaneExportPtr definition)
{
    const QString directory = co_await OwnerDirectory(definition);
    if (directory.isEmpty()) // said, rather than passed over in silence
        co_return QStringList{
            QString("%1: Der Besitzer hat kein Verzeichnis, es wurde nichts exportiert.").arg(definition->Name)};
    const bool done = co_await FileService::ExportData(definition->ViewName, directory, SubDestination,
                                                       definition->FileName, co_await GetColumnList(definition));
    co_return QStringList{Line(*definition, directory, done)};
}

Task<QStringList> DoMultiExport(KorvaneExportPtr definition)
{
    const QString columns = co_await GetColumnList(definition);
    QString mainDirectory;
    std::vector<Member> members;
    const bool ofCompany = definition->ObjectName == "Unternehmen";
    if (ofCompany)
        mainDirectory = (co_await Table::Get<KorvaneCompany>(definition->ObjectId))->BaseDirectory;
    // Pairs of owner and replication not handled here, such as a group replicated by group, leave
    // members empty and end in the line that nobody was reached.
    if (definition->ReplicationObjectName == "Gruppe" && ofCompany) {
        for (const auto& group :
             co_await Table::Select<KorvaneGroup>(Where(&KorvaneGroup::CompanyId, definition->ObjectId)))
            members.push_back({group, group->BaseDirectory});
    } else if (definition->ReplicationObjectName == "Mitarbeiter" &&
               (ofCompany || definition->ObjectName == "Gruppe")) {
        using Em = KorvaneEmployee;
        const FilterDef filter =
            ofCompany ? Where(&Em::CompanyId, definition->ObjectId) : Where(&Em::GroupId, definition->ObjectId);
        for (const auto& employee : co_await Table::Select<Em>(filter))
            members.push_back({employee, employee->UserDirectory});
    }

    // Both column names are needed for a comparison. With "GroupId" as view column and "Id" as
    // member column, the group with id 7 is exported with "GroupId" and "7". If one name is
    // missing, every member with a directory gets the view unfiltered.
    const bool compares = !definition->ViewColumnName.isEmpty() && !definition->ReplicationColumnName.isEmpty();
    QStringList lines;
    for (const Member& member : members) {
        // A member without a directory gets no line of its own; the closing line appears only if
        // no member had one.
        if (member.directory.isEmpty())
            continue;
        const QString destination = mainDirectory + "\\" + member.directory;
        // A member without a value gets the rows with an empty value, never all rows.
        const QString value = compares ? CompareValue(*member.record, definition->ReplicationColumnName) : QString();
        const bool done =
            co_await FileService::ExportData(definition->ViewName, destination, SubDestination, definition->FileName,
                                             columns, compares ? definition->ViewColumnName : QString(), value);
        lines << Line(*definition, destination, done);
    }
    if (lines.isEmpty()) // said, so that a run that reaches nobody does not look like one that never ran
        lines << QString("%1: Kein Empfänger hat ein Verzeichnis, es wurde nichts exportiert.").arg(definition->Name);
    co_return lines;
}

} // namespace korvane::ExportData
