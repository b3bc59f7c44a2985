/*
 * Lets the user settle the open questions of a fill: who works along and on which days, which of
 * the best-rated orders to take, or which order near a starting point comes next. The widgets plan
 * nothing themselves; they collect a choice and emit it as a signal. The team selection must be
 * initialized first, since its verdict rests on timelines that are built asynchronously. The
 * search for near orders keeps its state in one request, which is merged with the text boxes
 * before each search.
 */
#include "features/board/TeamPanels.h"

#include "core/Format.h"
#include "geo/Geocoder.h"
#include "planning/engine/Planning.h"
#include "planning/engine/TimeLine.h"
#include "planning/operations/board/RowFills.h"
#include "store/TimeParts.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Mouse.h"
#include "ui/PropertyFlyout.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane::board {

// A day missing from the map counts as not available, the same as a day with planned work.
bool EmployeesForMultiSelection::DayIsAvailable(LocalTime day) const
{
    const auto found = AvailableDates.find(day.Date());
    return found != AvailableDates.end() && found->second;
}

std::map<LocalTime, bool> AvailableDaysOf(const TimeLine& timeline)
{
    std::map<LocalTime, bool> days;
    for (const Quarter& quarter : timeline.quarters) {
        const LocalTime day = quarter.start.Date();
        // One taken quarter decides the day, wherever it stands. With the quarters free, taken,
        // free, the day is entered as true, set to false, and stays false because try_emplace
        // leaves an existing entry alone.
        if (quarter.OrderId != QuarterCode::Free)
            days[day] = false;
        else
            days.try_emplace(day, true);
    }
    return days;
}

// Starts from "available" and lets a single conflict revoke it. The leader is not part of the list
// that is counted, only the selected others are.
TeamVerdict CheckTeam(const EmployeesForMultiSelection& leader, const std::vector<EmployeesForMultiSelection>& others,
                      LocalTime begin, LocalTime end)
{
    std::vector<KorvaneEmployeePtr> team;
    for (const auto& other : others)
        if (other.IsSelected)
            team.push_back(other.employee);
    TeamVerdict verdict{.persons = planning::PersonCount(team)};
    // The end day is left out: from the 3rd to the 5th, the 3rd and 4th are checked. If both dates
    // are the same, no day is checked and the verdict stays available.
    for (LocalTime day = begin.Date(); day < end.Date(); day = day.AddDays(1)) {
        // Days on which the leader cannot work are no obstacle, so the others may be busy then.
        if (!leader.DayIsAvailable(day))
            continue;
        for (const auto& other : others)
            if (other.IsSelected && !other.DayIsAvailable(day))
                verdict.available = false;
    }
    return verdict;
}

