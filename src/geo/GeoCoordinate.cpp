/*
 * Measures distances and courses between positions given in degrees. There are two separate ways:
 * the ellipsoid formula behind DistanceKM, and the spherical CalcDistance, on which the course
 * angle and the quicker kilometre distance rest. For many distances, a Point keeps the sines and
 * cosines of a place, Between repeats the spherical formula with them, and a Circle settles the
 * clear cases by a dot product, leaving those near its edge to Between.
 */
#include "geo/GeoCoordinate.h"

#include "core/Format.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}
/// Many times what rounding makes the cosine of an arc differ between two ways of working it out.
constexpr double CosineMargin = 1e-10;

double Square(double value)
{
    return value * value;
}

/// Rounding can push the cosine of a zero angle just above 1.
double ArcCosine(double cosine)
{
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

/// The squared sine and cosine of half an angle in degrees.
struct HalfAngle
{
    // The cosine is derived from sin2, so sin2 must stay declared before cos2: members are
    // initialised in the order of their declaration.
    explicit HalfAngle(double degrees) : sin2(Square(std::sin(Radians(degrees * 0.5)))), cos2(1 - sin2) {}

    double sin2;
    double cos2;
};

} // namespace

// The letter alone decides the sign and that of the value is dropped: S with 5 gives -5, and N
// with -5 gives 5.
GeoCoordinate::GeoPoint::GeoPoint(QChar indicator, double value)
    : m_Indicator(indicator), m_Decimal(indicator == u'S' || indicator == u'E' ? -std::abs(value) : std::abs(value))
{}

int GeoCoordinate::GeoPoint::Grad() const
{
    return static_cast<int>(std::abs(m_Decimal));
}

int GeoCoordinate::GeoPoint::Minute() const
{
    return static_cast<int>((std::abs(m_Decimal) - Grad()) * 60);
}

double GeoCoordinate::GeoPoint::Sekunde() const
{
    const double seconds = (std::abs(m_Decimal) - Grad() - Minute() / 60.0) * 3600;
    // Rounding can leave a remainder a hair below zero; the absolute value keeps a minus sign out
    // of the text.
    return std::abs(RoundToEven(seconds, 2));
}

QString GeoCoordinate::GeoPoint::ToString() const
{
    return QStringLiteral("%1 %2° %3' %4''").arg(m_Indicator).arg(Grad()).arg(Minute()).arg(FormatNumber(Sekunde()));
}

// The letters are chosen from the signs, so DecGrad gives back the very values passed in.
GeoCoordinate::GeoCoordinate(double latitude, double longitude)
    : m_Latitude(latitude < 0 ? u'S' : u'N', latitude), m_Longitude(longitude < 0 ? u'E' : u'W', longitude)
{}

double GeoCoordinate::CourseAngle(const GeoCoordinate& other) const
{
    const double from = Radians(m_Latitude.DecGrad());
    const double to = Radians(other.m_Latitude.DecGrad());
    const double arc = CalcDistance(*this, other);
    // Coinciding positions have no direction, and the division by the sine of the arc below would
    // fail.
    if (arc == 0)
        return 0;
    return Degrees(ArcCosine((std::sin(to) - std::sin(from) * std::cos(arc)) / (std::sin(arc) * std::cos(from))));
}

QString GeoCoordinate::ToString() const
{
    return m_Latitude.ToString() + u' ' + m_Longitude.ToString();
}

double GeoCoordinate::DistanceKM(double lat1, double lng1, double lat2, double lng2)
{
    return CalcDistanceWGS84({lat1, lng1}, {lat2, lng2}, EARTHRADIUSKM);
}

