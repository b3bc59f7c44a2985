#include "geo/GeoCoordinate.h"

#include "support/Testing.h"

namespace korvane {

TEST(GeoCoordinate, MeasuresOnTheEllipsoidAndOnTheSphere)
{
    // Berlin to Tokyo, and one degree along the equator.
    EXPECT_NEAR(GeoCoordinate::DistanceKM(52.516667, 13.4, 35.7, 139.766667), 8941.2, 0.1);
    EXPECT_NEAR(GeoCoordinate::DistanceKM(0, 10, 0, 11), 111.319, 0.001);
    EXPECT_NEAR(DistanceCalculator::GetDistanceBetweenTwoPoints(0, 10, 0, 11), 111.190, 0.001);
}

TEST(GeoCoordinate, OneAddressIsNoDistanceAway)
{
    for (double lat = 47; lat < 55; lat += 0.0137) {
        EXPECT_EQ(GeoCoordinate::DistanceKM(lat, 7.5, lat, 7.5), 0);
        EXPECT_LT(DistanceCalculator::GetDistanceBetweenTwoPoints(lat, 7.5, lat, 7.5), 0.001) << lat;
    }
}

TEST(GeoCoordinate, APointWorkedOutOnceMeasuresToTheLastDigitAndItsCircleNeverLeavesOutWhatIsInside)
{
    // Neighbours metres and kilometres apart, the same place, across the zero meridian and the equator, far apart.
    const std::pair<std::pair<double, double>, std::pair<double, double>> pairs[] = {
        {{51.2277, 6.7735}, {51.2277, 6.7735}},   {{51.2277, 6.7735}, {51.22771, 6.77352}},
        {{48.1371, 11.5754}, {48.1590, 11.5900}}, {{53.5511, 9.9937}, {52.5200, 13.4050}},
        {{51.4778, -0.0015}, {51.4778, 0.0015}},  {{-0.5, 10.0}, {0.5, 10.0}},
        {{52.516667, 13.4}, {35.7, 139.766667}}};
    for (const auto& [a, b] : pairs) {
        const DistanceCalculator::Point from(a.first, a.second);
        const DistanceCalculator::Point to(b.first, b.second);
        const double km = DistanceCalculator::GetDistanceBetweenTwoPoints(a.first, a.second, b.first, b.second);
        EXPECT_EQ(DistanceCalculator::Between(from, to), km) << a.first << " " << b.first;
        // On the edge, just inside and well inside: never ruled out. Well outside: ruled out. Only well inside is
        // surely in, never the edge nor outside; the margin leaves the few metres next to a point to the arc.
        for (const double radius : {km, km * 1.000001 + 1e-9, km * 2 + 0.001})
            EXPECT_FALSE(DistanceCalculator::Circle(from, radius).SurelyExcludes(to)) << km << " " << radius;
        EXPECT_FALSE(DistanceCalculator::Circle(from, km).SurelyIncludes(to)) << km;
        if (km > 0.01) {
            EXPECT_TRUE(DistanceCalculator::Circle(from, km * 2 + 0.001).SurelyIncludes(to)) << km;
            EXPECT_TRUE(DistanceCalculator::Circle(from, km / 2).SurelyExcludes(to)) << km;
            EXPECT_FALSE(DistanceCalculator::Circle(from, km / 2).SurelyIncludes(to)) << km;
        }
    }
}

TEST(GeoCoordinate, CourseDoesNotTellEastFromWest)
{
    const GeoCoordinate from(52, 10);
    EXPECT_NEAR(from.CourseAngle({53, 10}), 0, 0.01);
    EXPECT_NEAR(from.CourseAngle({51, 10}), 180, 0.01);
    EXPECT_NEAR(from.CourseAngle({52, 11}), 89.6, 0.1);
    EXPECT_DOUBLE_EQ(from.CourseAngle({52, 11}), from.CourseAngle({52, 9}));
}

TEST(GeoCoordinate, TextForm)
{
    EXPECT_EQ(GeoCoordinate(-52.5125, 18.50125).ToString().toStdString(), "S 52° 30' 45'' W 18° 30' 4,5''");
}

} // namespace korvane
