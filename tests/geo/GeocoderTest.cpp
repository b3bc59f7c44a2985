/*
 * Tests the geocoder's online lookups against a fake map server that plays back set answers and
 * records the request targets. A test scales the delays down, sets an answer, awaits a lookup and
 * checks the outcome, while the recorded targets show what was sent and how often. The settings
 * that hold the key are global, so the test that sets them resets them at its end.
 */
#include "geo/Geocoder.h"

#include "core/Log.h"
#include "store/Globals.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/FakeMapServer.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QFile>

namespace korvane {
namespace {

const QByteArray ThreeHits = R"([{"lat":"52.1","lon":"7.1","address":{"postcode":"48431"}},
                                 {"lat":"52.2","lon":"7.2","address":{"postcode":"48431"}},
                                 {"lat":"52.3","lon":"7.3","address":{}}])";

TEST(Geocoder, AsksOnceAndTakesTheLastHitWithThePostcode)
{
    SetDelayScale(0.2);
    FakeMapServer server(MapService::Geocoding, "/nominatim");
    server.Answer(200, ThreeHits);

    // Both calls lead to the same query, as the empty country leaves a trailing comma and blank,
    // so one request serves both. Given a postcode, the last of the two hits for 48431 wins
    // (52.2); free text takes the first hit (52.1).
    EXPECT_EQ(Await(Geocoder::GetPosition("Süd & Co+1", "48431", "Rheine", "")), (Position{52.2, 7.2}));
    EXPECT_EQ(Await(Geocoder::GetPosition("Süd & Co+1, 48431 Rheine, ")), (Position{52.1, 7.1}));
    EXPECT_THAT(server.targets,
                testing::ElementsAre("/nominatim/search?q=S%C3%BCd%20%26%20Co%2B1%2C%2048431%20Rheine%2C%20&format="
                                     "jsonv2&addressdetails=1&limit=3&accept-language=de&viewbox=4,54,10,50"));
    EXPECT_EQ(Await(Geocoder::GetPosition("", "48432", "Rheine", "")).outcome, LookupOutcome::NothingFound);
}

TEST(Geocoder, TellsAnOutageFromAnEmptyAnswerAndNeitherKeepsItNorLogsTheKey)
{
    SetDelayScale(0.05);
    Globals::korvaneSettings = std::make_shared<KorvaneSettings>();
    Globals::korvaneSettings->BingGeoKey = "geheim";
    FakeMapServer server(MapService::Geocoding, "/?key={key}");

    for (const MapService::Answer& outage :
         std::vector<MapService::Answer>{{400, "[]"}, {200, "<html>"}, {200, R"({"error":"Invalid key"})"}, {0, ""}}) {
        server.Answer(outage.status, outage.body);
        EXPECT_EQ(Await(Geocoder::GetPosition("Rheine")).outcome, LookupOutcome::CouldNotAsk);
        EXPECT_EQ(Await(Geocoder::GetReversePosition("48431", 52.28, 7.44)), ZipCheck::CouldNotAsk);
    }
    // The server is still set to its last outage, so this answer cannot come from it.
    EXPECT_EQ(Await(Geocoder::GetPosition("", "", "", "")).outcome, LookupOutcome::NothingFound);
    SetDelayScale(0.5);
    server.Answer(200, "[]");
    // The same text failed above; an outage kept as the answer would still read CouldNotAsk here.
    EXPECT_EQ(Await(Geocoder::GetPosition("Rheine")).outcome, LookupOutcome::NothingFound);

    EXPECT_TRUE(server.targets.contains("/reverse?lat=52.280000&lon=7.440000&format=jsonv2&key=geheim"));
    QFile log(Log::ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("geheim"));
    Globals::Reset();
}

TEST(Geocoder, ChecksAPositionAgainstAPostcodeAtAPoliteRate)
{
    SetDelayScale(0.3);
    FakeMapServer server(MapService::Geocoding);
    QElapsedTimer elapsed;
    elapsed.start();

    server.Answer(200, R"({"lat":"52","lon":"7","address":{"postcode":"48431"}})");
    EXPECT_EQ(Await(Geocoder::GetReversePosition(" 48431 ", 52, 7)), ZipCheck::Matches);
    EXPECT_EQ(Await(Geocoder::GetReversePosition("48432", 52, 7)), ZipCheck::OtherZip);
    server.Answer(200, R"({"error":"Unable to geocode"})");
    EXPECT_EQ(Await(Geocoder::GetReversePosition("48431", 55, 5)), ZipCheck::NothingFound);

    // With delays scaled to 0.3, checks that did not wait between requests would be done sooner.
    EXPECT_GE(elapsed.elapsed(), 290);
}

} // namespace
} // namespace korvane
