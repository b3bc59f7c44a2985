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
