// The board's map view, the reference position of the distance display, the day distribution, and the quarters of
// an automatic run.

#include "controls/editor/PropertyGrid.h"
#include "core/Format.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/routing/BoardMap.h"
#include "geo/Geocoder.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/BarLayout.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Mouse.h"
#include "ui/PropertyFlyout.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

namespace korvane::board {

namespace {

// One distributor shared by all boards. As a static inside the function it is created at first
// use, so it can be set before a board exists.
GantGrid::Distributor& Distribution()
{
    static GantGrid::Distributor distributor;
    return distributor;
}

QLineEdit* Field(const QString& name, const QString& placeholder, int width)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    field->setMinimumWidth(width);
    return field;
}

} // namespace

// Boards check for a distributor when SetLocalOrders runs, so it has to be set before that for
// their button to appear.
void GantGrid::SetDistributor(Distributor distributor)
{
    Distribution() = std::move(distributor);
}

void GantGrid::SetLocalOrders(std::function<std::vector<KorvaneOrdersPtr>()> orders)
{
    m_localOrders = std::move(orders);
    // The button needs both the host's orders and a distributor; an empty function counts as
    // missing.
    m_distribute->setVisible(m_localOrders && Distribution());
}

// Builds the stack of the board and the map page, together with the address fields for the
// reference position. It uses m_commands and the toggles, so the toolbar has to exist already.
QWidget* GantGrid::BuildMapPanel()
{
    m_map = new BoardMap;
    m_address = Field("txtAddress1", "Straße", 160);
    m_zipCity = Field("txtPlzOrt", "PLZ Ort", 140);
    m_country = Field("txtCountry", "Land", 90);
    m_lat = Field("txtLat", "Breite", 60);
    m_lng = Field("txtLng", "Länge", 60);
    for (QLineEdit* coordinate : {m_lat, m_lng}) {
        // The coordinates are results of CalculateCoordinates and cannot be typed in.
        coordinate->setReadOnly(true);
        coordinate->setMaximumWidth(80);
    }
    for (QLineEdit* field : {m_address, m_zipCity, m_country})
        connect(field, &QLineEdit::editingFinished, this, &GantGrid::CalculateCoordinates);
    auto* caption = ui::Caption("Bezugsort für Entfernungen");
    // Where the board is narrow, beside the chat for example, the fields go on in a second line.
    auto* reference = new QWidget;
    reference->setObjectName("referenceAddress");
    auto* fields = new BarLayout(reference);
    fields->setContentsMargins(theme::Padding, theme::Gap, theme::Padding, theme::Gap);
    fields->setSpacing(theme::Gap);
    fields->SetLineSpacing(theme::Gap);
    for (QWidget* field : std::initializer_list<QWidget*>{caption, m_address, m_zipCity, m_country, m_lat, m_lng})
        fields->AddLeading(field);
    auto* mapPage = ui::Column{reference, ui::Grow(m_map)}.Spacing(0).ToWidget();
    mapPage->setObjectName("mapGrid");

    m_pages = new QStackedWidget;
    // The order matters: ShowMap switches by index, 0 for the rows and 1 for the map.
    m_pages->addWidget(m_view);
    m_pages->addWidget(mapPage);
    connect(m_showMap, &QToolButton::toggled, this, &GantGrid::ShowMap);
    connect(m_nearest, &QToolButton::toggled, this, &GantGrid::SetDistanceMode);

    m_distribute = ui::IconButton("btnDistribute", "date_range",
                                  "Die Aufträge der Liste als Tagestouren auf die Mitarbeiter der Plantafel verteilen");
    // Stays hidden until SetLocalOrders finds that a distribution is possible.
    m_distribute->setVisible(false);
    ui::OnClick(m_distribute, this, &GantGrid::Distribute);
    m_commands->layout()->addWidget(m_distribute);
    return m_pages;
}

// Turning the mode on hides the buttons by their object names; turning it off only resets the
// flag.
void GantGrid::SetAutoPlannerMode(bool on)
{
    m_autoPlannerMode = on;
    if (!on)
        return;
    for (const char* name :
         {"send", "redo", "btnSearch", "toggleNight", "btnFindNearesOrder", "btnOldOrders", "workingweek"})
        if (auto* button = m_commandBar->findChild<QWidget*>(name))
            button->hide();
}

