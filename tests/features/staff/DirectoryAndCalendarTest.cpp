/*
 * Tests the editors for directories, calendars and time types, above all the lists inside them.
 * Rows are stored first, the page is opened on its record and tab, and the lists are then compared
 * as text. The calendar tests look closely at order and dates, because imported days, added days
 * and stored days meet in one list.
 */
#include "AdministrationPage.h"
#include "core/Format.h"
#include "planning/calendar/HolidayDays.h"
#include "store/tables/crm/KorvaneDirectory.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneTimeType.h"

#include <QSpinBox>

namespace korvane {

namespace {

using Link = KorvaneDirectory2Object;
using Entry = KorvaneCalendarEntry;

TEST_F(AdministrationPage, AnAssignmentWhoseObjectIsGoneIsLeftOut)
{
    const auto directory = Add<KorvaneDirectory>({{&KorvaneDirectory::Name, "Handbücher"}});
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}});
    const auto employee = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}});
    // Two links lead to a stored row. One employee id and the group have none, and the last link
    // uses the company's id under another object name, so it must not appear as a second company.
    for (const auto& [name, id] : {std::pair{"KorvaneCompany", company->Id},
                                   {"KorvaneEmployee", employee->Id},
                                   {"KorvaneEmployee", employee->Id + 100},
                                   {"KorvaneGroup", 77},
                                   {"KorvaneCustomer", company->Id}})
        Add<Link>({{&Link::DirectoryId, directory->Id}, {&Link::ObjectName, name}, {&Link::ObjectId, id}});
    Open("DirectoryPage", "Handbücher");
    Choose("flieView", "Zuordnungen");
    Settle();
    EXPECT_EQ(RowsOf("listCompany").size(), 1);
    EXPECT_EQ(RowsOf("listEmployee").size(), 1);
    EXPECT_TRUE(RowsOf("listEmployee").first().contains("Berg"));
    EXPECT_TRUE(RowsOf("listgroup").isEmpty());
}

// Follows the days from the import dialog into the list and the table, then adds one and renames
// it. The renamed day must still be today at midnight, with no time of day picked up in the
// editor.
TEST_F(AdministrationPage, HolidaysAreImportedAndADayIsEditedToMidnight)
{
    const auto calendar = Add<KorvaneCalendar>({{&KorvaneCalendar::Name, "Bremen"}});
    Open("CalendarPage", "Bremen");
    Choose("flieView", "Feiertage");
    Click("btnImport");
    // The input named datePicker is a number box that takes the year.
    Find<QSpinBox>("datePicker")->setValue(2026);
    Choose("comboState", "Bremen");
    Click("btnOK");
    Settle();
    const QStringList rows = RowsOf("listboxLeft");
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.first().startsWith("01.01.2026 | Neujahr"));
    EXPECT_TRUE(rows.last().startsWith("26.12.2026"));
    // value(0) gives an empty text if the day is missing, so the check fails with the list printed
    // instead of reading past the end. This holiday depends on the chosen state.
    EXPECT_TRUE(rows.filter("31.10.2026").value(0).startsWith("31.10.2026 | Reformationstag"))
        << rows.join("\n").toStdString();
    SaveScreenshot(Find("listboxLeft")->window(), "calendar-holidays");
    // As many rows in the table as in the list: each day shown was stored, and none twice.
    EXPECT_EQ(
        server.Value("SELECT count(*) FROM KorvaneCalendarEntry WHERE CalendarId = " + QString::number(calendar->Id)),
        QString::number(rows.size()));

    Click("btnAdd");
    Settle();
    EXPECT_TRUE(RowsOf("listboxLeft").last().endsWith("neuer Feiertag"));
    // The double click opens the day for editing, and btnOK then belongs to that dialog.
    DoubleClickRow("listboxLeft", "neuer Feiertag");
    Type("textBoxName", "Betriebsausflug");
    Click("btnOK");
    Settle();
    const auto edited = Table::SelectFirst<Entry>(Where(&Entry::Name, "Betriebsausflug"));
    const auto entry = Await(std::move(edited));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->CalendarDate, LocalTime::Today());
}

TEST_F(AdministrationPage, ANewDayComesLastAfterTheDaysInTheServersOrderUntilTheNextReading)
{
    const auto calendar = Add<KorvaneCalendar>({{&KorvaneCalendar::Name, "Werk"}});
    // The later day is stored first, so that the order by date and the order of storing differ.
    for (const LocalTime day : {LocalTime(2026, 12, 24), LocalTime(2026, 1, 1)})
        Add<Entry>({{&Entry::CalendarId, calendar->Id}, {&Entry::CalendarDate, day}, {&Entry::Name, "Frei"}});
    Open("CalendarPage", "Werk");
    Choose("flieView", "Feiertage");
    Settle();
    EXPECT_EQ(RowsOf("listboxLeft"), (QStringList{"01.01.2026 | Frei", "24.12.2026 | Frei"}));

    Click("btnAdd");
    Settle();
    const QString today = FormatDate(LocalTime::Today()) + " | neuer Feiertag";
    // After adding, the earlier days stand as they were stored and no longer by date, with the new
    // one behind them.
    EXPECT_EQ(RowsOf("listboxLeft"), (QStringList{"24.12.2026 | Frei", "01.01.2026 | Frei", today}));

    // This day is now first in the list but not by date; the removal must take the row that was
    // clicked.
    ClickRow("listboxLeft", "24.12.2026");
    Click("btnRemove");
    Settle();
    EXPECT_EQ(RowsOf("listboxLeft").first(), "01.01.2026 | Frei");
}

// The placeholder may occur more than once: two clicks give two equal rows, and removing one
// leaves the other.
TEST_F(AdministrationPage, ANewLanguageStartsWithTheCodePlaceholderAndTheTypesName)
{
    Add<KorvaneTimeType>({{&KorvaneTimeType::Name, "Fahrzeit"}});
    Open("TimeTypePage", "Fahrzeit");
    Choose("flieView", "Sprachen");
    Click("btnAdd");
    Settle();
    Click("btnAdd");
    Settle();
    EXPECT_EQ(RowsOf("languageTimeTypes"), (QStringList{"code | Fahrzeit", "code | Fahrzeit"}));
    ClickRow("languageTimeTypes", "code");
    Click("btnRemove");
    Settle();
    EXPECT_EQ(RowsOf("languageTimeTypes").size(), 1);
}

} // namespace

} // namespace korvane
