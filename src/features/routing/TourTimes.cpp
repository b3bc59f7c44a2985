/*
 * Shows how long the drives of a tour take and which of them is chosen. Radio buttons, time labels
 * and the minutes in Show are all indexed by Drive, so their order must match that enum. The
 * widget is disabled until Show fills it, and again after Clear.
 */
#include "features/routing/TourTimes.h"

#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

#include <QRadioButton>

namespace korvane {

TourTimes::TourTimes()
    : m_choices{ui::Named("RadioToRoute", new QRadioButton("Anfahrt")),
                ui::Named("RadioRoute", new QRadioButton("Route mit Arbeitszeit")),
                ui::Named("RadioFromRoute", new QRadioButton("Rückfahrt"))},
      m_times{ui::Named("TimeToRoute", ui::Heading()), ui::Named("TimeRoute", ui::Heading()),
              ui::Named("TimeFromRoute", ui::Heading())},
      m_total(ui::Named("TimeTotalRoute", ui::Heading()))
{
    using namespace ui;
    Row row{};
    for (int drive = 0; drive < DriveCount; ++drive)
        row.Add(
            Grow(ui::Column{OnClick(m_choices[drive], this, &TourTimes::ChoiceChanged), m_times[drive]}.Spacing(2)));
    row.Add(Grow(ui::Column{Label("Gesamt"), m_total}.Spacing(2))).AttachTo(this);
    Clear();
}

void TourTimes::Show(const routing::TourRoutes& routes)
{
    const std::array minutes{routes.ToRouteResult.Minutes(), routes.RouteMinutes(), routes.FromRouteResult.Minutes()};
    for (int drive = 0; drive < DriveCount; ++drive)
        m_times[drive]->setText(routing::NiceTime(minutes[drive]));
    // Adds the unrounded minutes, so the total can differ from the sum of the shown times: three
    // drives of 10.4 minutes each show 10, but the total of 31.2 shows 31.
    m_total->setText(routing::NiceTime(minutes[ToRoute] + minutes[ThroughStops] + minutes[FromRoute]));
    m_choices[ThroughStops]->setChecked(true);
    setEnabled(true);
}

void TourTimes::Clear()
{
    for (QLabel* time : m_times)
        time->setText("–");
    m_total->setText("–");
    setEnabled(false);
}

const Route& TourTimes::ChosenOf(const routing::TourRoutes& routes) const
{
    if (m_choices[ToRoute]->isChecked())
        return routes.ToRouteResult;
    // The result refers into the given routes and must not outlive them.
    return m_choices[FromRoute]->isChecked() ? routes.FromRouteResult : routes.RouteResult;
}

} // namespace korvane
