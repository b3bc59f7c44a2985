#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"
#include "store/TimeParts.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvane {
class Markup;
}

namespace korvane::board {

class TimeScale;

/// The distance bands in km by which bars are coloured; a company's 0 keeps the default.
struct DistanceBands
{
    int shortDistance = 50;
    int middleDistance = 100;
    int longDistance = 200;

    static DistanceBands Of(const KorvaneCompany* company);
    QColor ColourOf(double km) const;
};

/// The colour of a bar by its distance from the board's customer: green up to 50 km, yellow up to 100 km, orange
/// beyond and where the distance is unknown. These bands are fixed, whatever the company's are.
QColor CustomerDistanceColour(double km);

/// One bar of a row: an absence, a planned item, or an order that an automatic run has placed. Bars are plain values
/// that the board view paints; they own no widget.
struct Bar
{
    enum class Kind { Order, Absence, Simulation };

    Kind kind = Kind::Order;
    KorvaneOrderItemPtr item;
    KorvaneOrdersPtr order;
    KorvaneAbsencePtr absence;

    QString text;
    QString tooltip;
    QColor background;
    bool redText = false;
    bool hasDueDate = false;
    bool hasFlags = false;
    int newChats = -1;
    bool needsTeam = false;
    /// The chain marks of a parent and of a child order.
    bool isParent = false;
    bool isChild = false;
    bool draggable = false;

    bool selected = false;
    bool marked = false;
    /// A run's order with a due date is framed red.
    bool dueFrame = false;
    /// Set while the distance display is on.
    std::optional<QColor> distanceColour;

    /// On the row's scale, in minutes.
    double left = 0;
    double right = 0;
    /// How far the text moves right when the bar begins before the row.
    double textLeft = 0;
    /// The settings' extra content, shared by all bars of a load.
    std::shared_ptr<const Markup> extra;
    /// The time plan as the scale shows it, worked out once by `Arrange`.
    std::vector<TimeParts> plan;
    /// Within the row, in pixels.
    int top = 0;
    int height = 0;

    int ItemId() const;
    int OrderId() const;
    QColor Fill() const { return distanceColour.value_or(background); }
    /// Red when selected, orange when marked (lighter for a share), else a hairline.
    QColor BorderColour() const;

    /// The segments of the time plan as parts of the bar's width, in order; none above 28 days.
    std::vector<TimeParts> TimePlan(bool showNight, int days) const;
};

Bar AbsenceBar(KorvaneAbsencePtr absence);
/// The item carries its order's virtual fields from the join, and `item->Order` when that was read as well.
Bar OrderBar(KorvaneOrderItemPtr item, const KorvaneCompany* company);
Bar SimulationBar(KorvaneOrdersPtr order);

/// The colour of a line of the time plan.
QColor TimePartColour(TimeTypeEnum type);

/// Places the bar on the scale. `end` is the end to show; the caller has corrected it for items that the client ends.
void Place(Bar& bar, const TimeScale& scale, LocalTime end);

} // namespace korvane::board
