/*
 * Runs the check of stored positions against a fake geocoding service and, in the last test,
 * without one. The tests store customers or an order, start the run with the window's buttons and
 * wait until the start button is enabled again. They then compare three things: the stored
 * positions, the counters and the problem list, read from the widget or from its exported file.
 * Where something has to happen during a run, a query is held at the server and released after it.
 */
#include "features/routing/CheckGeoLocation.h"

#include "RoutingTest.h"
#include "geo/GeoCoordinate.h"
#include "store/files/LocalFiles.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "support/FakeDesktop.h"
#include "support/FakeMapServer.h"

#include <QTemporaryDir>

namespace korvane {
namespace {

// Holds a window that is ready to run: the constructor chooses the records with a position and
// ticks the box that lets the run save.
class CheckGeoLocationTest : public RoutingTest
{
protected:
    /// The service knows the market at latitude 52, has another postcode at 50, and nothing anywhere else.
    CheckGeoLocationTest()
    {
        // The answer depends on the request's text alone. The match is by substring, so the
        // customers at 50.1 and 50.2 get the foreign postcode 1 as well.
        geocoder.respond = [](const QString& target) -> MapService::Answer {
            if (target.contains("Markt") || target.contains("lat=52"))
                return {200, R"([{"lat":"52","lon":"7","address":{"postcode":"48143"}}])"};
            return {200, target.contains("lat=50") ? R"([{"lat":"50","lon":"7","address":{"postcode":"1"}}])" : "[]"};
        };
        Click("radioValidValues");
        Click("CheckBoxUpdateRow");
    }

    static KorvaneCustomerPtr AddCustomer(const QString& name, const QString& street, double lat)
    {
        using R = KorvaneCustomer;
        // An empty street also empties the country, so such a customer is reported with both
        // fields missing.
        return Add<R>({{&R::Name, name},
                       {&R::Address1, street},
                       {&R::Zip, "48143"},
                       {&R::City, "Münster"},
                       {&R::Country, street.isEmpty() ? "" : "Deutschland"},
                       {&R::Lat, lat},
                       {&R::Lng, 7.0}});
    }

    static void WaitForTheEnd()
    {
        ASSERT_TRUE(Eventually([] { return Find("btnStart")->isEnabled(); }));
    }

    static void Run()
    {
        Click("btnStart");
        WaitForTheEnd();
    }

    /// The problem list as its export writes it; empty when no file came.
    static QString Exported()
    {
        const QTemporaryDir folder;
        FakeDesktop desktop;
        // The path must be queued before the click that asks for it. The folder is deleted with
        // its object, so the file is read before this method returns.
        desktop.picks << folder.filePath("export.csv");
        Click("ButtonExport");
        if (!Eventually([&] { return QFile::exists(folder.filePath("export.csv")); }))
            return {};
        return QString::fromUtf8(ReadLocalFile(folder.filePath("export.csv")));
    }

