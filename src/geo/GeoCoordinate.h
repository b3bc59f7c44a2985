#pragma once

#include <QString>

namespace korvane {

/// A position in decimal degrees, with distances on the WGS84 ellipsoid.
class GeoCoordinate
{
public:
    static constexpr double EARTHRADIUSKM = 6378.137;
    static constexpr double EARTHPLATTUNG = 0.0033528106647474805;

    /// One signed angle. "S" and "E" mark the negative ones; the letter only shows in the text form.
    class GeoPoint
    {
    public:
        GeoPoint(QChar indicator, double value);

        QChar Indicator() const { return m_Indicator; }
        double DecGrad() const { return m_Decimal; }
        int Grad() const;
        int Minute() const;
        double Sekunde() const;
        QString ToString() const;

    private:
        QChar m_Indicator;
        double m_Decimal;
    };

    GeoCoordinate(double latitude, double longitude);

    const GeoPoint& Latitude() const { return m_Latitude; }
    const GeoPoint& Longitude() const { return m_Longitude; }

    /// Degrees from north, 0 to 180: east and west give the same angle.
    double CourseAngle(const GeoCoordinate& other) const;
    QString ToString() const;

    static double DistanceKM(double lat1, double lng1, double lat2, double lng2);
    /// The Andoyer-Lambert approximation of the geodesic, in the unit of `radius`.
    static double CalcDistanceWGS84(const GeoCoordinate& a, const GeoCoordinate& b, double radius);
    /// The central angle on a sphere, in radians.
    static double CalcDistance(const GeoCoordinate& a, const GeoCoordinate& b);

private:
    GeoPoint m_Latitude;
    GeoPoint m_Longitude;
};

/// The quicker great-circle distance. It differs from `GeoCoordinate::DistanceKM` by a fraction of a percent, enough
/// to change a plan, so the two are not interchangeable.
struct DistanceCalculator
{
    /// Minutes of arc, to statute miles, to kilometres.
    static constexpr double KmPerDegree = 60 * 1.1515 * 1.609344;

    /// Kilometres.
    static double GetDistanceBetweenTwoPoints(double lat1, double lng1, double lat2, double lng2);

    /// A position with the trigonometry of its distances worked out once, for many distances between fixed places.
    struct Point
    {
        Point(double lat, double lng) : Point(GeoCoordinate(lat, lng)) {}
        explicit Point(const GeoCoordinate& position);

        double lng;
        double sinLat;
        double cosLat;
        /// On the unit sphere.
        double x, y, z;
    };

    /// Exactly `GetDistanceBetweenTwoPoints` of the two positions.
    static double Between(const Point& a, const Point& b);

    /// The places within a distance of a centre.
    struct Circle
    {
        Circle(const Point& centre, double kilometres);

        /// True only where `Between` the centre and the point is surely more than the radius, found without
        /// trigonometry. Where it is false, the distance may still be more.
        bool SurelyExcludes(const Point& point) const;
        /// True only where `Between` the centre and the point is surely less than the radius, likewise.
        bool SurelyIncludes(const Point& point) const;

        Point centre;
        /// The least cosine of the arc to a point inside, less a margin, and the same plus the margin.
        double leastCosine;
        double insideCosine;
    };
};

} // namespace korvane