MultiEmployeeSelection::MultiEmployeeSelection(KorvaneEmployeePtr leader, std::vector<KorvaneEmployeePtr> employees,
                                               LocalTime start, LocalTime end)
    : m_leader(std::move(leader)),
      m_employees(std::move(employees)),
      m_start(start.Date()),
      m_end(end),
      m_list(new ValueTable<EmployeesForMultiSelection>(
          "ListViewEmployees",
          {{.title = "Mitarbeiter",
            .text = [](const EmployeesForMultiSelection& e) { return e.employee->FullName(); },
            .checked = [](const EmployeesForMultiSelection& e) { return e.IsSelected; },
            .setChecked = [](EmployeesForMultiSelection& e, bool on) { e.IsSelected = on; }},
           {.title = "Begleitung",
            .text = [](const EmployeesForMultiSelection& e) { return e.employee->HasOneAttendant ? "ja" : ""; },
            .width = 90}})),
      m_begin(ui::DateEdit("DatePickerAvailBegin")),
      m_endPicker(ui::DateEdit("DatePickerAvailEnd")),
      m_verdict(ui::Label()),
      m_run(ui::PrimaryButton("ButtonRun", "Auftrag zuweisen", "group_add"))
{
    setObjectName("MultiEmployeeSelection");
    m_verdict->setObjectName("TextBlockAvailable");
    // Both pickers are confined to the period for which Initialize() builds timelines; for a day
    // outside it there would be no data to check.
    m_begin->SetRange(m_start.ToQDate(), m_end.ToQDate());
    m_endPicker->SetRange(m_start.ToQDate(), m_end.ToQDate());
    m_begin->SetDate(m_start.ToQDate());
    m_endPicker->SetDate(m_end.ToQDate());
    // The fallback dates are taken before the signals are connected, so the first wrong change
    // already has a valid date to return to.
    m_previousBegin = m_begin->Date();
    m_previousEnd = m_endPicker->Date();
    auto* leading = ui::Label(m_leader->FullName(), theme::StrongFont());
    leading->setObjectName("TextBlockLeadingEmployee");
    auto* form = new QFormLayout;
    form->addRow("Mit:", leading);
    form->addRow("Von:", m_begin);
    form->addRow("Bis:", m_endPicker);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_verdict);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_run);
    layout->addLayout(buttons);
    m_run->setEnabled(false);
    connect(m_list, &ValueTableBase::RowEdited, this, &MultiEmployeeSelection::Recalculate);
    // A change of the days is checked again at once, so that a busy range is never offered as free.
    // A begin after the end, or an end before the begin, takes its previous date back.
    const auto keepOrder = [this](DateInput* picker, QDate* previous) {
        if (m_begin->Date() > m_endPicker->Date()) {
            // Without the blocker, setting the date back would emit DateChanged and run this
            // function again from within itself. Example: with an end on the 12th, moving the
            // begin from the 10th to the 14th puts it back to the 10th.
            const QSignalBlocker quiet(picker);
            picker->SetDate(*previous);
        }
        *previous = picker->Date();
        Recalculate();
    };
    connect(m_begin, &DateInput::DateChanged, this, [this, keepOrder] { keepOrder(m_begin, &m_previousBegin); });
    connect(m_endPicker, &DateInput::DateChanged, this, [this, keepOrder] { keepOrder(m_endPicker, &m_previousEnd); });
    ui::OnCommand(m_run, this, &MultiEmployeeSelection::Run);
}

Handler MultiEmployeeSelection::Initialize()
{
    Planning planning;
    planning.employees = m_employees;
    // The leader needs a timeline even when missing from the list, because the leader's free days
    // decide which days CheckTeam looks at.
    if (std::ranges::none_of(m_employees, [&](const auto& e) { return e->Id == m_leader->Id; }))
        planning.employees.push_back(m_leader);
    co_await planning.CreateTimeLines(m_start, m_end);
    const auto daysOf = [&](int id) {
        for (const TimeLinePtr& timeline : planning.timeLines)
            if (timeline->employee && timeline->employee->Id == id)
                return AvailableDaysOf(*timeline);
        // An employee without a timeline gets an empty map and so is free on no day; selecting
        // that employee blocks each range in which the leader has a free day.
        return std::map<LocalTime, bool>();
    };
    std::vector<EmployeesForMultiSelection> rows;
    // The leader is left out of the rows, so nobody can select the leader as a companion.
    for (const KorvaneEmployeePtr& employee : m_employees)
        if (employee->Id != m_leader->Id)
            rows.push_back({employee, false, daysOf(employee->Id)});
    m_leading = {m_leader, false, daysOf(m_leader->Id)};
    m_list->SetRows(std::move(rows));
    // Set only after the leader's days and the rows are in place, as Recalculate() reads both.
    m_loaded = true;
    Recalculate();
}

void MultiEmployeeSelection::Recalculate()
{
    // Before loading, the leader has no days at all, so CheckTeam would skip each day and report
    // the range as available. The early return keeps the run button disabled until there is real
    // data.
    if (!m_loaded)
        return;
    const TeamVerdict verdict =
        CheckTeam(m_leading, m_list->Rows(), LocalTime(m_begin->Date()), LocalTime(m_endPicker->Date()));
    m_verdict->setText(verdict.available ? "Bereich ist verfügbar" : "Bereich ist nicht verfügbar");
    ui::SetTextColor(m_verdict, verdict.available ? theme::Success : theme::Danger);
    // This is also what enables the button again after Run() has disabled it, for instance when a
    // row or date is changed.
    m_run->setEnabled(verdict.available);
    m_run->setText(verdict.available ? QString("Auftrag zuweisen (%1)").arg(verdict.persons) : "Auftrag zuweisen");
}

