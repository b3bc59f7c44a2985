/*
 * Shows the home dashboards as pages of a stack, one visible at a time, under a header that names
 * the visible one and steps through the rest. Navigating here runs Fill, which reads the
 * definitions for two tables, drops the old pages, then adds and builds the new dashboards one
 * after the other. Fill and Turn call ShowPosition after they change the stack, so title, counter
 * and arrows follow it.
 */
#include "features/dashboards/CompanyDashboard.h"

#include "features/dashboards/Dashboard.h"
#include "features/dashboards/DashboardHelper.h"
#include "store/Generell.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

#include <QStackedWidget>

namespace korvane {

namespace {

const QString Title = "Übersicht";

} // namespace

CompanyDashboard::CompanyDashboard()
    : Page(Title),
      m_flipView(new QStackedWidget),
      m_state(new StateOverlay(m_flipView)),
      m_position(ui::Hint()),
      m_previous(ui::IconButton("btnPreviousDashboard", "chevron_left", "Voriges Dashboard")),
      m_next(ui::IconButton("btnNextDashboard", "chevron_right", "Nächstes Dashboard"))
{
    m_flipView->setObjectName("flipView");
    m_state->SetEmptyText("dashboard", "Kein Dashboard zugewiesen",
                          "Ein Administrator kann Ihrer Rolle ein Dashboard für die Startseite zuweisen.");
    m_position->setObjectName("dashboardPosition");
    connect(m_previous, &QToolButton::clicked, this, [this] { Turn(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { Turn(1); });
    Header()->AddAction(m_position);
    Header()->AddAction(m_previous);
    Header()->AddAction(m_next);
    SetContent(m_flipView, 0);
    ShowPosition();
}

int CompanyDashboard::PageCount() const
{
    return m_flipView->count();
}

void CompanyDashboard::OnNavigatedTo(int)
{
    Fill();
}

Guarded<> CompanyDashboard::Fill()
{
    co_await m_load.Begin();
    Records<KorvaneDashboardMain> definitions;
    {
        // Only while the definitions are read: each dashboard shows its own loading.
        const BusyScope busy(m_state);
        // The company's definitions are read first and the employee's appended, which fixes the
        // order of the pages.
        definitions = co_await DashboardHelper::GetDashboards("KorvaneCompany", true);
        for (auto& definition : co_await DashboardHelper::GetDashboards("KorvaneEmployee", true))
            definitions.push_back(std::move(definition));
    }
    m_state->SetEmpty(definitions.empty());

    // Taking a page out of the stack does not delete it, hence deleteLater, which waits for the
    // event loop and so spares a page whose handler is still on the call stack.
    while (m_flipView->count() > 0) {
        QWidget* page = m_flipView->widget(0);
        m_flipView->removeWidget(page);
        page->deleteLater();
    }
    ShowPosition();
    for (const auto& definition : definitions) {
        auto* dashboard = new Dashboard(definition);
        m_flipView->addWidget(dashboard);
        // The first page added becomes the current one, so the header has to follow before the
        // reads below suspend.
        ShowPosition();
        TablePtr record;
        if (definition->DashboardTableName == "KorvaneCompany")
            record = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
        else
            record = co_await Table::Get<KorvaneEmployee>(Generell::EmployeeId);
        // A company or employee that is gone leaves the dashboard without a record, which it says.
        dashboard->SetDataObject(record->Id != 0 ? record : nullptr);
        // A dashboard that fails ends the filling: if the second of three fails, the stack holds
        // two pages.
        if (!co_await DashboardHelper::ShowDashboard(dashboard))
            co_return;
    }
}

void CompanyDashboard::Turn(int step)
{
    const int count = m_flipView->count();
    // An empty stack would divide by zero. Adding the count keeps a step back from going negative:
    // on the first of 3 pages, (0 - 1 + 3) % 3 gives 2, the last page.
    if (count > 0)
        m_flipView->setCurrentIndex((m_flipView->currentIndex() + step + count) % count);
    ShowPosition();
}

void CompanyDashboard::ShowPosition()
{
    const int count = m_flipView->count();
    m_position->setText(count > 1 ? QString("%1 von %2").arg(m_flipView->currentIndex() + 1).arg(count) : QString());
    m_previous->setVisible(count > 1);
    m_next->setVisible(count > 1);
    // An empty stack has no current widget, so the cast gives null and the page falls back to its
    // own title.
    const auto* dashboard = qobject_cast<Dashboard*>(m_flipView->currentWidget());
    Header()->SetTitle(dashboard ? dashboard->Definition()->DashboardName : Title);
}

} // namespace korvane
