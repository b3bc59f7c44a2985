#include "planning/calendar/HolidayDays.h"

#include "core/Text.h"

#include <algorithm>
#include <vector>

namespace korvane::HolidayDays {
namespace {

/// In the order of `States()`.
enum class State {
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
    /// Empty for all sixteen.
    std::vector<State> states;
};

/// Where two fall on one day, the first names it.
std::vector<Holiday> HolidaysOf(int year)
{
    using enum State;
    const LocalTime easter = GetEasterSunday(year);
    return {
        {u"Neujahr"_s, {year, 1, 1}},
        {u"Heiligen Drei Könige"_s, {year, 1, 6}, {BadenWürtenberg, Bayern, SachsenAnhalt}},
        {u"Reformationstag"_s, {year, 10, 31}, {Brandenburg, MecklenburgVorpommern, Sachsen, SachsenAnhalt, Thüringen}},
        {u"Karfreitag"_s, easter.AddDays(-2)},
        {u"Ostersonntag"_s, easter},
        {u"Ostermontag"_s, easter.AddDays(1)},
        {u"Tag der Arbeit"_s, {year, 5, 1}},
        {u"Christi Himmelfahrt"_s, easter.AddDays(39)},
        {u"Pfingstsonntag"_s, easter.AddDays(49)},
        {u"Pfingstmontag"_s, easter.AddDays(50)},
        {u"Fronleichnam"_s,
         easter.AddDays(60),
         {BadenWürtenberg, Bayern, Hessen, NordrheinWestfalen, RheinlandPfalz, Saarland}},
        {u"Maria Himmelfahrt"_s, {year, 8, 15}, {Saarland}},
        {u"Tag der dt. Einheit"_s, {year, 10, 3}},
        {u"Allerheiligen"_s, {year, 11, 1}, {BadenWürtenberg, Bayern, NordrheinWestfalen, RheinlandPfalz, Saarland}},
        {u"1. Weinachtstag"_s, {year, 12, 25}},
        {u"2. Weinachtstag"_s, {year, 12, 26}},
    };
}

} // namespace

const QStringList& States()
{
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
    for (const Holiday& holiday : HolidaysOf(date.Year())) {
        if (holiday.date == date && (holiday.states.empty() || std::ranges::count(holiday.states, state) > 0))
            return holiday.name;
    }
    return {};
}

// The Gregorian computus, with its customary letters.
LocalTime GetEasterSunday(int year)
{
    const int g = year % 19;
    const int c = year / 100;
    const int h = (c - c / 4 - (c - (c - 17) / 25) / 3 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    return {year, month, l + 28 - 31 * (month / 4)};
}

} // namespace korvane::HolidayDays
