/*
 * Tests the map widget, its tiles and its pins against local fake servers. The fixture opens a map
 * with one route and a pin at each stop; tests then send mouse, wheel and tooltip events at pixels
 * worked out from positions. Services have to be set up before Open(), because it already asks for
 * the route. The tests of TileLayer, PushPin and PushPinPlan work without a map.
 */
#include "ui/map/MapView.h"

#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/FakeMapServer.h"
#include "ui/map/PushPin.h"
#include "ui/map/PushPinPlan.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <QToolTip>

namespace korvane {
namespace {

namespace named = QColorConstants::Svg;

// Latitude, then longitude. The tour ends where it starts, so the first and last pin lie exactly
// on top of each other, which the click test relies on. Stops[1] is the northernmost and Stops[3]
// the southernmost.
const std::vector<Position> Stops{{52.285, 7.44}, {52.52, 7.32}, {52.27, 8.05}, {51.96, 7.63}, {52.285, 7.44}};

class MapViewTest : public testing::Test
{
protected:
    // Not part of the fixture's set-up, so that a test can start its servers first. A second call
    // destroys the earlier window and replaces the map pointer, so pixels and pins of the earlier
    // map no longer count.
    void Open()
    {
        map = new MapView;
        window.emplace(map, QSize(900, 600));
        map->ShowRoute(Await(Router::GetDrivingRoute(Stops)), named::red, named::black);
        for (const Position stop : Stops)
            map->AddPin(std::make_shared<PushPin>(named::steelblue, nullptr, stop));
        SettleWidgets();
    }

    // Depends on the current viewport, so it has to be asked again after each drag or zoom.
    QPoint PixelOf(Position position) const { return map->Viewport().ToPixel(position).toPoint(); }

