/*
 * Checks what writes leave in the database: the stored form of values, ids, Modified stamps, log
 * copies and locks, also when eight clients write at once. Requests go over the wire, and the
 * result is read back either the same way or by SQL directly from the database. The clock stands
 * still at a fixed morning, so a stamp is predictable to the second, and tests that need a later
 * time set it themselves. Several tests first send a write that must be refused and then show by
 * the next id or the rows that it left no trace.
 */
#include "ServerTest.h"

#include <sqlite3.h>

#include <future>
#include <thread>

namespace korvane {
namespace {

class WriteTest : public ServerTest
{
protected:
    WriteTest() { LocalTime::FixNow(LocalTime(2024, 3, 5, 8)); }

    // Sends the Modified stamp that the client last saw. The answer is OK with the new stamp, or
    // CHANGED_BY_OTHER when the row has another stamp by now.
    QString CheckedUpdate(const QString& content, const QString& modified)
    {
        return Send({.CommandType = UPDATE,
                     .TableName = "KorvaneNote",
                     .CheckForChanges = true,
                     .Parameters = {Set("Id", "1"), Set("Content", content), Set("Modified", modified)}});
    }

    // Answers with a number of rows as text, which callers may add up.
    QString Bulk(const QString& table, const QString& column, const QString& value, Parameters filter)
    {
        return Send({.CommandType = BULKUPDATE,
                     .TableName = table,
                     .FieldName = column,
                     .FieldValue = value,
                     .Parameters = filter});
    }