void MultiEmployeeSelection::Run()
{
    // Disabled before the signal goes out, so that a second click does not start the same
    // distribution again.
    m_run->setEnabled(false);
    std::vector<KorvaneEmployeePtr> team;
    for (const auto& row : m_list->Rows())
        if (row.IsSelected)
            team.push_back(row.employee);
    // The list holds the companions only; a receiver has to add the leader itself.
    emit RunDistribution(LocalTime(m_begin->Date()), LocalTime(m_endPicker->Date()), team);
}

SelectBestOrder::SelectBestOrder(std::vector<KorvaneOrdersPtr> orders)
    : m_list(new ValueTable<KorvaneOrdersPtr>(
          "listview", {{"Auftrag", [](const KorvaneOrdersPtr& o) { return o->OrderNumber; }, 90},
                       {"Kunde", [](const KorvaneOrdersPtr& o) { return o->CustomerName; }},
                       {"Ort", [](const KorvaneOrdersPtr& o) { return o->CustomerCity; }, 110},
                       {"Dauer", [](const KorvaneOrdersPtr& o) { return HoursAndMinutes(o->TimeNeeded); }, 70}})),
      m_ok(ui::PrimaryButton("ButtonOK", "Einplanen und weiter", "playlist_add")),
      m_okEnd(ui::Button("ButtonOKEnd", "Einplanen und Ende", "done"))
{
    setObjectName("SelectBestOrder");
    m_list->SetRows(std::move(orders));
    // The predicate accepts any row, so the preselection prefers no particular order. It just
    // spares the user a click.
    if (!m_list->Rows().empty())
        m_list->Select([](const KorvaneOrdersPtr&) { return true; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okEnd);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { Pick(true); });
    connect(m_okEnd, &QPushButton::clicked, this, [this] { Pick(false); });
}

void SelectBestOrder::Pick(bool goOn)
{
    const auto current = m_list->Current();
    // With nothing selected the buttons stay usable, so the user can still pick a row and try
    // again.
    if (!current)
        return;
    // Both buttons go off together, because one choice must answer the question once, whichever
    // button gave it.
    m_ok->setEnabled(false);
    m_okEnd->setEnabled(false);
    emit OrderSelected(*current, goOn);
}

// Wraps the widget in a flyout and suspends until there is an answer. The signal of the list is
// turned into a Choice; closing the panel ends the wait with an empty optional.
Task<std::optional<SelectBestOrder::Choice>> SelectBestOrder::Choose(QWidget* host,
                                                                     std::vector<KorvaneOrdersPtr> orders)
{
    auto* list = new SelectBestOrder(std::move(orders));
    auto* panel = new PropertyFlyout(host, "Beste Aufträge");
    panel->SetContent(list);
    const LayerAnswer<Choice> chosen(panel);
    // The answer object is captured by value, so the connection does not depend on a local
    // variable of this coroutine.
    connect(list, &SelectBestOrder::OrderSelected, panel,
            [chosen](KorvaneOrdersPtr order, bool goOn) { chosen.Give(Choice{order, goOn}); });
    panel->ShowWindow();
    auto choice = co_await chosen.Result();
    co_return choice;
}

} // namespace korvane::board

