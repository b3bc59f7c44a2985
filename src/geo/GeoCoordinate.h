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
};

} // namespace korvane