    /// Runs `client` on eight threads at once, with the numbers 1 to 8.
    static QStringList EightAtOnce(const std::function<QString(QString)>& client)
    {
        // The async policy forces real threads; the default one could run the clients one after
        // another inside get(). Results are collected by client number, whichever finishes first,
        // so index 0 belongs to client 1.
        std::vector<std::future<QString>> running;
        for (int number = 1; number <= 8; ++number)
            running.push_back(std::async(std::launch::async, client, QString::number(number)));
        QStringList results;
        for (auto& result : running)
            results << result.get();
        return results;
    }
};

TEST_F(WriteTest, ValuesComeBackInTheirWireForm)
{
    const Parameters columns{Set("Id", "", "System.Int32"),  Set("guid", "", "Text"),
                             Set("N", "", "SYSTEM.INT32"),   Set("D", "", "System.Double"),
                             Set("B", "", "System.Boolean"), Set("T", "", "System.DateTime")};
    // The first CHECK creates the table with two columns and the second adds the four that are
    // missing, so one request serves for both.
    ASSERT_EQ(Send(CHECK, "Probe", {columns.begin(), columns.begin() + 2}), "OK");
    ASSERT_EQ(Send(CHECK, "Probe", columns), "OK");
    EXPECT_EQ(Send(SELECT, "Probe"), "<root></root>");

    // GUID finds the column guid, and the answer keeps the spelling of the column. The LABEL entry
    // is no column and is passed over. Spaces and the line break survive; the carriage return is
    // written as a character reference, because an XML parser would otherwise normalize it away.
    EXPECT_EQ(Send(INSERT, "Probe",
                   {Set("GUID", " a\r\n<&> "), Set("N", "-5"), Set("D", "1,5E-7"), Set("B", "True"),
                    Set("T", "10.07.2018 08:30:00"), Set("Titel", "", "LABEL")}),
              "1");
    // An empty number and the date 0001-01-01 are stored as no value and come back as empty
    // elements, while a single space remains a text.
    EXPECT_EQ(Send(INSERT, "Probe", {Set("guid", " "), Set("N", ""), Set("D", "5"), Set("T", "0001-01-01 00:00:00")}),
              "2");
    EXPECT_EQ(Send(UPDATE, "Probe", {Set("Id", "2"), Set("B", "False")}), "OK");
    EXPECT_EQ(
        Send(SELECT, "Probe"),
        "<root><RECORD><Id>1</Id><guid> a&#13;\n&lt;&amp;&gt; </guid><N>-5</N><D>0.00000015</D><B>1</B>"
        "<T>2018-07-10T08:30:00</T></RECORD><RECORD><Id>2</Id><guid> </guid><N/><D>5</D><B>0</B><T/></RECORD></root>");

    // None of these may be rounded or cut to fit: 3000000000 is above the 32-bit limit of
    // 2147483647, and February 2024 has 29 days.
    for (const XmlSqlParameter& unfit :
         {Set("N", "1,5"), Set("N", "3000000000"), Set("D", "NaN"), Set("T", "2024-02-30")})
        EXPECT_EQ(Send(INSERT, "Probe", {unfit}), "NOK") << unfit.FieldValue.toStdString();

    EXPECT_EQ(Send(DELETE, "Probe", {Set("Id", "2")}), "OK");
    EXPECT_EQ(Send(UPDATE, "Probe", {Set("Id", "2")}), "NOK");
    // Row 2 was the highest and is gone, so plain SQLite row ids would hand out 2 again. The four
    // refused inserts have not used up a number either.
    EXPECT_EQ(Send(INSERT, "Probe"), "3") << "ids are never reused";
}

TEST_F(WriteTest, OfCheckedUpdatesWithinOneSecondExactlyOneWins)
{
    // The clock stands at the very second of the stored stamp. The winner's new stamp must
    // therefore be moved on to 08:00:01, or the other seven would still find the stamp they know
    // and overwrite the winner.
    Send(INSERT, "KorvaneNote", {Set("Modified", "2024-03-05 08:00:00")});
    const QStringList answers =
        EightAtOnce([&](QString client) { return CheckedUpdate(client, "2024-03-05 08:00:00"); });
    EXPECT_EQ(answers.count("CHANGED_BY_OTHER"), 7);
    // The content is the winner's number, counted from 1, while indexOf counts from 0.
    EXPECT_EQ(server.Value("SELECT Content FROM KorvaneNote").toInt(), answers.indexOf("OK 2024-03-05 08:00:01") + 1);

    LocalTime::FixNow(LocalTime(2024, 3, 5, 9));
    // A client that sends the date 0001-01-01 has no stamp to compare, so its update goes through.
    // The clock is now ahead of the stored stamp and is used unchanged.
    EXPECT_EQ(CheckedUpdate("never read back", "0001-01-01 00:00:00"), "OK 2024-03-05 09:00:00");
}

TEST_F(WriteTest, ABulkUpdateTouchesOnlyRowsThatChange)
{
    server.Sql("INSERT INTO KorvaneNote (Content) VALUES ('a'), ('A'), ('b')");
    // The answer is 2, yet only row 2 gets a stamp, since row 1 already holds "a". Going from "A"
    // to "a" counts as a change, although filters ignore case.
    EXPECT_EQ(Bulk("KorvaneNote", "Content", "a", {{"Id", "IN", "1|2"}}), "2");
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneNote"), "//Modified | //Content"), ",a,2024-03-05T08:00:00,a,,b");
}

TEST_F(WriteTest, EightClientsLoseNoRowAndShareNoLock)
{
    // Each client adds a row and then claims every row that is still free, 20 times over. If two
    // clients were both told that they had claimed the same row, one would have counted more rows
    // than carry its number at the end.
    const QStringList locksTaken = EightAtOnce([&](QString client) {
        int taken = 0;
        for (int round = 0; round < 20; ++round) {
            Send(INSERT, "KorvaneOrders", {Set("Note", client)});
            taken += Bulk("KorvaneOrders", "Locked4SimulationBy", client, {{"Locked4SimulationBy", "=", "0"}}).toInt();
        }
        return QString::number(taken);
    });
    EXPECT_EQ(Send(COUNT, "KorvaneOrders"), "160");
    for (int client = 1; client <= 8; ++client)
        EXPECT_EQ(Send(COUNT, "KorvaneOrders", {{"Locked4SimulationBy", "=", QString::number(client)}}),
                  locksTaken[client - 1]);
}

// A write that reads first waits for the database like one that does not, while another connection holds it for a
// moment: the server's own one that copies the log into the file, or a tool beside the server.
TEST_F(WriteTest, AWriteWaitsWhileAnotherConnectionHoldsTheDatabaseForAMoment)
{
    Send(INSERT, "KorvaneNote", {Set("Modified", "2024-03-05 08:00:00")});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(server.Path("korvane.db").toUtf8().constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without having to write anything. The
    // checked update reads the old stamp before it writes, so it meets the lock in the middle of
    // its work.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::jthread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(CheckedUpdate("after the wait", "2024-03-05 08:00:00"), "OK 2024-03-05 08:00:01");
    // The thread still uses the connection for its COMMIT, so it must have ended before the
    // connection is closed.
    letGo.join();
    sqlite3_close(other);
    EXPECT_EQ(server.Value("SELECT Content FROM KorvaneNote"), "after the wait");
}

TEST_F(WriteTest, OverlappingFirstLoginsDoNotShiftTheOrderStates)
{
    // Every client gets "123", because inserting an event that is already there answers with the
    // id of the existing row. Had a second NEW been stored, later events would have received
    // higher ids.
    const QStringList ids = EightAtOnce([&](QString) {
        QString inserted;
        for (const char* event : {"NEW", "PLANNED", "CLEARANCE"})
            inserted += Send(INSERT, "KorvaneOrderState", {Set("BaseEvent", event)});
        return inserted;
    });
    EXPECT_EQ(ids.count("123"), 8);
    EXPECT_EQ(Ids("KorvaneSettings", {}), "1");
}

TEST_F(WriteTest, AUserDefinedColumnIsAddedWithItsFirstValue)
{
    // The second Größe is empty and must not replace the 07, which in turn has to stay a text to
    // keep its zero.
    const Parameters row{Set("Name", "Kiosk"), Set("Größe", "07", "VARCHAR"), Set("Größe", "", "VARCHAR"),
                         Set("mein Feld", "", "VARCHAR")};
    EXPECT_EQ(Send(INSERT, "KorvaneCustomer", row), "NOK");

    server.Sql("INSERT INTO KorvaneTableMain (TableObject) VALUES ('KorvaneCustomer')");
    // A column may be added by a write only after it is registered here for its table. RECORD is
    // refused even so; it is the name of the element around each row of an answer.
    server.Sql(
        "INSERT INTO KorvaneTableAdditionalFields (TableMainId, ColumnName) VALUES (1, 'Größe'), (1, 'mein Feld'), "
        "(1, 'RECORD')");
    EXPECT_EQ(Send(INSERT, "KorvaneCustomer", row), "1");
    EXPECT_EQ(Pick(Send(SELECT, "KorvaneCustomer"), "//Größe"), "07");
    EXPECT_EQ(Send(INSERT, "KorvaneCustomer", {Set("RECORD", "x", "VARCHAR")}), "NOK");
}

TEST_F(WriteTest, EveryWriteOfALoggedTableIsCopied)
{
    const QString table = "KorvaneTimeAccounting";
    server.Sql("INSERT INTO KorvaneTableMain (TableObject, LogChanges) VALUES ('KorvaneTimeAccounting', 1)");
    // Handled is asked for twice in different case and must give one column. GuidId is asked for
    // as unique, yet the log has to take several copies of the same row.
    ASSERT_EQ(Send(CHECK, "Log" + table,
                   {{.FieldName = "GuidId", .FieldUniqueIndexed = true},
                    Set("handled", "", "System.Boolean"),
                    Set("LogObjectId", "", "SYSTEM.INT32"),
                    Set("Handled", "", "SYSTEM.BOOLEAN")}),
              "OK");

    EXPECT_EQ(Send(INSERT, table, {Set("GuidId", "g"), Set("Note", "a"), Set("handled", "True")}), "1");
    EXPECT_EQ(Send(INSERT, table, {Set("GuidId", "g")}), "NOK");
    Send(UPDATE, table, {Set("Id", "1"), Set("Note", "b")});
    Bulk(table, "Note", "c", {});
    Send(DELETE, table, {Set("Id", "1")});
    // One copy each for insert, update, bulk update and delete, the last with the values the row
    // had at its end. The refused duplicate left none. Handled is 0 in every copy, although the
    // row itself was sent with True.
    EXPECT_EQ(server.Value("SELECT group_concat(LogObjectId || Note || Handled) FROM Log" + table), "1a0,1b0,1c0,1c0");

    // Empty GuidIds do not count as duplicates of each other.
    EXPECT_EQ(Send(INSERT, table, {Set("GuidId", "")}) + Send(INSERT, table, {Set("GuidId", "")}), "23");
    const QStringList listed = Pick(SendFile({.CommandType = GET_TABLES}), "//TABLE_NAME").split(',');
    EXPECT_TRUE(listed.contains(table) && !listed.contains("Log" + table) && !listed.contains("sqlite_sequence"));
}

TEST_F(WriteTest, LoggingThatIsSwitchedBetweenWritesHoldsFromTheNextWrite)
{
    const QString table = "KorvaneNote";
    const auto logged = [&] { return server.Value("SELECT group_concat(LogObjectId || Content) FROM Log" + table); };
    EXPECT_EQ(Send(INSERT, table, {Set("Content", "a")}), "1");
    // The switch is thrown by an ordinary write, so a setting remembered from the insert before it
    // would be out of date. That insert is not copied afterwards: the log begins with "1b".
    EXPECT_EQ(Send(INSERT, "KorvaneTableMain", {Set("TableObject", table), Set("LogChanges", "True")}), "1");
    Send(UPDATE, table, {Set("Id", "1"), Set("Content", "b")});
    EXPECT_EQ(logged(), "1b");

    Send(UPDATE, "KorvaneTableMain", {Set("Id", "1"), Set("LogChanges", "False")});
    Send(UPDATE, table, {Set("Id", "1"), Set("Content", "c")});
    EXPECT_EQ(logged(), "1b");
}

TEST_F(WriteTest, AProcedureRunsWholeOrNotAtAll)
{
    server.Sql("INSERT INTO KorvaneCustomer (Zip, Country) VALUES ('1067', 'Deutschland')");
    // Delivered 91 and 89 days before the day that the server takes as today, which is not the wall clock's.
    server.Sql("INSERT INTO KorvaneEmailBatch (SuccessCode, Modified) VALUES (1, '2023-12-05 07:00:00'), "
               "(1, '2023-12-07 09:00:00')");
    // The first statement works and the second fails, so the deletion has to be rolled back. The
    // customer that is read at the end proves it for this script and the next.
    Put("procedures/Halb.sql", "DELETE FROM KorvaneCustomer; DELETE FROM Nichts;");
    EXPECT_EQ(Send(PROCEDURE, "Halb"), "NOK");
    // The server's transaction is its own: a script that would commit it halfway is refused before it does.
    Put("procedures/Fest.sql", "DELETE FROM KorvaneCustomer; COMMIT; DELETE FROM Nichts;");
    EXPECT_EQ(Send(PROCEDURE, "Fest"), "NOK");
    EXPECT_EQ(Send(PROCEDURE, "PostleitzahlenErgaenzen"), "OK");
    EXPECT_EQ(Send(PROCEDURE, "MailprotokollBereinigen"), "OK");
    // Shows the zip filled up to five digits, and that a procedure's change is stamped with the
    // server's time, not the wall clock's.
    EXPECT_EQ(server.Value("SELECT Zip || ' ' || Modified FROM KorvaneCustomer"), "01067 2024-03-05 08:00:00");
    EXPECT_EQ(server.Value("SELECT group_concat(Modified) FROM KorvaneEmailBatch"), "2023-12-07 09:00:00");
}

} // namespace
} // namespace korvane
