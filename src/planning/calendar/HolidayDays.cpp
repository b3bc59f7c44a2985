/*
 * Tells which public holiday, if any, a date is in a German state. GetHoliday turns the state's
 * name into an enum value by its position in States, builds the holidays of the date's year and
 * returns the first that matches both day and state. Movable days are counted from Easter Sunday,
 * which is computed and not looked up.
 */
#include "planning/calendar/HolidayDays.h"

#include "core/Text.h"

#include <algorithm>
#include <vector>

namespace korvane::HolidayDays {
namespace {

/// In the order of `States()`.
enum class State {
    // The position is the value that GetHoliday casts to, so a change of order here needs the same
    // change in States.
    BadenWürtenberg,
    Bayern,
    Berlin,
    Brandenburg,
    Bremen,
    Hamburg,
    Hessen,
    MecklenburgVorpommern,
    Niedersachsen,
    NordrheinWestfalen,
    RheinlandPfalz,
    Saarland,
    Sachsen,
    SachsenAnhalt,
    SchleswigHolstein,
    Thüringen,
};

struct Holiday
{
    QString name;
    LocalTime date;
    // May be empty, in years before a law took effect; the day then matches no state.
    std::vector<State> states;
};

std::vector<State> AllStates()
{
    std::vector<State> all;
    // Relies on the values running from 0 without gaps and on Thüringen being the last.
    for (int state = 0; state <= int(State::Thüringen); ++state)
        all.push_back(State(state));
    return all;
}

/// The states whose law has made a day a holiday from `firstYear` on; none in the years before.
std::vector<State> Since(int firstYear, int year, std::vector<State> states)
{
    return year >= firstYear ? states : std::vector<State>();
}

std::vector<State> Joined(std::vector<State> states, const std::vector<State>& more)
{
    states.insert(states.end(), more.begin(), more.end());
    return states;
}

/// The Wednesday before 23 November.
LocalTime DayOfRepentance(int year)
{
    // 22 November is the latest day possible. In 2024 it is a Friday, so (5 - 3 + 7) % 7 = 2 days
    // back give the 20th. Adding 7 keeps the remainder from going negative on Mondays and
    // Tuesdays.
    const LocalTime day(year, 11, 22);
    return day.AddDays(-((day.DayOfWeek() - Qt::Wednesday + 7) % 7));
}

/// Where two fall on one day, the first names it.
std::vector<Holiday> HolidaysOf(int year)
{
    using enum State;
    // The offsets below count from this day. With Easter on 31 March 2024, 39 days later is 9 May
    // and 60 days later 30 May.
    const LocalTime easter = GetEasterSunday(year);
    const std::vector<State> all = AllStates();
    return {
        {u"Neujahr"_s, {year, 1, 1}, all},
        {u"Heiligen Drei Könige"_s, {year, 1, 6}, {BadenWürtenberg, Bayern, SachsenAnhalt}},
        {u"Reformationstag"_s,
         {year, 10, 31},
         Joined({Brandenburg, MecklenburgVorpommern, Sachsen, SachsenAnhalt, Thüringen},
                Since(2018, year, {Bremen, Hamburg, Niedersachsen, SchleswigHolstein}))},
        {u"Karfreitag"_s, easter.AddDays(-2), all},
        {u"Ostersonntag"_s, easter, all},
        {u"Ostermontag"_s, easter.AddDays(1), all},
        {u"Tag der Arbeit"_s, {year, 5, 1}, all},
        {u"Christi Himmelfahrt"_s, easter.AddDays(39), all},
        {u"Pfingstsonntag"_s, easter.AddDays(49), all},
        {u"Pfingstmontag"_s, easter.AddDays(50), all},
        {u"Fronleichnam"_s,
         easter.AddDays(60),
         {BadenWürtenberg, Bayern, Hessen, NordrheinWestfalen, RheinlandPfalz, Saarland}},
        {u"Maria Himmelfahrt"_s, {year, 8, 15}, {Saarland}},
        {u"Tag der dt. Einheit"_s, {year, 10, 3}, all},
        {u"Allerheiligen"_s, {year, 11, 1}, {BadenWürtenberg, Bayern, NordrheinWestfalen, RheinlandPfalz, Saarland}},
        {u"1. Weinachtstag"_s, {year, 12, 25}, all},
        {u"2. Weinachtstag"_s, {year, 12, 26}, all},
        {u"Internationaler Frauentag"_s,
         {year, 3, 8},
         Joined(Since(2019, year, {Berlin}), Since(2023, year, {MecklenburgVorpommern}))},
        {u"Weltkindertag"_s, {year, 9, 20}, Since(2019, year, {Thüringen})},
        {u"Buß- und Bettag"_s, DayOfRepentance(year), {Sachsen}},
    };
}

} // namespace

const QStringList& States()
{
    // The lookup compares exactly, case included, so these spellings are keys as well as labels.
    static const QStringList names{
        u"BadenWürtenberg"_s,
        u"Bayern"_s,
        u"Berlin"_s,
        u"Brandenburg"_s,
        u"Bremen"_s,
        u"Hamburg"_s,
        u"Hessen"_s,
        u"MecklenburgVorpommern"_s,
        u"Niedersachsen"_s,
        u"NordrheinWestfalen"_s,
        u"RheinlandPfalz"_s,
        u"Saarland"_s,
        u"Sachsen"_s,
        u"SachsenAnhalt"_s,
        u"SchleswigHolstein"_s,
        u"Thüringen"_s,
    };
    return names;
}

QString GetHoliday(const QString& stateName, LocalTime date)
{
    const qsizetype index = States().indexOf(stateName);
    const State state = index < 0 ? State::Thüringen : static_cast<State>(index);
    // The order of the list decides ties: in 2008 Ascension fell on 1 May, and the answer is "Tag
    // der Arbeit", which stands earlier.
    for (const Holiday& holiday : HolidaysOf(date.Year())) {
        if (holiday.date == date && std::ranges::count(holiday.states, state) > 0)
            return holiday.name;
    }
    return {};
}

// The Gregorian computus, with its customary letters.
LocalTime GetEasterSunday(int year)
{
    // All divisions must stay integer divisions. For 2024: g = 10, c = 20, h = 214 % 30 = 4, i =
    // 4, j = 2521 % 7 = 1 and l = 3, which gives 31 March.
    const int g = year % 19;
    const int c = year / 100;
    const int h = (c - c / 4 - (c - (c - 17) / 25) / 3 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    // Easter lies l days after 28 March. From l = 4 on the month becomes 4 and 31 days are taken
    // off, so that l = 4 gives 1 April.
    const int month = 3 + (l + 40) / 44;
    return {year, month, l + 28 - 31 * (month / 4)};
}

} // namespace korvane::HolidayDays
