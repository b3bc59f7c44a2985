/*
 * Colours a route stop's outline by how far its distance exceeds the critical one, and lets a red
 * marking override that look.
 */
#include "ui/map/PushPinPlan.h"

#include "core/Format.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {
namespace {

namespace named = QColorConstants::Svg;

constexpr int PlainDiameter = 15;
constexpr double ToleratedExcess = 0.1;

QColor DistanceColor(double distance, double critical)
{
    if (distance == 0 || critical == 0 || distance <= critical)
        return named::green;
    // The excess is a share of the distance itself: with 50 critical, 55 gives 0.09 and salmon, 56
    // gives 0.107 and red. A zero on either side counts as not critical.
    return (distance - critical) / distance > ToleratedExcess ? named::red : named::salmon;
}

} // namespace

PushPinPlan::PushPinPlan(const QColor& color, Position location, KorvaneOrdersPtr order, const QString& info,
                         double distanceToHome, double distanceCritical)
    : OriginalColor(color), Order(std::move(order)), DistanceToHome(distanceToHome), DistanceCritical(distanceCritical)
{
    Location = location;
    diameter = PlainDiameter;
    // The colour passed in is not used here; it appears as the outline once SetMarkedRed(false) is
    // called.
    fill = named::lightblue;
    outline = DistanceColor(distanceToHome, distanceCritical);
    if (Order)
        toolTip =
            QStringList{"Auftrag: " + QString::number(Order->Id),
                        "Zeit: " + QString::number(Order->TimeNeeded) + " min", "Info: " + info,
                        "Fahrtstrecke: " + FormatNumber(distanceToHome), "kritisch: " + FormatNumber(distanceCritical)}
                .join(u'\n');
}

void PushPinPlan::SetMarkedRed(bool marked)
{
    m_markedRed = marked;
    outline = marked ? named::red : OriginalColor;
    diameter = marked ? 2 * PlainDiameter : PlainDiameter;
}

} // namespace korvane
