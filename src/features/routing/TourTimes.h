#pragma once

#include "features/routing/RouteSearch.h"

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace korvane {

/// The times of a tour's three drives and their sum, with a choice of the drive to show on the map.
class TourTimes : public QWidget
{
    Q_OBJECT

public:
    TourTimes();

    /// Also chooses the drive through the stops.
    void Show(const routing::TourRoutes& routes);
    void Clear();
    const Route& ChosenOf(const routing::TourRoutes& routes) const;

signals:
    void ChoiceChanged();

private:
    enum Drive { ToRoute, ThroughStops, FromRoute, DriveCount };

    std::array<QRadioButton*, DriveCount> m_choices;
    std::array<QLabel*, DriveCount> m_times;
    QLabel* m_total;
};

} // namespace korvane
