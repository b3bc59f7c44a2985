/*
 * Checks the calendar helpers with fixed dates: Easter Sunday, the holiday name for a state and a
 * day, the week number and minutes written as hours. An empty name means that the day is no
 * holiday in that state. The cases favour the edges, such as the first year of a holiday, turns of
 * the year and negative durations.
 */
#include "planning/calendar/HolidayDays.h"
#include "planning/calendar/KW.h"
#include "planning/calendar/MinutesToHour.h"
#include "support/Testing.h"

namespace korvane {

TEST(Calendar, EasterSunday)
{
    // 2049 and 2076 are the exceptions of Gauss's Easter formula, which without its corrections
    // gives 25 and 26 April, a week too late. 2024 covers an Easter in March.
    for (const LocalTime easter : {LocalTime(2019, 4, 21), {2024, 3, 31}, {2049, 4, 18}, {2076, 4, 19}})
        EXPECT_EQ(HolidayDays::GetEasterSunday(easter.Year()), easter);
}

TEST(Calendar, HolidaysDependOnTheState)
{
    // Movable days follow from Easter: in 2024 it is 31 March, so Pfingstmontag is 50 days later
    // on 20 May and Fronleichnam 60 days later on 30 May. On 1 May 2008 Ascension Day fell on the
    // same date, and the fixed holiday's name wins.
    const std::tuple<QString, LocalTime, QString> cases[] = {
        {"Bayern", {2024, 1, 6}, "Heiligen Drei Könige"}, {"Berlin", {2024, 1, 6}, ""},
        {"Saarland", {2024, 8, 15}, "Maria Himmelfahrt"}, {"Bayern", {2024, 8, 15}, ""},
        {"Hessen", {2024, 5, 30}, "Fronleichnam"},        {"Bremen", {2024, 5, 20}, "Pfingstmontag"},
        {"bayern", {2024, 10, 31}, "Reformationstag"},    {"Hamburg", {2008, 5, 1}, "Tag der Arbeit"},
    };
    for (const auto& [state, date, name] : cases)
        EXPECT_EQ(HolidayDays::GetHoliday(state, date), name) << date;
}

/// The days that a state's law made holidays later count from their first year on.
TEST(Calendar, LaterHolidaysCountFromTheirFirstYear)
{
    struct Later
    {
        QString name;
        QStringList states;
        int firstYear;
        int month;
        int day;
    };
    const Later later[] = {
        {"Reformationstag", {"Bremen", "Hamburg", "Niedersachsen", "SchleswigHolstein"}, 2018, 10, 31},
        {"Internationaler Frauentag", {"Berlin"}, 2019, 3, 8},
        {"Internationaler Frauentag", {"MecklenburgVorpommern"}, 2023, 3, 8},
        {"Weltkindertag", {"Thüringen"}, 2019, 9, 20},
    };
    for (const Later& holiday : later) {
        for (const QString& state : holiday.states) {
            // Three years are tried per state: the one before the start, the first and a late one.
            // For Berlin's 8 March that is 2018 without a name, then 2019 and 2030 with it.
            for (const auto& [year, name] : {std::pair{holiday.firstYear - 1, QString()},
                                             {holiday.firstYear, holiday.name},
                                             {2030, holiday.name}}) {
                EXPECT_EQ(HolidayDays::GetHoliday(state, {year, holiday.month, holiday.day}), name)
                    << state.toStdString() << " " << year;
            }
        }
    }

    // Buß- und Bettag is the Wednesday before 23 November, so it lies between the 16th and the
    // 22nd. 2022 and 2023 cover both ends; in 2022 the 23rd is itself a Wednesday and must not
    // count. The last rows make sure that one state's later holidays do not show up in another.
    const std::tuple<QString, LocalTime, QString> cases[] = {
        {"Sachsen", {2022, 11, 16}, "Buß- und Bettag"},
        {"Sachsen", {2022, 11, 23}, ""},
        {"Sachsen", {2023, 11, 22}, "Buß- und Bettag"},
        {"Sachsen", {2024, 11, 20}, "Buß- und Bettag"},
        {"Sachsen", {2030, 11, 20}, "Buß- und Bettag"},
        {"Sachsen", {2024, 11, 22}, ""},
        {"Bayern", {2024, 11, 20}, ""},
        {"Hessen", {2030, 10, 31}, ""},
        {"Hamburg", {2030, 3, 8}, ""},
        {"Sachsen", {2030, 9, 20}, ""},
        {"Sachsen", {2030, 3, 8}, ""},
    };
    for (const auto& [state, date, name] : cases)
        EXPECT_EQ(HolidayDays::GetHoliday(state, date), name) << state.toStdString() << " " << date;
}

TEST(Calendar, WeeksAndDurations)
{
    // ISO weeks belong to the year of their Thursday: 31 December 2018 is in week 1 of 2019, and 1
    // January 2021 is still in week 53 of 2020.
    EXPECT_EQ(KW::NumberOfWeek({2018, 12, 31}), 1);
    EXPECT_EQ(KW::NumberOfWeek({2021, 1, 1}), 53);

    // Parts of a minute are cut off, so 59.9 stays below the hour. Hours run on past 24, and the
    // minus sign must survive when the hour is zero, as in -30.
    const std::pair<double, QString> durations[] = {{125, "2:05"},   {59.9, "0:59"}, {0, "0:00"},
                                                    {1500, "25:00"}, {-90, "-1:30"}, {-30, "-0:30"}};
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(MinutesToHour::AsString(minutes), text);
}

} // namespace korvane