    // Declared before the window, so the service is there when CheckGeoLocation is built and goes
    // after it.
    FakeMapServer geocoder{MapService::Geocoding};
    TestWindow window{new CheckGeoLocation};
};

TEST_F(CheckGeoLocationTest, CorrectsPositionsAndExportsTheProblems)
{
    // One customer for each outcome. Gut gets its own postcode back and is left alone; Neu at 0 is
    // found by its street and moves to 52. Meier at 50 gets postcode 1 instead of 48143 and is
    // cleared to 0. Insel at 55 gets no answer, so it keeps its position and is reported. Falsch
    // has an address nobody finds, and Leer lacks parts of its own.
    AddCustomer("Gut", "Weg 1", 52);
    const auto found = AddCustomer("Neu", "Markt 1", 0);
    const auto elsewhere = AddCustomer("Meier; Söhne", "Weg 2", 50);
    const auto atSea = AddCustomer("Insel", "Weg 3", 55);
    AddCustomer("Falsch", "Weg 4", 0);
    AddCustomer("Leer", "", 0);
    Run();
    EXPECT_EQ(Stored(found)->Lat, 52);
    EXPECT_EQ(Stored(elsewhere)->Lat, 0);
    EXPECT_EQ(Stored(atSea)->Lat, 55);
    EXPECT_EQ(TextOf("TextBlockRowProcessed"), "6");
    SaveScreenshot(&window, "geo-check");

    // The name with a semicolon is quoted, as the semicolon separates the columns.
    EXPECT_EQ(Exported(), "3;\"Meier; Söhne\";;48143;Münster;Adresse nicht plausibel\r\n"
                          "4;Insel;;48143;Münster;Adresse nicht plausibel\r\n"
                          "5;Falsch;;48143;Münster;Adresse scheint fehlerhaft\r\n"
                          "6;Leer;;48143;Münster;Straße , Land  fehlt\r\n");

    // A missing longitude is enough to count. The four found are Gut, the cleared Meier, Falsch
    // and Leer; Neu and Insel have positions.
    server.Sql("UPDATE KorvaneCustomer SET Lng = NULL WHERE Id = 1");
    Click("radioMissingValues");
    Run();
    EXPECT_EQ(TextOf("TextBlockRowFound"), "4");
}

TEST_F(CheckGeoLocationTest, ListsTheRecordsAtZeroBeforeThoseThatNeverHadAPosition)
{
    AddCustomer("Ohne", "", 0);
    AddCustomer("Null", "", 0);
    AddCustomer("Halb", "", 0);
    server.Sql("UPDATE KorvaneCustomer SET Lat = NULL, Lng = NULL WHERE Id = 1");
    // Half a position sorts by its latitude: Halb is still at 0 and follows Null, while Ohne,
    // stored first, comes last.
    server.Sql("UPDATE KorvaneCustomer SET Lng = NULL WHERE Id = 3");
    Click("radioMissingValues");
    Run();
    EXPECT_EQ(TextOf("TextBlockRowFound"), "3");

    EXPECT_EQ(Exported(), "2;Null;;48143;Münster;Straße , Land  fehlt\r\n"
                          "3;Halb;;48143;Münster;Straße , Land  fehlt\r\n"
                          "1;Ohne;;48143;Münster;Straße , Land  fehlt\r\n");
}

TEST_F(CheckGeoLocationTest, ChangesNothingWhenItCannotAskOrIsToldNotToSave)
{
    const auto customer = AddCustomer("A", "Weg 1", 50.1);
    // Kept to bring the working service back after the 403.
    const auto respond = geocoder.respond;
    geocoder.Answer(403, "");
    Run();
    EXPECT_TRUE(TextOf("notice").contains("nicht erreichbar"));
    EXPECT_EQ(Stored(customer)->Lat, 50.1);
    SaveScreenshot(&window, "geo-check-service-down");

    geocoder.respond = respond;
    server.Refuse(AnyWrite());
    Run();
    EXPECT_TRUE(RowsOf("listview").value(0).endsWith(geocheck::NotSaved));

    // The count before the run is the measure, so earlier writes don't matter. The click unticks
    // the box that the constructor ticked.
    const size_t writes = server.Requests(AnyWrite()).size();
    Click("CheckBoxUpdateRow");
    Run();
    EXPECT_EQ(server.Requests(AnyWrite()).size(), writes);
    EXPECT_EQ(Stored(customer)->Lat, 50.1);
}

TEST_F(CheckGeoLocationTest, LeavesAnOrderPlannedThatWasPlannedMeanwhile)
{
    const auto order = AddOrder("A", 20);
    Click("radioOrders");
    // The held query stops the run midway, so the order can be planned behind its back. Run()
    // would wait here for an end that cannot come before the release.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrders")));
    Click("btnStart");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    server.Sql("UPDATE KorvaneOrders SET OrderState = 2");
    server.Release();
    WaitForTheEnd();
    // The run clears the position but must write nothing else: saving the whole order as it was
    // read would take back state 2.
    EXPECT_EQ(Stored(order)->CustomerLat, 0);
    EXPECT_EQ(Stored(order)->OrderState, 2);
}

TEST_F(CheckGeoLocationTest, StopsBeforeTheNextRecord)
{
    // At 50.2 the postcode does not match, so a run that went on would clear this position to 0.
    const auto customer = AddCustomer("A", "Weg 1", 50.2);
    server.Hold(Nth(1, Command("QUERY", "KorvaneCustomer")));
    Click("btnStart");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Click("btnStop");
    server.Release();
    WaitForTheEnd();
    EXPECT_EQ(Stored(customer)->Lat, 50.2);
    EXPECT_FALSE(FindVisible("ButtonExport")->isEnabled());
}

/// Without a geocoding service, German positions come from their postcodes and are checked against them.
TEST_F(RoutingTest, TheGeoCheckWithoutAServiceFillsAndChecksByThePostcode)
{
    using R = KorvaneCustomer;
    const auto customer = [](const QString& name, const QString& zip, const QString& city, const QString& country,
                             Position position) {
        return Add<R>({{&R::Name, name},
                       {&R::Address1, "Markt 1"},
                       {&R::Zip, zip},
                       {&R::City, city},
                       {&R::Country, country},
                       {&R::Lat, position.lat},
                       {&R::Lng, position.lng}});
    };
    const Position muenster{51.962, 7.626}, rheine{52.277, 7.432};
    customer("Richtig", "48143", "Münster", "Deutschland", muenster);
    const auto found = customer("Neu", "48143", "Münster", "Deutschland", {});
    const auto elsewhere = customer("Verrutscht", "48143", "Münster", "Deutschland", rheine);
    const auto abroad = customer("Wien", "1010", "Wien", "Österreich", {});
    const auto namesake = customer("Lindau", "99999", "Lindau", "Deutschland", {});

    // The plain RoutingTest fixture starts no geocoder, so the window announces that it goes by
    // postcodes.
    TestWindow window{new CheckGeoLocation};
    EXPECT_TRUE(TextOf("notice").contains("Postleitzahl"));
    Click("radioValidValues");
    Click("CheckBoxUpdateRow");
    Click("btnStart");
    ASSERT_TRUE(Eventually([] { return Find("btnStart")->isEnabled(); }));

    EXPECT_LT(GeoCoordinate::DistanceKM(Stored(found)->Lat, Stored(found)->Lng, muenster.lat, muenster.lng), 3);
    // Rheine lies some 37 km from Münster, too far for the postcode 48143.
    EXPECT_EQ(Stored(elsewhere)->Lat, 0);
    EXPECT_EQ(Stored(abroad)->Lat, 0);
    // Verrutscht, Wien and Lindau. The count also keeps the loop below from passing on an empty
    // list.
    EXPECT_EQ(RowsOf("listview").size(), 3) << RowsOf("listview").join('\n').toStdString();
    for (const QString& row : RowsOf("listview")) {
        if (row.contains("Verrutscht"))
            EXPECT_TRUE(row.endsWith("Adresse nicht plausibel")) << row.toStdString();
        if (row.contains("Wien") || row.contains("Lindau"))
            EXPECT_TRUE(row.endsWith("ohne Geodienst nicht eindeutig")) << row.toStdString();
    }
    EXPECT_EQ(Stored(namesake)->Lat, 0);
    SaveScreenshot(&window, "geo-check-offline");
}

} // namespace
} // namespace korvane