namespace korvane::board {

SelectNearestOrder::SelectNearestOrder(NearestOrderRequest request, bool startFromHome)
    : m_request(std::move(request)),
      m_street(ui::LineEdit("TextBoxStreet", "Straße")),
      m_zip(ui::LineEdit("TextBoxZip", "PLZ")),
      m_city(ui::LineEdit("TextBoxCity", "Ort")),
      m_country(ui::LineEdit("TextBoxCountry", "Land")),
      m_lat(ui::Named("RunLat", ui::Label())),
      m_lng(ui::Named("RunLng", ui::Label())),
      m_search(ui::Button("ButtonSearch", "Suchen", "search")),
      m_list(new ValueTable<NearestOrder>(
          "listview", {{"Auftrag", [](const NearestOrder& o) { return o.OrderNumber; }, 70},
                       {"Kunde", [](const NearestOrder& o) { return o.CustomerName + " " + o.CustomerCity; }},
                       {"Dauer", [](const NearestOrder& o) { return o.DurationH(); }, 70},
                       {"km", [](const NearestOrder& o) { return o.DistanceKM(); }, 80, Qt::AlignRight}})),
      m_status(ui::Label()),
      m_startFromHome(ui::CheckBox("CheckStartFromHome", "Fahrt beginnt zu Hause")),
      m_supressHomeRide(ui::CheckBox("CheckSupressHomeRide", "Ohne Heimfahrt")),
      m_ok(ui::PrimaryButton("ButtonOK", "Einplanen und weiter", "playlist_add")),
      m_okEnd(ui::Button("ButtonOKEnd", "Einplanen und Ende", "done"))
{
    setObjectName("SelectNearestOrder");
    m_status->setObjectName("TextBlockSelectOrder");
    m_startFromHome->setChecked(startFromHome);
    m_supressHomeRide->setChecked(true);
    m_zip->setMaximumWidth(80);
    auto* place = new QHBoxLayout;
    place->addWidget(m_zip);
    place->addWidget(m_city, 1);
    auto* position = new QHBoxLayout;
    position->addWidget(m_lat);
    position->addWidget(ui::Label("/"));
    position->addWidget(m_lng);
    position->addStretch(1);
    position->addWidget(m_search);
    auto* form = new QFormLayout;
    form->addRow("Straße:", m_street);
    form->addRow("PLZ, Ort:", place);
    form->addRow("Land:", m_country);
    form->addRow("Position:", position);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_startFromHome);
    layout->addWidget(m_supressHomeRide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okEnd);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    // Nothing can be chosen until a search has brought rows; Search() enables the buttons.
    m_ok->setEnabled(false);
    m_okEnd->setEnabled(false);
    ShowAddress();
    // textEdited fires only for typing, not for setText. That matters: ShowAddress() fills these
    // boxes, and if that counted as an edit, AddressEdited() would wipe the coordinates just set.
    for (QLineEdit* box : {m_street, m_zip, m_city, m_country})
        connect(box, &QLineEdit::textEdited, this, &SelectNearestOrder::AddressEdited);
    connect(m_search, &QPushButton::clicked, this, &SelectNearestOrder::SearchFromAddress);
    connect(m_list, &ValueTableBase::CurrentChanged, this, [this] {
        if (m_list->Current())
            m_okEnd->setEnabled(true);
    });
    connect(m_ok, &QPushButton::clicked, this, [this] { Choose(true); });
    connect(m_okEnd, &QPushButton::clicked, this, [this] { Choose(false); });
}

// Starts from the stored request, so that coordinates, earliest date and the other settings
// survive, and replaces only the four address fields.
NearestOrderRequest SelectNearestOrder::Request() const
{
    NearestOrderRequest request = m_request;
    request.Street = m_street->text();
    request.Zip = m_zip->text();
    request.City = m_city->text();
    request.Country = m_country->text();
    return request;
}

void SelectNearestOrder::ShowAddress()
{
    m_street->setText(m_request.Street);
    m_zip->setText(m_request.Zip);
    m_city->setText(m_request.City);
    m_country->setText(m_request.Country);
    ShowPosition();
}

void SelectNearestOrder::ShowPosition()
{
    m_lat->setText(FormatNumber(m_request.Lat, 3));
    m_lng->setText(FormatNumber(m_request.Lng, 3));
    // A known position can be searched from again without an address; a typed address clears it.
    const bool address = !(m_street->text().trimmed().isEmpty() && m_zip->text().trimmed().isEmpty() &&
                           m_city->text().trimmed().isEmpty());
    // A country alone is not enough to search: with only "Deutschland" filled in and a position of
    // 0/0 the button stays off. Blanks do not count as an address.
    m_search->setEnabled(address || (m_request.Lat != 0 && m_request.Lng != 0));
}

