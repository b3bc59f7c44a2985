/*
 * Checks how times and numbers are read and written in the German manner, mostly with tables of
 * inputs and expected results: parsing, calendar arithmetic and patterns of LocalTime, then number
 * formats, rounding and sorting. Text that cannot be read gives nullopt, neither an exception nor
 * a zero.
 */
#include "core/Format.h"
#include "core/Rounding.h"
#include "support/Testing.h"

namespace korvane {
namespace {

TEST(LocalTime, ReadsTheFormsThatServersAndUsersWrite)
{
    const LocalTime morning(2018, 7, 10, 8, 30);
    // Outer blanks, the fraction of a second and the offset are ignored: 08:30:00.997+02:00 stays
    // 08:30 and is not converted.
    for (const QString text : {"2018-07-10T08:30:00", "2018-07-10 08:30", "10.07.2018 08:30:00", " 10.7.2018 8:30 ",
                               "2018-07-10T08:30:00.997+02:00"})
        EXPECT_EQ(LocalTime::Parse(text), morning) << text.toStdString();
    EXPECT_EQ(LocalTime::Parse(u"2018-07-10"), morning.Date());
    // Midnight on the first day of year 1 is the empty time, whereas year 0 below is no date at
    // all.
    EXPECT_EQ(LocalTime::Parse(u"0001-01-01 00:00:00"), LocalTime());

    for (const QString text : {"", "heute", "2018-02-30", "2018-07-10T25:00", "10.07.", "2018-07-10x", "0000-01-01"})
        EXPECT_EQ(LocalTime::Parse(text), std::nullopt) << text.toStdString();
}

TEST(LocalTime, CountsInWallClockTime)
{
    // In this night German clocks jump from 02:00 to 03:00, yet 01:30 plus 60 minutes gives 02:30,
    // as no time zone takes part.
    const LocalTime clocksGoForward(2026, 3, 29, 1, 30);
    EXPECT_EQ(clocksGoForward.AddMinutes(60).ToString(u"dddd, d. MMMM HH:mm"), "Sonntag, 29. März 02:30");
    EXPECT_EQ(clocksGoForward.StartOfWeek(), LocalTime(2026, 3, 23));
    // Days are counted by date, not by 24 hours: from 01:30 back to 23:59 is -1.
    EXPECT_EQ(clocksGoForward.DaysTo({2026, 3, 28, 23, 59}), -1);
    // February has no 31st, so the day is cut to the 29th of the leap year.
    EXPECT_EQ(LocalTime(2024, 1, 31, 9).AddMonths(1), LocalTime(2024, 2, 29, 9));
    EXPECT_EQ(LocalTime().ToIso(), "0001-01-01 00:00:00");
    EXPECT_EQ(LocalTime(2026, 12, 31, 23, 59).AddSeconds(58).ToIso('T'), "2026-12-31T23:59:58");
    EXPECT_EQ(LocalTime(987, 6, 5, 4, 3).AddSeconds(2).ToIso(), "0987-06-05 04:03:02");
}

TEST(LocalTime, WritesTheShortMonthInThreeLettersWithoutADotOfItsOwn)
{
    const QStringList months = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(LocalTime(2019, month, 20).ToString(u"dd.MMM.yyyy"), QString("20.%1.2019").arg(months[month - 1]));
    // The full name, and quoted text, stay as they are.
    EXPECT_EQ(LocalTime(2019, 9, 3).ToString(u"d. MMM, MMMM 'MMM'"), "3. Sep, September MMM");
}

TEST(Format, NumbersAreGerman)
{
    EXPECT_EQ(FormatNumber(1234.5), "1234,5");
    EXPECT_EQ(FormatNumber(1234.5, 2), "1.234,50");
    EXPECT_EQ(FormatMinutes(-90), "-01:30");
    for (const QString text : {"1234,5", "1.234,5", "1234.5"})
        EXPECT_EQ(ParseNumber(text), 1234.5);
    for (const QString text : {"", "1a2", "nan", "1,2,3"})
        EXPECT_EQ(ParseNumber(text), std::nullopt);
}

TEST(Format, PatternsOfDigitPlacesShowOnlyTheDigitsTheyAskFor)
{
    // A # shows a digit only if there is one, a 0 forces it: 0.5 becomes ,5 and 7.5 becomes 07,5.
    // Halves go to the even neighbour, 1234.5 to 1234 but 1235.5 to 1236.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "#####", "1234"}, {1235.5, "#####", "1236"}, {0, "#####", ""},           {0.4, "#####", ""},
        {-12.7, "#####", "-13"},   {51.0, "##.##", "51"},     {51.256, "##.##", "51,26"}, {0.5, "##.##", ",5"},
        {7.5, "0#.##", "07,5"},    {-7.5, "0#.##", "-07,5"},  {52.25, "0#.##", "52,25"},  {3, "0.00", "3,00"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatPattern(value, QString(pattern)), text) << value << " " << pattern;
}

TEST(Format, HalvesRoundToEvenAndUmlautsSortWithTheirVowel)
{
    EXPECT_EQ(RoundToEven(0.5), 0);
    EXPECT_EQ(RoundToEven(1.5), 2);
    // 0.125 is exact in binary, so this is a true half.
    EXPECT_EQ(RoundToEven(0.125, 2), 0.12);
    EXPECT_LT(CompareGerman(u"Ärger", u"berg"), 0);
}

} // namespace
} // namespace korvane
