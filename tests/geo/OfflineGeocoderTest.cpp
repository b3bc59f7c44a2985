/*
 * Checks the geocoder where no map server is set up, so that positions come from a postcode table
 * and are marked as estimates. Some tests go through the awaited calls of Geocoder with chosen
 * addresses, others call Locate and Check of OfflineGeocoder directly, one of them for the whole
 * table. The last two write small gzip tables to a temporary folder and switch to them with
 * Postcodes::UseFile. That choice is shared by the whole process, so both end by passing an empty
 * path.
 */
#include "geo/OfflineGeocoder.h"
#include "core/Log.h"
#include "geo/GeoCoordinate.h"
#include "geo/Geocoder.h"
#include "geo/Postcodes.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

namespace korvane {
namespace {

double KmBetween(Position a, Position b)
{
    return GeoCoordinate::DistanceKM(a.lat, a.lng, b.lat, b.lng);
}

// One address in the parts that GetPosition takes, with an empty string for a missing part. A row
// whose truth is left as {} expects a refusal.
struct KnownAddress
{
    const char* zip;
    const char* city;
    const char* country;
    Position truth; ///< Where the place is; unset where its name alone cannot say which place is meant.
};

// Positions of the town halls or centres, from the official gazetteers, not from the postcode table.
const KnownAddress KnownAddresses[] = {
    {"24214", "Lindau", "", {54.383, 9.900}},
    {"88131", "Lindau (Bodensee)", "Deutschland", {47.546, 9.684}},
    {"83344", "Bergen", "", {47.808, 12.589}},
    {"15859", "Philadelphia", "DE", {52.250, 13.892}},
    {"21729", "Freiburg (Elbe)", "", {53.827, 9.287}},
    {"79098", "Freiburg im Breisgau", "", {47.995, 7.850}},
    {"15230", "Frankfurt (Oder)", "", {52.342, 14.550}},
    {"60311", "Frankfurt am Main", "", {50.111, 8.682}},
    {"06108", "Halle (Saale)", "", {51.482, 11.970}},
    {"33790", "Halle (Westf.)", "", {52.060, 8.360}},
    {"92637", "Weiden i.d.OPf.", "", {49.675, 12.163}},
    {"99974", "Mühlhausen/Thüringen", "", {51.209, 10.454}},
    {"69242", "Mühlhausen", "", {49.248, 8.727}},
    {"48485", "Neuenkirchen", "", {52.243, 7.370}},
    {"49434", "Neuenkirchen-Vörden", "", {52.502, 8.067}},
    {"74585", "Rot am See", "", {49.250, 10.030}},
    {"31535", "Neustadt am Rübenberge", "", {52.505, 9.458}},
    {"67433", "Neustadt an der Weinstraße", "", {49.350, 8.139}},
    {"96465", "Neustadt bei Coburg", "", {50.329, 11.121}},
    {"23730", "Neustadt in Holstein", "", {54.107, 10.815}},
    {"01844", "Neustadt in Sachsen", "", {51.024, 14.216}},
    {"23758", "Oldenburg in Holstein", "", {54.292, 10.887}},
    {"26122", "Oldenburg", "", {53.143, 8.214}},
    {"80331", "München", "", {48.137, 11.575}},
    {"48143", "Münster", "", {51.962, 7.626}},
    {"10115", "Berlin", "", {52.532, 13.385}},
    // Without a postcode that the table knows, only a name that one town alone has.
    {"", "Frankfurt (Oder)", "", {52.342, 14.550}},
    {"", "Hamburg", "Deutschland", {53.551, 9.993}},
    {"1010", "Wien", "Österreich", {48.208, 16.373}},
    {"75001", "Paris", "Frankreich", {48.857, 2.352}},
    {"", "Lindau", "", {}},
    {"", "Bergen", "", {}},
    {"", "Frankfurt", "", {}},
    {"", "Halle", "Deutschland", {}},
    {"", "Neustadt", "", {}},
    {"", "Münster", "", {}},
    {"", "Freiburg", "", {}},
    // Two places of the postcode table 37 km apart, farther than both reach.
    {"", "Burgdorf", "", {}},
    {"", "Hannover", "", {52.375, 9.732}},
    {"", "Berlin", "", {52.520, 13.405}},
    {"99999", "Weiden", "", {}},
    {"", "Philadelphia", "", {}},
    {"83344", "Bergen", "Norwegen", {}},
};

TEST(OfflineGeocoder, AGermanAddressLandsAtItsPostcodeOrIsRefusedNeverElsewhere)
{
    // The same name comes with different help: Bergen with 83344 is found, Bergen alone is
    // refused, and 83344 Bergen in Norwegen is refused too, because the country contradicts the
    // postcode.
    for (const KnownAddress& known : KnownAddresses) {
        const FoundPosition found = Await(Geocoder::GetPosition("Hauptstraße 1", known.zip, known.city, known.country));
        const std::string label = std::string(known.zip) + " " + known.city + ", " + known.country;
        if (known.truth.IsSet()) {
            EXPECT_TRUE(found.IsFound() && found.isEstimate) << label;
            // The 10 km leave room between a town hall and the table's place for the postcode, yet
            // are far too little to land in a namesake, such as the other Lindau.
            EXPECT_LT(KmBetween(found, known.truth), 10) << label;
        } else {
            // A refusal reads CouldNotAsk, since the address may well exist; in this file
            // NothingFound is left to empty input and impossible positions.
            EXPECT_EQ(found.outcome, LookupOutcome::CouldNotAsk) << label;
        }
    }
}

TEST(OfflineGeocoder, FreeTextAndBadInput)
{
    const Position rheine{52.277, 7.432};
    // The postcode must be picked out of the text with or without commas, with a D- before it,
    // with a district after the town or with empty parts at the end. One text has no postcode and
    // is found by the town's name alone.
    for (const QString text :
         {"Essener Str. 5, 48431 Rheine, DE", "48431 Rheine Deutschland", "Markt 1, Rheine", "48431, Rheine",
          "Emsstraße 2, 48431 Rheine-Mesum, Deutschland", "Markt 1 48431 Rheine", "Markt 1 D-48431 Rheine, , "}) {
        const FoundPosition found = Await(Geocoder::GetPosition(text));
        EXPECT_TRUE(found.IsFound()) << text.toStdString();
        EXPECT_LT(KmBetween(found, rheine), 10) << text.toStdString();
    }

    // Without postcode and town there is nothing to look for, whatever street or country say, and
    // a blank counts as empty: NothingFound. As soon as one of them is filled but leads nowhere,
    // the answer is CouldNotAsk. The last row shows that an unknown country spoils even a valid
    // pair of postcode and town.
    const std::vector<std::tuple<QString, QString, QString, QString, LookupOutcome>> addresses{
        {"", "", "", "", LookupOutcome::NothingFound},
        {"Hauptstraße 1", " ", "", "Deutschland", LookupOutcome::NothingFound},
        {"", "ABCDE", "", "", LookupOutcome::CouldNotAsk},
        {"", "ABCDE", "Entenhausen", "", LookupOutcome::CouldNotAsk},
        {"", "99999", "", "", LookupOutcome::CouldNotAsk},
        {"", "48431", "Rheine", "Atlantis", LookupOutcome::CouldNotAsk}};
    for (const auto& [street, zip, city, country, outcome] : addresses)
        EXPECT_EQ(Await(Geocoder::GetPosition(street, zip, city, country)).outcome, outcome) << zip.toStdString();
    EXPECT_EQ(Await(Geocoder::GetPosition(" , ")).outcome, LookupOutcome::NothingFound);
    EXPECT_EQ(Await(Geocoder::GetPosition("Dorfstraße 1, 12399 Nirgendwo")).outcome, LookupOutcome::CouldNotAsk);

    // The second position lies about 3 km from Rheine's place and still matches. An unset
    // position, a latitude of 95, a longitude of -190 and NaN are no places on earth and give
    // NothingFound although the postcode is known. A postcode that the table lacks gives
    // CouldNotAsk, not OtherZip, as there is nothing to compare with.
    const std::vector<std::tuple<QString, Position, ZipCheck>> checks{
        {" 48431 ", rheine, ZipCheck::Matches},          {"48431", {52.29, 7.47}, ZipCheck::Matches},
        {"48431", {51.962, 7.626}, ZipCheck::OtherZip}, // Münster
        {"48431", {}, ZipCheck::NothingFound},           {"48431", {95, 7.4}, ZipCheck::NothingFound},
        {"48431", {52.3, -190}, ZipCheck::NothingFound}, {"48431", {std::nan(""), 7.4}, ZipCheck::NothingFound},
        {"ABCDE", rheine, ZipCheck::CouldNotAsk},        {"99999", rheine, ZipCheck::CouldNotAsk}};
    for (const auto& [zip, position, check] : checks)
        EXPECT_EQ(Await(Geocoder::GetReversePosition(zip, position.lat, position.lng)), check)
            << zip.toStdString() << " " << position.lat << " " << position.lng;
}

/// The postcode, among those with a place 50 to 55 km from the position, whose places all lie at least 45 km away.
QString PostcodeFiftyKmFrom(const Postcodes& table, const std::vector<const PostcodePlace*>& byLatitude, Position at)
{
    // The binary search needs byLatitude sorted by latitude. Half a degree of latitude is about
    // 55.6 km, so the strip holds all places up to 55 km away and spares a pass over the whole
    // table for each position.
    const auto from = std::ranges::lower_bound(byLatitude, at.lat - 0.5, {}, [](auto* p) { return p->position.lat; });
    for (auto place = from; place != byLatitude.end() && (*place)->position.lat < at.lat + 0.5; ++place) {
        const double km = KmBetween(at, (*place)->position);
        if (km < 50 || km > 55)
            continue;
        // A postcode can have several places. One with a place at 52 km and another at 10 km is
        // skipped, because OtherZip would not be a certain answer for it.
        const std::span<const PostcodePlace> others = table.PlacesOf((*place)->zip);
        if (std::ranges::all_of(others, [&](const PostcodePlace& other) { return KmBetween(at, other.position) > 45; }))
            return (*place)->zip;
    }
    return {};
}

TEST(OfflineGeocoder, EveryPlaceOfTheTableIsFoundWhereItIsAndPassesItsOwnPostcodesCheckOnly)
{
    // Holding the pointer keeps the table alive while byLatitude stores addresses of its elements.
    const std::shared_ptr<const Postcodes> table = Postcodes::Installed();
    ASSERT_GT(table->All().size(), 23000u);
    std::vector<const PostcodePlace*> byLatitude;
    for (const PostcodePlace& place : table->All())
        byLatitude.push_back(&place);
    std::ranges::sort(byLatitude, {}, [](const PostcodePlace* place) { return place->position.lat; });

    // Failures are counted, so a broken rule gives one message instead of one for each of
    // thousands of places.
    int far = 0, unchecked = 0, elsewhere = 0, checkedAway = 0;
    for (const PostcodePlace& place : table->All()) {
        const FoundPosition found = OfflineGeocoder::Locate({place.zip, {place.name}, ""});
        far += !found.IsFound() || KmBetween(found, place.position) > 2;
        // The check gets the position that Locate returned, not the one in the table, so the two
        // methods must agree with each other.
        unchecked += OfflineGeocoder::Check(place.zip, found) != ZipCheck::Matches;
        if (const QString away = PostcodeFiftyKmFrom(*table, byLatitude, found); !away.isEmpty()) {
            ++checkedAway;
            elsewhere += OfflineGeocoder::Check(away, found) != ZipCheck::OtherZip;
        }
    }
    EXPECT_EQ(far, 0);
    EXPECT_EQ(unchecked, 0);
    EXPECT_EQ(elsewhere, 0);
    // Places without a suitable postcode 50 km away are skipped above; this bound keeps the test
    // from passing with hardly any comparison made.
    EXPECT_GT(checkedAway, 22000);
}

// If a postcode's area ended halfway to the nearest place of another postcode, a firm 4.5 km away
// would cut it off at 2.25 km, and addresses 3 to 4 km out would fail. The firm's own postcode
// must still match at the firm.
TEST(OfflineGeocoder, FirmsAndOfficesWithAPostcodeOfTheirOwnDoNotNarrowTheirTownsPostcode)
{
    // Bad Zwischenahn's place has the postcodes of a firm, a spa and a hospital within 4.5 km, the nearest village of
    // another postcode lies 7 km off. The positions are the demo's: a customer and the corners of the square it puts
    // the town's addresses in, 3 to 4 km from the place.
    const std::vector<std::tuple<QString, Position, ZipCheck>> checks{
        {"26160", {53.1693, 7.98927}, ZipCheck::Matches}, {"26160", {53.1680, 7.9888}, ZipCheck::Matches},
        {"26160", {53.1840, 7.9888}, ZipCheck::Matches},  {"26160", {53.1760, 7.9888}, ZipCheck::Matches},
        {"26158", {53.1743, 8.0610}, ZipCheck::Matches},  // The firm itself.
        {"26160", {53.0793, 8.8017}, ZipCheck::OtherZip}, // Bremen
    };
    for (const auto& [zip, position, check] : checks)
        EXPECT_EQ(OfflineGeocoder::Check(zip, position), check) << zip.toStdString() << " " << position.lng;
}

void WriteGzip(const QString& path, const QByteArray& text)
{
    gzFile file = gzopen(path.toLocal8Bit().constData(), "wb");
    gzwrite(file, text.constData(), unsigned(text.size()));
    // Closing writes out what zlib still buffers and the gzip trailer; before that the file is
    // incomplete.
    gzclose(file);
}

TEST(OfflineGeocoder, AVillageThatTheTableDoesNotListIsNotTakenForAnotherPostcode)
{
    // Villages of wide rural postcodes, 9 to 28 km from the other places of their postcode. Without their rows they
    // stand for the parts of such postcodes that the table has no place for.
    const std::vector<std::pair<QString, QString>> villages{
        {"16766", "Kremmen"}, {"98669", "Veilsdorf"}, {"07554", "Kauern"},      {"18184", "Hohenfelde"},
        {"24986", "Satrup"},  {"54331", "Pellingen"}, {"01983", "Großräschen"}, {"71543", "Wüstenrot"},
        {"54497", "Morbach"}, {"21423", "Drage"}};
    // Holds copies, because the villages are still needed after UseFile has replaced the table
    // they come from.
    std::vector<PostcodePlace> left;
    QByteArray text;
    for (const PostcodePlace& place : Postcodes::Installed()->All()) {
        // Postcode and name must both agree, so the other places of the postcode stay in the text.
        // The rows are written in the order of All(), as a table whose postcodes go backwards is
        // refused (see order.gz below), and a fifth column G carries isRecipient over.
        if (std::ranges::count(villages, std::pair(place.zip, place.name)))
            left.push_back(place);
        else
            text += QString("%1\t%2\t%3\t%4%5\n")
                        .arg(place.zip, place.name, QString::number(place.position.lat, 'f', 4),
                             QString::number(place.position.lng, 'f', 4), place.isRecipient ? "\tG" : "")
                        .toUtf8();
    }
    // A village that the table spells differently would otherwise drop out of the test unnoticed.
    ASSERT_EQ(left.size(), villages.size());
    const QTemporaryDir folder;
    WriteGzip(folder.filePath("without.gz"), text);
    Postcodes::UseFile(folder.filePath("without.gz"));
    for (const PostcodePlace& village : left) {
        const Position at = village.position;
        // Matches and an admission of not knowing both pass; only the claim that the village has
        // another postcode is an error.
        EXPECT_NE(Await(Geocoder::GetReversePosition(village.zip, at.lat, at.lng)), ZipCheck::OtherZip)
            << village.name.toStdString();
    }
    Postcodes::UseFile({});
}

int TableMessagesInLog()
{
    // Counts the word, not the lines, so a message must contain it exactly once. The log can hold
    // messages of earlier tests, which is why callers compare two counts. A log that cannot be
    // opened counts as 0.
    QFile log(Log::ErrorLogPath());
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Postleitzahlentabelle")) : 0;
}

TEST(OfflineGeocoder, AMissingOrDamagedTableLeavesTheTownListAndIsLoggedOnce)
{
    const QTemporaryDir folder;
    const QByteArray good = "# Postleitzahlen\n48431\tRheine\t52.2772\t7.4320\n";
    WriteGzip(folder.filePath("good.gz"), good);
    // Each bad row follows the good one, so a single bad row must make the whole table unusable:
    // here a latitude that is no number, then a postcode smaller than the one before, then an
    // unknown fifth column.
    WriteGzip(folder.filePath("row.gz"), good + "48432\tRheine\tnord\t7.4\n");
    WriteGzip(folder.filePath("order.gz"), good + "48429\tRheine\t52.2\t7.4\n");
    WriteGzip(folder.filePath("kind.gz"), good + "48432\tRheine\t52.2\t7.4\tX\n");
    WriteGzip(folder.filePath("empty.gz"), "# nichts\n");
    QFile plain(folder.filePath("plain.gz"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Uncompressed text under a gzip name. The gzread of zlib passes such a file through
    // unchanged, so a reader built on it has to notice this itself.
    plain.write(good);
    plain.close();
    QFile::copy(Postcodes::InstalledPath(), folder.filePath("cut.gz"));
    QFile::resize(folder.filePath("cut.gz"), 20000);

    // The good table goes first and shows that one row is enough, so the failures below come from
    // the damage and not from the size.
    Postcodes::UseFile(folder.filePath("good.gz"));
    EXPECT_EQ(Await(Geocoder::GetReversePosition("48431", 52.28, 7.43)), ZipCheck::Matches);

    for (const char* name : {"missing.gz", "row.gz", "order.gz", "kind.gz", "empty.gz", "plain.gz", "cut.gz"}) {
        Postcodes::UseFile(folder.filePath(name));
        // Counted after UseFile, so the one new message has to come from the lookups; the second
        // round must add none.
        const int logged = TableMessagesInLog();
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(Await(Geocoder::GetReversePosition("48431", 52.28, 7.43)), ZipCheck::CouldNotAsk) << name;
            // The position still comes out within 10 km, as the town list does not need the table,
            // while the check above has nothing to go by.
            const FoundPosition found = Await(Geocoder::GetPosition("Markt 1, 48431 Rheine"));
            EXPECT_LT(KmBetween(found, {52.28, 7.43}), 10) << name;
        }
        EXPECT_EQ(TableMessagesInLog(), logged + 1) << name;
    }
    Postcodes::UseFile({});
}

} // namespace
} // namespace korvane
