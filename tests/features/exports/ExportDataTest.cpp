/*
 * Checks which export requests go to the server, which files result and what lines are reported.
 * The fixture stores a group with three employees, two of whom have a directory, and the tests add
 * definitions that either export once for their owner or repeat the export for the members of the
 * owning group. A repeated export links a field of the member to a column of the view, so that a
 * member gets just the matching rows. Failures come back as report lines and not as exceptions.
 */
#include "features/exports/ExportData.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using E = KorvaneExport;
using Em = KorvaneEmployee;

struct ExportDataTest : StoreTest
{
    // The owner's kind and id decide whose directory is used, and the replication names the kind
    // of recipient to repeat the export for. The extra columns are taken by value because the
    // fixed ones are appended to them.
    KorvaneExportPtr Definition(const QString& owner, int ownerId, const QString& replication,
                                std::vector<ColumnValue> more = {})
    {
        more.push_back({&E::Name, "Stunden"});
        more.push_back({&E::ViewName, "StundenJeMitarbeiter"});
        more.push_back({&E::FileName, "stunden.xml"});
        more.push_back({&E::ObjectName, owner});
        more.push_back({&E::ObjectId, ownerId});
        more.push_back({&E::ReplicationObjectName, replication});
        return Add<E>(more);
    }

    // Reads below the server's file folder. A file that cannot be opened gives an empty text.
    QString ServerFile(const QString& path) const
    {
        QFile file(server.Path("files/" + path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before the employees, because members are initialised in this order and the
    // employees need its id.
    KorvaneGroupPtr group =
        Add<KorvaneGroup>({{&KorvaneGroup::GroupName, "Nord"}, {&KorvaneGroup::BaseDirectory, "GRUPPE_1"}});
    KorvaneEmployeePtr berg = Add<Em>(
        {{&Em::LastName, "Berg"}, {&Em::GroupId, group->Id}, {&Em::UserDirectory, "BERG"}, {&Em::City, "Köln"}});
    KorvaneEmployeePtr huber =
        Add<Em>({{&Em::LastName, "Huber"}, {&Em::GroupId, group->Id}, {&Em::UserDirectory, "HUBER"}});
    // Has no directory on purpose, so it can receive nothing.
    KorvaneEmployeePtr neu = Add<Em>({{&Em::LastName, "Neu"}, {&Em::GroupId, group->Id}});
};

TEST_F(ExportDataTest, ASingleExportGoesToTheOwnersDirectoryWithItsColumns)
{
    const auto definition = Definition("Gruppe", group->Id, "keine");
    Add<KorvaneExportColumn>(
        {{&KorvaneExportColumn::ExportId, definition->Id}, {&KorvaneExportColumn::ColumnName, "Mitarbeiter"}});
    Add<KorvaneExportColumn>(
        {{&KorvaneExportColumn::ExportId, definition->Id}, {&KorvaneExportColumn::ColumnName, "Stunden"}});

    EXPECT_EQ(Await(ExportData::ExportXmlData(definition->Id)),
              QStringList({"StundenJeMitarbeiter nach: GRUPPE_1 Datei: stunden.xml erfolgreich"}));
    const auto requests = server.Requests(Command("EXPORT_DATA"));
    ASSERT_EQ(requests.size(), 1);
    // The column names are sent in the order in which they were stored, joined by a comma and a
    // blank.
    EXPECT_TRUE(requests[0].xml.contains(R"(COLUMNLIST="Mitarbeiter, Stunden")"));
    EXPECT_TRUE(requests[0].xml.contains(R"(COMPAREFIELDNAME="")"));
    // The path is made of the owner's directory, "Data" and the definition's file name.
    const QString file = ServerFile("GRUPPE_1/Data/stunden.xml");
    EXPECT_TRUE(file.contains("Berg"));
    EXPECT_TRUE(file.contains("Huber"));

    // The same definition again, now refused by the server: the line stays the same except for its
    // last word.
    server.Refuse(Command("EXPORT_DATA"));
    EXPECT_EQ(Await(ExportData::ExportXmlData(definition->Id)),
              QStringList({"StundenJeMitarbeiter nach: GRUPPE_1 Datei: stunden.xml fehlgeschlagen"}));
}

TEST_F(ExportDataTest, AnOwnerWithoutDirectorySaysSoAndSendsNothing)
{
    const auto definition = Definition("Mitarbeiter", neu->Id, "");
    EXPECT_EQ(Await(ExportData::ExportXmlData(definition->Id)),
              QStringList({"Stunden: Der Besitzer hat kein Verzeichnis, es wurde nichts exportiert."}));
    // The owner does have a directory here, but the export is to be repeated per group and finds
    // no recipient, hence the other message.
    const auto perGroup = Definition("Mitarbeiter", berg->Id, "Gruppe"); // an employee has no groups
    EXPECT_EQ(Await(ExportData::ExportXmlData(perGroup->Id)),
              QStringList({"Stunden: Kein Empfänger hat ein Verzeichnis, es wurde nichts exportiert."}));
    // The id 0 runs the stored definitions together; there are two by now, and each gives one
    // line.
    EXPECT_EQ(Await(ExportData::ExportXmlData(0)).size(), 2);
    EXPECT_TRUE(server.Requests(Command("EXPORT_DATA")).empty());
}

TEST_F(ExportDataTest, EachEmployeeGetsOwnRowsInOwnDirectory)
{
    // Compares the "Id" of a member with "EmployeeId" in the view, so Berg's file holds Berg's
    // rows and none of Huber's.
    const auto definition = Definition("Gruppe", group->Id, "Mitarbeiter",
                                       {{&E::ReplicationColumnName, "Id"}, {&E::ViewColumnName, "EmployeeId"}});
    const QStringList lines = Await(ExportData::ExportXmlData(definition->Id));
    // Directories of employees are reported with a leading backslash, which is doubled here as an
    // escape. The group's directory above has none.
    EXPECT_EQ(lines, QStringList({"StundenJeMitarbeiter nach: \\BERG Datei: stunden.xml erfolgreich",
                                  "StundenJeMitarbeiter nach: \\HUBER Datei: stunden.xml erfolgreich"}));
    EXPECT_EQ(server.Requests(Command("EXPORT_DATA")).size(), 2); // "Neu" has no directory
    EXPECT_TRUE(ServerFile("BERG/Data/stunden.xml").contains("Berg"));
    EXPECT_FALSE(ServerFile("BERG/Data/stunden.xml").contains("Huber"));
    EXPECT_TRUE(ServerFile("HUBER/Data/stunden.xml").contains("Huber"));

    // A member without a value in the compare column gets no rows, not everybody's.
    definition->ReplicationColumnName = "City";
    // Now the city is compared with the name column. Huber has no city, and the new file replaces
    // the one from the first run, so it must no longer contain Huber either.
    definition->ViewColumnName = "Mitarbeiter";
    Await(definition->Save());
    Await(ExportData::ExportXmlData(definition->Id));
    EXPECT_FALSE(ServerFile("HUBER/Data/stunden.xml").contains("Berg"));
    EXPECT_FALSE(ServerFile("HUBER/Data/stunden.xml").contains("Huber"));
}

TEST_F(ExportDataTest, TheCompareValueIsSentInItsDefaultTextForm)
{
    // Berg alone gets these values; Huber stays without them and supplies the second text of each
    // case.
    Await(berg->SaveValues({{&Em::HasOneAttendant, true}, {&Em::employeeddate, LocalTime(2025, 3, 1)}}));
    // The texts stand in the order of the members, Berg before Huber. A truth value is sent as a
    // word with a capital, and a date with its time, even at midnight.
    const std::pair<QString, QStringList> cases[] = {
        {"HasOneAttendant", {"True", "False"}},
        {"employeeddate", {"01.03.2025 00:00:00", ""}},
    };
    for (const auto& [column, values] : cases) {
        // Each round stores another definition and counts two requests, so those of the round
        // before have to go.
        server.ClearRequests();
        const auto definition = Definition("Gruppe", group->Id, "Mitarbeiter",
                                           {{&E::ReplicationColumnName, column}, {&E::ViewColumnName, "Mitarbeiter"}});
        Await(ExportData::ExportXmlData(definition->Id));
        const auto requests = server.Requests(Command("EXPORT_DATA"));
        ASSERT_EQ(requests.size(), 2);
        for (int member = 0; member < 2; ++member)
            EXPECT_TRUE(requests[member].xml.contains(QString(R"(COMPAREFIELDVALUE="%1")").arg(values[member])))
                << requests[member].xml.toStdString();
    }
}

} // namespace
} // namespace korvane