void SelectNearestOrder::AddressEdited()
{
    // A typed address is looked up again before the next search.
    m_request = Request();
    // 0/0 stands for "position unknown" and makes SearchFromAddress() ask the geocoder. If the old
    // coordinates stayed, the search would run from the previous place under the new address.
    m_request.Lat = 0;
    m_request.Lng = 0;
    // The boxes keep what is being typed, and where.
    ShowPosition();
}

// Takes over the boxes, looks up the position only if it is unknown, and then searches. A position
// that is already known costs no lookup.
Handler SelectNearestOrder::SearchFromAddress()
{
    m_request = Request();
    if (m_request.Lat == 0 && m_request.Lng == 0) {
        // The wait cursor lasts only for this block; Search() sets its own.
        const WaitCursor waiting;
        const FoundPosition found =
            co_await Geocoder::GetPosition(m_request.Street, m_request.Zip, m_request.City, m_request.Country);
        if (found.IsFound()) {
            m_request.Lat = found.lat;
            m_request.Lng = found.lng;
            ShowAddress();
        }
    }
    // Without a starting point no search begins. Only the status text changes, and the rows of an
    // earlier search stay in the list.
    if (m_request.Lat == 0 || m_request.Lng == 0) {
        m_status->setText("Startpunkt konnte nicht identifiziert werden");
        co_return;
    }
    co_await Search();
}

// Moves the starting point to the customer of the planned order and the earliest date to its end.
// It does not search; the caller does that afterwards with Search().
void SelectNearestOrder::ContinueFrom(const KorvaneOrders& order, LocalTime end)
{
    m_request.Street = order.CustomerAddress1.isNull() ? "" : order.CustomerAddress1;
    m_request.Zip = order.CustomerZip.isNull() ? "" : order.CustomerZip;
    m_request.City = order.CustomerCity.isNull() ? "" : order.CustomerCity;
    m_request.Lat = order.CustomerLat;
    m_request.Lng = order.CustomerLng;
    m_request.Country = "Deutschland";
    m_request.EarliestDate = end;
    // The next ride starts at this customer. If the box stayed checked, Choose() would send 0/0
    // and the ride would begin at home.
    m_startFromHome->setChecked(false);
    // The boxes must be refreshed before the next search, because Search() reads them back through
    // Request() and would otherwise restore the old address.
    ShowAddress();
}

Handler SelectNearestOrder::Search()
{
    m_request = Request();
    // Old rows and buttons are cleared before the wait, so no order from the previous search can
    // be chosen while the new one is running.
    m_list->SetRows({});
    m_status->setText("Aufträge werden gesucht …");
    m_ok->setEnabled(false);
    m_okEnd->setEnabled(false);
    const WaitCursor waiting;
    std::vector<NearestOrder> rows = NearestOrder::ReadAll(co_await FileService::GetNearestOrders(m_request));
    if (m_request.GetShortestOrder)
        std::ranges::stable_sort(rows, std::greater<>(), &NearestOrder::TimeNeeded);
    // The text is chosen before the rows are moved into the list; afterwards the local vector can
    // no longer tell whether anything was found.
    m_status->setText(rows.empty() ? "kein passender Auftrag vorhanden" : "Bitte wählen Sie einen Auftrag aus");
    m_list->SetRows(std::move(rows));
    if (!m_list->Rows().empty()) {
        m_list->Select([](const NearestOrder&) { return true; });
        m_ok->setEnabled(true);
        m_okEnd->setEnabled(true);
    }
}

void SelectNearestOrder::Choose(bool goOn)
{
    const auto current = m_list->Current();
    if (!current)
        return;
    m_ok->setEnabled(false);
    m_okEnd->setEnabled(false);
    const bool home = m_startFromHome->isChecked();
    // Start time and position come from the request that was searched with. If the ride begins at
    // home, 0/0 replaces the position: a start at 52.5/13.4 is sent as it is, or as 0/0 with the
    // box checked.
    emit OrderSelected(current->OrderId, m_request.EarliestDate, home ? 0.0 : m_request.Lat, home ? 0.0 : m_request.Lng,
                       m_supressHomeRide->isChecked(), goOn);
}

} // namespace korvane::board