// The map receives the board's current employees and order infos each time it is opened.
void GantGrid::ShowMap(bool show)
{
    m_pages->setCurrentIndex(show ? 1 : 0);
    // The map needs the room of the lists; the host folds them while it is shown.
    emit HideListViews(show);
    if (show)
        m_map->Show(m_employees, OrderInfos());
}

void GantGrid::SetEmployeeLocation(int employeeId)
{
    m_map->SetEmployeeLocation(employeeId);
}

Handler GantGrid::SetOrderLocation(KorvaneOrdersPtr order)
{
    co_await m_map->SetOrderLocation(order);
}

// Turns the typed address into the reference position and recolours the bars. Starting a new
// lookup supersedes one that is still waiting, so a slow answer for an earlier address does not
// win.
Handler GantGrid::CalculateCoordinates()
{
    co_await m_geocoding.Begin();
    const QString address = m_address->text() + ", " + m_zipCity->text() + ", " + m_country->text();
    // A country alone is too vague for a reference: with street and town both blank the position
    // is cleared without asking the geocoder.
    if (m_address->text().trimmed().isEmpty() && m_zipCity->text().trimmed().isEmpty()) {
        m_reference = {};
    } else {
        const FoundPosition found = co_await Geocoder::GetPosition(address);
        m_reference = found;
    }
    if (!m_reference.IsSet()) {
        // An address that cannot be found clears the reference; the bars keep their colours until the toggle moves.
        m_lat->clear();
        m_lng->clear();
        co_return;
    }
    // The fields show a shortened form; distances are measured from the value kept in m_reference.
    m_lat->setText(FormatPattern(m_reference.lat, u"##.##"));
    m_lng->setText(FormatPattern(m_reference.lng, u"##.##"));
    SetDistanceMode();
}

// Empty unless the toggle is on and a position is known, so turning the toggle off is enough to
// end the distance display.
std::optional<Position> GantGrid::DistanceFrom() const
{
    if (m_nearest->isChecked() && m_reference.IsSet())
        return m_reference;
    return std::nullopt;
}

// Lays the board's current orders, customer and reference over a copy of the loaded sources, so a
// running load keeps the state it started with. m_sources must be set: CreateGrid loads it first,
// and ReloadRows and SetDistanceMode return without it.
BoardSources GantGrid::CurrentSources() const
{
    BoardSources sources = *m_sources;
    sources.planningOrders = m_planningOrders;
    sources.customer = m_customer;
    sources.distanceFrom = DistanceFrom();
    return sources;
}

// Works on the rows already shown and loads nothing. Before the first build there are no sources
// and nothing to colour; that build then takes the reference through CurrentSources.
void GantGrid::SetDistanceMode()
{
    if (!m_sources)
        return;
    const BoardSources sources = CurrentSources();
    for (RowData& row : m_view->Content().rows)
        ShowDistances(row, sources);
    m_view->repaintRows();
}

Handler GantGrid::Distribute()
{
    // A copy, so the function stays alive while its task is awaited, even if another distributor
    // is set meanwhile.
    const Distributor distributor = Distribution();
    if (!distributor || !m_localOrders || m_employees.empty())
        co_return;
    // The host's orders are fetched at this moment, so the distribution works on the list as it is
    // when the button is pressed.
    co_await distributor(m_employees, m_localOrders());
    // The distribution can change both the open orders and the plan, so the host's list and then
    // the board are built anew.
    emit RebuildLeftOrderList();
    co_await CreateGrid();
}

// Lists the quarters of the employee's timeline from an automatic run, one line each. Timelines
// without an employee are skipped, and without a match no panel opens.
void GantGrid::ShowPlanningEmployee(int employeeId)
{
    const auto timeLine = std::ranges::find_if(
        m_timeLines, [&](const TimeLinePtr& line) { return line->employee && line->employee->Id == employeeId; });
    if (timeLine == m_timeLines.end())
        return;
    auto* grid = new PropertyGrid;
    for (const Quarter& quarter : (*timeLine)->quarters)
        grid->AddContent("Quarter", quarter.ToString());
    auto* panel = new PropertyFlyout(this, (*timeLine)->employee->FullName());
    panel->SetContent(grid);
    panel->ShowWindow();
}

} // namespace korvane::board
