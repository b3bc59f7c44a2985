#pragma once

#include "core/Handler.h"
#include "ui/Page.h"

class QLabel;
class QStackedWidget;
class QToolButton;

namespace korvane {

class StateOverlay;

/// The home page of a role with a company home dashboard: the home dashboards of the signed-in company and then of
/// the signed-in employee, one to a page. Without any it says that none is assigned.
class CompanyDashboard : public Page
{
    Q_OBJECT

public:
    CompanyDashboard();

    void OnNavigatedTo(int recordId) override;
    int PageCount() const;

private:
    Guarded<> Fill();
    void Turn(int step);
    void ShowPosition();

    QStackedWidget* m_flipView;
    StateOverlay* m_state;
    QLabel* m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
    LatestLoad m_load;
};

} // namespace korvane
