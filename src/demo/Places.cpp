/*
 * Supplies the invented people, addresses and contact details for the demo data from fixed tables
 * of real towns, streets and names. A caller takes a region's towns from TownsOf, chooses one and
 * hands it to AddressIn, which scatters an address around its centre. The random choices are drawn
 * from the caller's Dice, so an added or reordered draw can change the values that follow it.
 */
#include "demo/Places.h"

#include <array>

namespace korvane::demo {

namespace {

// The order counts, because staff homes are chosen by position: the two office workers live in
// entries 0 and 1, and technicians in entries 0, 2, 4 and so on.
constexpr Town AroundOldenburg[] = {
    {"Oldenburg", "26122", "0441", 53.1435, 8.2146},    {"Oldenburg", "26129", "0441", 53.1490, 8.1730},
    {"Oldenburg", "26133", "0441", 53.1080, 8.2150},    {"Bad Zwischenahn", "26160", "04403", 53.1760, 8.0028},
    {"Rastede", "26180", "04402", 53.2450, 8.1971},     {"Wardenburg", "26203", "04407", 53.0617, 8.1967},
    {"Westerstede", "26655", "04488", 53.2575, 7.9272}, {"Edewecht", "26188", "04405", 53.1258, 7.9825},
    {"Varel", "26316", "04451", 53.3969, 8.1361},       {"Friesoythe", "26169", "04491", 53.0206, 7.8586},
    {"Cloppenburg", "49661", "04471", 52.8475, 8.0450}};

constexpr Town AroundBremen[] = {{"Bremen", "28195", "0421", 53.0793, 8.8017},
                                 {"Bremen", "28199", "0421", 53.0620, 8.7900},
                                 {"Bremen", "28359", "0421", 53.1010, 8.8690},
                                 {"Delmenhorst", "27749", "04221", 53.0507, 8.6317},
                                 {"Ganderkesee", "27777", "04222", 53.0358, 8.5483},
                                 {"Stuhr", "28816", "0421", 53.0236, 8.7500},
                                 {"Syke", "28857", "04242", 52.9131, 8.8219},
                                 {"Achim", "28832", "04202", 53.0130, 9.0330},
                                 {"Osterholz-Scharmbeck", "27711", "04791", 53.2269, 8.7947},
                                 {"Wildeshausen", "27793", "04431", 52.8959, 8.4386}};

constexpr Town InEastFrisia[] = {
    {"Leer", "26789", "0491", 53.2308, 7.4628},       {"Aurich", "26603", "04941", 53.4714, 7.4836},
    {"Emden", "26721", "04921", 53.3720, 7.2061},     {"Wiesmoor", "26639", "04944", 53.4147, 7.7340},
    {"Papenburg", "26871", "04961", 53.0774, 7.4044}, {"Wittmund", "26409", "04462", 53.5747, 7.7808},
    {"Norden", "26506", "04931", 53.5967, 7.2056}};

constexpr std::array Streets{"Bahnhofstraße",  "Hauptstraße",     "Mühlenweg",    "Am Markt",   "Lindenallee",
                             "Kirchstraße",    "Industriestraße", "Gartenstraße", "Birkenweg",  "Am Stadtgraben",
                             "Schulstraße",    "Moorweg",         "Eichenstraße", "Wallstraße", "An der Bleiche",
                             "Gewerbering",    "Ziegeleiweg",     "Lange Straße", "Parkstraße", "Am Esch",
                             "Molkereistraße", "Poststraße",      "Heidkamp",     "Ringstraße"};

constexpr std::array WomensNames{"Anke", "Birgit", "Claudia", "Frauke", "Gesa",   "Heike", "Imke",   "Julia", "Katrin",
                                 "Lena", "Maren",  "Nadine",  "Petra",  "Sabine", "Silke", "Wiebke", "Aylin", "Marta"};
constexpr std::array MensNames{"Andreas", "Bernd", "Carsten",  "Dirk", "Enno", "Frank", "Gerd",   "Hauke", "Ingo",
                               "Jens",    "Lars",  "Matthias", "Onno", "Ralf", "Sven",  "Torben", "Emre",  "Pawel"};
constexpr std::array Surnames{"Ahlers",    "Behrens",  "Bohlen",   "Brunken",     "Cordes",   "de Vries", "Dierks",
                              "Eilers",    "Focken",   "Frerichs", "Gerdes",      "Grote",    "Harms",    "Hinrichs",
                              "Hullmann",  "Janßen",   "Kaya",     "Klostermann", "Kowalski", "Kruse",    "Lüschen",
                              "Lüttmann",  "Meiners",  "Menke",    "Möhlmann",    "Neumann",  "Oltmanns", "Onken",
                              "Osterloh",  "Poppinga", "Rohlfs",   "Röben",       "Sandmann", "Schütte",  "Siemers",
                              "Stöver",    "Tammen",   "Thoben",   "Tietjen",     "Ubben",    "Vosteen",  "Wübbenhorst",
                              "Wiechmann", "Wilken",   "Yilmaz",   "Zimmermann"};

// Works on its own copy of the text and leaves characters other than umlauts, ß and spaces alone,
// so the dot between first and last name stays: "Anke.de Vries" becomes "anke.de-vries".
QString ForMail(QString text)
{
    // Lower case has to come first, since only the small umlauts are replaced: "Ü" turns into "ü"
    // and then into "ue".
    text = text.toLower().replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("ß", "ss");
    return text.replace(u' ', u'-');
}

} // namespace

std::span<const Town> TownsOf(int region)
{
    // The spans must stand in the order of the enum Region. They point at static tables, so a
    // returned span stays valid for the whole run.
    constexpr std::array<std::span<const Town>, RegionCount> towns{AroundOldenburg, AroundBremen, InEastFrisia};
    // at() throws std::out_of_range for a negative region and for RegionCount itself.
    return towns.at(region);
}

// Postcode, town name and dialling code are taken from the same Town and so agree with each other.
// Braced initialisers run from top to bottom, so the draws are street, house number, phone,
// latitude, longitude.
Address AddressIn(const Town& town, Dice& dice)
{
    // Within about a kilometre of the centre, to five decimals.
    const auto near = [&](double degrees, int spread) {
        // Rounding to whole hundred-thousandths first keeps the sum an integer: 53.1435 becomes
        // 5314350, and a draw of 800 gives 53.1515. Longitude gets the larger spread because a
        // degree of it is shorter at this latitude; 800 and 1400 steps are both roughly 900
        // metres.
        return (std::round(degrees * 1e5) + dice.Between(-spread, spread)) / 1e5;
    };
    const QString street = dice.Pick(Streets);
    return {.street = street + u' ' + QString::number(dice.Between(1, 89)),
            .zip = town.zip,
            .city = town.name,
            .phone = QString("%1 %2").arg(town.diallingCode).arg(dice.Between(200'000, 989'999)),
            .lat = near(town.lat, 800),
            .lng = near(town.lng, 1400)};
}

PersonName AnyName(Dice& dice)
{
    // Drawn once and used twice, so that salutation and first name match.
    const bool woman = dice.Percent(45);
    // The inner choice compiles only while both first-name arrays have the same length, now 18,
    // because the length is part of the std::array type.
    return {woman ? "Frau" : "Herr", dice.Pick(woman ? WomensNames : MensNames), dice.Pick(Surnames)};
}

// Only the last two digits vary, which gives at most 90 numbers, so in a large staff several
// people share one.
QString AnyMobilePhone(Dice& dice)
{
    // A block that the regulator keeps free for films and examples.
    return QString("0171 39200%1").arg(dice.Between(10, 99));
}

QString MailAddress(const QString& box, const QString& owner)
{
    return ForMail(box) + u'@' + ForMail(owner) + ".example";
}

} // namespace korvane::demo