double GeoCoordinate::CalcDistanceWGS84(const GeoCoordinate& a, const GeoCoordinate& b, double radius)
{
    // Half the sum of the latitudes, half their difference and half the difference of the
    // longitudes.
    const HalfAngle f(a.m_Latitude.DecGrad() + b.m_Latitude.DecGrad());
    const HalfAngle g(a.m_Latitude.DecGrad() - b.m_Latitude.DecGrad());
    const HalfAngle l(a.m_Longitude.DecGrad() - b.m_Longitude.DecGrad());

    const double s = g.sin2 * l.cos2 + f.cos2 * l.sin2;
    const double c = g.cos2 * l.cos2 + f.sin2 * l.sin2;
    // Both are divisors below. For coinciding positions s is 0, and then w would be 0 as well.
    if (s == 0 || c == 0)
        return 0;

    const double w = std::atan(std::sqrt(s / c));
    const double r = std::sqrt(s * c) / w;
    const double h1 = (3 * r - 1) / (2 * c);
    const double h2 = (3 * r + 1) / (2 * s);
    // The flattening terms correct the spherical arc 2 * w * radius. Between 0, 0 and 0, 90 on the
    // equator both vanish, w is a quarter of pi, and the result is about 10018.75 km.
    const double distance =
        2 * w * radius * (1 + EARTHPLATTUNG * h1 * f.sin2 * g.cos2 - EARTHPLATTUNG * h2 * f.cos2 * g.sin2);
    // A NaN coordinate passes the zero test above, since NaN equals nothing, and ends as 0 here.
    return std::isnan(distance) ? 0 : distance;
}

// Between repeats this formula term by term, so a change to either one has to be made in both.
double GeoCoordinate::CalcDistance(const GeoCoordinate& a, const GeoCoordinate& b)
{
    const double latA = Radians(a.m_Latitude.DecGrad());
    const double latB = Radians(b.m_Latitude.DecGrad());
    const double lngDifference = Radians(a.m_Longitude.DecGrad() - b.m_Longitude.DecGrad());
    return ArcCosine(std::sin(latA) * std::sin(latB) + std::cos(latA) * std::cos(latB) * std::cos(lngDifference));
}

double DistanceCalculator::GetDistanceBetweenTwoPoints(double lat1, double lng1, double lat2, double lng2)
{
    // One degree of arc counts as about 111.19 km.
    return Degrees(GeoCoordinate::CalcDistance({lat1, lng1}, {lat2, lng2})) * KmPerDegree;
}

// The unit vector is built from lng, sinLat and cosLat, so these must stay declared before x, y
// and z.
DistanceCalculator::Point::Point(const GeoCoordinate& position)
    : lng(position.Longitude().DecGrad()),
      sinLat(std::sin(Radians(position.Latitude().DecGrad()))),
      cosLat(std::cos(Radians(position.Latitude().DecGrad()))),
      x(cosLat * std::cos(Radians(lng))),
      y(cosLat * std::sin(Radians(lng))),
      z(sinLat)
{}

double DistanceCalculator::Between(const Point& a, const Point& b)
{
    // The very terms of CalcDistance, in its order, so that not even the last digit differs.
    const double lngDifference = Radians(a.lng - b.lng);
    return Degrees(ArcCosine(a.sinLat * b.sinLat + a.cosLat * b.cosLat * std::cos(lngDifference))) * KmPerDegree;
}

// The product of the unit vectors is the cosine of the arc, rounded otherwise than by the arc's own formula; the margin
// is many times that rounding.
DistanceCalculator::Circle::Circle(const Point& centre, double kilometres)
    : centre(centre),
      leastCosine(std::cos(Radians(kilometres / KmPerDegree)) - CosineMargin),
      insideCosine(leastCosine + 2 * CosineMargin)
{}

// The cosine falls as the distance grows, so a product below the bound means a point farther away.
// This holds for radii from 0 to half the circumference, about 20014 km; beyond that the cosine
// would rise again.
bool DistanceCalculator::Circle::SurelyExcludes(const Point& point) const
{
    return centre.x * point.x + centre.y * point.y + centre.z * point.z < leastCosine;
}

// Points between the two bounds get false from both tests and need Between. With a radius of 0 the
// bound lies above 1, so no point is surely inside.
bool DistanceCalculator::Circle::SurelyIncludes(const Point& point) const
{
    return centre.x * point.x + centre.y * point.y + centre.z * point.z > insideCosine;
}

} // namespace korvane