    MapView* map = nullptr;
    std::optional<TestWindow> window;
};

TEST_F(MapViewTest, FitsARouteAndSaysThatItIsAnEstimate)
{
    Open();
    const auto marked = std::make_shared<PushPin>(named::orange, nullptr, Position{52.1, 7.2});
    marked->SetMarked(true);
    map->AddPin(marked);
    const auto faded = std::make_shared<PushPin>(named::orange, nullptr, Position{52.05, 8.0});
    faded->opacity = 0.4;
    map->AddPin(faded);
    const auto stop = std::make_shared<PushPinPlan>(named::steelblue, Position{52.15, 7.75});
    stop->SetMarkedRed(true);
    map->AddPin(stop);
    map->AddRoute(Await(Router::GetDrivingRoute({{51.96, 7.63}, {52.15, 7.75}, {52.05, 8.0}})), named::royalblue);
    SaveScreenshot(map, "map-towns");

    for (const Position stop : Stops)
        EXPECT_TRUE(map->rect().contains(PixelOf(stop)));
    // Being inside the view is not enough, as a map zoomed far out would pass too. The southern
    // stop must lie more than half the height below the northern one.
    EXPECT_GT(PixelOf(Stops[3]).y() - PixelOf(Stops[1]).y(), map->height() / 2);
    EXPECT_TRUE(map->EstimateNote().contains("Luftlinie"));
    EXPECT_EQ(map->Attribution(), "Orte und Postleitzahlen: GeoNames, CC BY 4.0");
}

TEST_F(MapViewTest, ThePlaceUnderThePointerStaysThereWhileDraggingAndZooming)
{
    Open();
    int clicks = 0;
    QObject::connect(map, &MapView::PinClicked, [&] { ++clicks; });
    const QPoint target(200, 150);

    // The drag starts on a pin, so it also shows that a press which moves is no click.
    QTest::mousePress(map, Qt::LeftButton, {}, PixelOf(Stops[2]));
    QTest::mouseMove(map, target);
    QTest::mouseRelease(map, Qt::LeftButton, {}, target);
    const double zoom = map->Viewport().zoom;
    // A turn of 240 is two notches of an ordinary wheel, and together they make one zoom level.
    QWheelEvent wheel(target, target, {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(map, &wheel);

    EXPECT_EQ(map->Viewport().zoom, zoom + 1);
    // One level doubles distances on screen, and with them the rounding to whole pixels, so a few
    // pixels are allowed.
    EXPECT_LE((PixelOf(Stops[2]) - target).manhattanLength(), 3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MapViewTest, AClickGoesToTheTopmostPin)
{
    Open();
    MapPinPtr left, right;
    QObject::connect(map, &MapView::PinClicked, [&](MapPinPtr pin) { left = pin; });
    QObject::connect(map, &MapView::PinRightClicked, [&](MapPinPtr pin) { right = pin; });

    // Two pins share this place with the same zIndex, so the one added last gets the click.
    Click(map, PixelOf(Stops[0]));
    // A higher zIndex outweighs the order of adding: the right click now goes to the first pin.
    map->Pins().front()->zIndex = 5;
    Click(map, PixelOf(Stops[0]), Qt::RightButton);

    EXPECT_EQ(left, map->Pins().back());
    EXPECT_EQ(right, map->Pins().front());
}

TEST_F(MapViewTest, FetchesTheTilesInViewOnceAndThenReadsThemFromDisk)
{
    FakeMapServer server(MapService::Tiles, "/{z}/{x}/{y}.png");
    server.respond = [](const QString& target) {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(named::lightgreen);
        // The painter is a temporary that ends with this statement, so the picture is finished
        // before it is saved.
        QPainter(&tile).drawText(tile.rect(), Qt::AlignCenter, target);
        QBuffer png;
        tile.save(&png, "PNG");
        return MapService::Answer{200, png.data()};
    };
    // Samples the picture every 50 pixels. The colour of bare land at one of the points means that
    // a tile is missing there.
    const auto isCovered = [&] {
        const QImage picture = map->grab().toImage();
        for (int y = 50; y < 560; y += 50) {
            for (int x = 2; x < 900; x += 50) {
                if (picture.pixelColor(x, y) == theme::MapLand)
                    return false;
            }
        }
        return true;
    };

    // With every service set up, nothing on the map is an estimate.
    FakeMapServer router(MapService::Routing);
    router.respond = [](const QString&) {
        QStringList legs, points;
        // Five stops give four legs. Between two stops comes a corner with the longitude of the
        // first and the latitude of the second, so the line differs from a beeline. The answer
        // wants longitude first.
        for (size_t i = 0; i < Stops.size(); ++i) {
            if (i > 0)
                legs << R"({"duration":1200,"distance":20000})";
            points << QString("[%1,%2]").arg(Stops[i].lng).arg(Stops[i].lat);
            if (i + 1 < Stops.size())
                points << QString("[%1,%2]").arg(Stops[i].lng).arg(Stops[i + 1].lat);
        }
        return MapService::Answer{200,
                                  QString(R"({"code":"Ok","routes":[{"legs":[%1],"geometry":{"coordinates":[%2]}}]})")
                                      .arg(legs.join(u','), points.join(u','))
                                      .toUtf8()};
    };
    // Being set is enough for this service here: no fake server stands behind it, yet the note and
    // the GeoNames attribution have to go.
    LocalSettings::Set(MapService::Geocoding.SettingKey(), "http://127.0.0.1:9/");

    Open();
    ASSERT_TRUE(Eventually(isCovered));
    SaveScreenshot(map, "map-tiles");
    EXPECT_EQ(map->EstimateNote(), "");
    EXPECT_EQ(map->Attribution(), "© OpenStreetMap-Mitwirkende");
    // The tile of the first stop: (7.44 + 180) / 360 * 1024 is 533.2, hence column 533 at level
    // 10.
    EXPECT_TRUE(server.targets.contains("/10/533/336.png"));
    EXPECT_LE(server.targets.size(), 30);
    // removeDuplicates returns how many entries it removed, so 0 means that no tile was requested
    // twice.
    EXPECT_EQ(server.targets.removeDuplicates(), 0);

    // From now on the server gives no tiles. The new map can be covered only by those kept on
    // disk.
    server.Answer(500, {});
    Open();
    EXPECT_TRUE(Eventually(isCovered));
}

TEST(TileLayer, KeepsAllTilesOfALargeScreenInsteadOfLoadingThemForEver)
{
    FakeMapServer server(MapService::Tiles, "/{z}/{x}/{y}.png");
    QImage tile(1, 1, QImage::Format_RGB32);
    tile.fill(named::lightgreen);
    QBuffer png;
    tile.save(&png, "PNG");
    server.Answer(200, png.data());

    // At zoom 9.1 a tile of level 10 is drawn about 137 pixels wide (256 / 2^0.9). This size
    // therefore takes at least 19 by 11, or 209 tiles, which fits the count of more than 200
    // below.
    const MapViewport viewport{.zoom = 9.1, .size = {2560, 1440}};
    // The canvas has a tenth of the size and the painter scales to match, so the layer still sees
    // the large viewport.
    QImage canvas(viewport.size.toSize() / 10, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.scale(0.1, 0.1);
    TileLayer layer;
    int arrived = 0;
    QObject::connect(&layer, &TileLayer::TileArrived, [&] { ++arrived; });
    layer.Paint(painter, viewport);
    // As many arrivals as requests means that nothing is still on its way.
    ASSERT_TRUE(Eventually([&] { return arrived > 200 && arrived == server.targets.size(); }));

    // After wiping the canvas, one more Paint has to draw the tile at once. A layer that had
    // dropped it would have to load it again, and so on with each repaint.
    canvas.fill(named::white);
    layer.Paint(painter, viewport);
    EXPECT_EQ(canvas.pixelColor(0, 0), named::lightgreen);
}

TEST_F(MapViewTest, APinShowsItsCustomerAsTooltip)
{
    Open();
    const auto order = std::make_shared<KorvaneOrders>();
    // The ampersand must reach the tooltip escaped, because the text is shown as rich text.
    order->CustomerName = "Lüke&Söhne";
    map->AddPin(std::make_shared<PushPin>(named::orange, nullptr, Position{52.1, 7.2}, order));

    QHelpEvent help(QEvent::ToolTip, PixelOf({52.1, 7.2}), map->mapToGlobal(PixelOf({52.1, 7.2})));
    QCoreApplication::sendEvent(map, &help);
    EXPECT_TRUE(QToolTip::text().contains(u"Lüke&amp;Söhne")) << QToolTip::text().toStdString();
    // A tenth of a degree further east there is no pin, so the tooltip has to go. Qt may hide it
    // with a delay, hence the wait.
    QHelpEvent beside(QEvent::ToolTip, PixelOf({52.1, 7.3}), map->mapToGlobal(PixelOf({52.1, 7.3})));
    QCoreApplication::sendEvent(map, &beside);
    EXPECT_TRUE(Eventually([] { return !QToolTip::isVisible(); }));
}

TEST(PushPin, TheMarkedAndTheEmployeeLookShareOneFlagAndTheOutline)
{
    PushPin pin(named::orange, nullptr, {52, 7});
    EXPECT_EQ(pin.fill, named::orange);
    EXPECT_EQ(pin.outline, named::white);

    pin.SetEmployeeLocation(true);
    EXPECT_EQ(pin.outline, named::green);
    EXPECT_TRUE(pin.IsMarked());
    pin.SetEmployeeLocation(false);
    // Switching the employee look off leaves the outline in the fill colour, not in the white it
    // had at first.
    EXPECT_EQ(pin.outline, named::orange);

    pin.SetMarked(true);
    EXPECT_EQ(pin.background, named::green);
    pin.SetEmployeeLocation(true);
    // Ends the employee look as well, since both share the flag, and this way the outline returns
    // to white.
    pin.SetMarked(false);
    EXPECT_EQ(pin.outline, named::white);
    EXPECT_EQ(pin.background, QColor(Qt::transparent));
    EXPECT_FALSE(pin.IsMarked());
}

TEST(PushPinPlan, TheOutlineTellsHowCriticalTheDriveIs)
{
    // Distance, critical distance, outline. Beyond the critical distance the outline is salmon at
    // 100 against 90 and red at 100 against 89. A drive of 50 against 60 is green, and so is a
    // critical distance of 0, which sets no limit.
    const std::vector<std::tuple<double, double, QColor>> cases{
        {100, 90, named::salmon}, {100, 89, named::red}, {50, 60, named::green}, {100, 0, named::green}};
    for (const auto& [distance, critical, outline] : cases)
        EXPECT_EQ(PushPinPlan(named::blue, {}, {}, {}, distance, critical).outline, outline);

    const auto order = std::make_shared<KorvaneOrders>();
    order->Id = 4;
    order->TimeNeeded = 90;
    PushPinPlan pin(named::blue, {}, order, "Tor 2", 12.5, 20);
    pin.SetMarkedRed(true);
    pin.SetMarkedRed(false);
    // Taking the red mark back leaves the fill colour as outline, not the green that 12.5 against
    // 20 would give.
    EXPECT_EQ(pin.outline, named::blue);
    // The distance is written with a decimal comma, and a whole number such as 20 without
    // decimals.
    EXPECT_EQ(pin.toolTip, "Auftrag: 4\nZeit: 90 min\nInfo: Tor 2\nFahrtstrecke: 12,5\nkritisch: 20");
}

} // namespace
} // namespace korvane
