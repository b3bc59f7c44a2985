/*
 * Builds the panel for the automatic planner's choices and turns the state of its controls into a
 * PlannerChoice, rating weights and a list of employees. Load selects the company, which fills the
 * sliders and the three tick lists; edits that affect the order filter then lead to SetOrderCount.
 * The controls themselves hold the state, so the getters read them afresh at each call. Ticking a
 * region also rewrites the ticks of the employee list. The start button emits SetAutoPlannerData
 * only once TakePeriod has accepted the dates.
 */
#include "features/planner/AutoPlannerFilter.h"

#include "ui/PeriodCheck.h"

#include "controls/inputs/SelectBox.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/ToggleSwitch.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

namespace korvane {
namespace {

using Pick = AutoPlannerFilter::Pick;

// Load puts the end this many months after the start, so 10 March gives 10 June.
constexpr int PlanningMonths = 3;
// The names, the titles below, FactorsOf, m_sliders and RatingFactors are joined by index alone. A
// factor that moves in one of them has to move in all, or a weight lands on the wrong slider.
const std::array<QString, 5> SliderNames{"sliderDriveTimeToHome", "sliderMinutesToFinishOfDay",
                                         "sliderOrderEndsInSameWeek", "sliderDrivingTime2TotalTime",
                                         "sliderLatestDate"};
const std::array<QString, 5> FactorTitles{"Fahrzeit nach Hause", "Minuten bis Feierabend", "Ende in derselben Woche",
                                          "Fahrzeit zur Gesamtzeit", "Spätester Termin"};

/// Ticks are counted across all lists, so that a later tick always has the higher number.
void Tick(Pick& pick, bool ticked)
{
    // Being static, the counter is also shared by all instances of the filter and never starts
    // over. Only the order of the numbers matters, not their size.
    static int ticks = 0;
    pick.ticked = ticked;
    pick.tickedAs = ticked ? ++ticks : 0;
}

// The tick column writes through Tick rather than setting `ticked` directly, so that a tick by the
// user gets its number too. Without that number Ticked could not put the rows in order.
ValueTable<Pick>* TickList(const QString& name, const QString& title, const QString& emptyText)
{
    auto* list = new ValueTable<Pick>(name);
    list->SetColumns({{.title = title,
                       .text = &Pick::name,
                       .checked = [](const Pick& pick) { return pick.ticked; },
                       .setChecked = &Tick}});
    list->SetEmptyText("filter_list_off", emptyText);
    list->setMinimumHeight(130);
    return list;
}

/// In the order in which they were ticked.
std::vector<Pick> Ticked(const ValueTable<Pick>& list)
{
    std::vector<Pick> ticked;
    std::ranges::copy_if(list.Rows(), std::back_inserter(ticked), &Pick::ticked);
    // Rows numbered 5, 2 and 9 come out as 2, 5, 9, wherever they stand in the list.
    std::ranges::stable_sort(ticked, {}, &Pick::tickedAs);
    return ticked;
}

std::vector<int> TickedIds(const ValueTable<Pick>& list)
{
    std::vector<int> ids;
    for (const Pick& pick : Ticked(list))
        ids.push_back(pick.id);
    return ids;
}

// The braces fill Pick by position: id, name, region 0, not ticked, record. A change to the order
// of Pick's fields has to be followed here. The region stays 0 until RefreshData sets it for
// employees.
template <class R, class Name>
std::vector<Pick> PicksOf(const Records<R>& records, Name name)
{
    std::vector<Pick> picks;
    for (const auto& record : records)
        picks.push_back({record->Id, name(*record), 0, false, record});
    return picks;
}

std::array<int, 5> FactorsOf(const KorvaneCompany& company)
{
    return {company.RatingFaktorDriveTimeToHome, company.RatingFaktorMinutesToFinishOfDay,
            company.RatingFaktorOrderEndsInSameWeek, company.RatingFaktorDrivingTime2TotalTime,
            company.RatingFaktorLatestDate};
}

// Title number i belongs to m_flags[i] and to the flag of the same index in PlannerChoice.
std::array<QString, 10> FlagTitlesOf(const KorvaneCompany& company)
{
    return {company.OrderProp1, company.OrderProp2, company.OrderProp3, company.OrderProp4, company.OrderProp5,
            company.OrderProp6, company.OrderProp7, company.OrderProp8, company.OrderProp9, company.OrderProp10};
}

} // namespace

AutoPlannerFilter::AutoPlannerFilter()
    : m_company(ui::Named("selectCompany", new SelectBox("KorvaneCompany"))),
      m_start(ui::DateEdit("datePickerPlanningStart")),
      m_end(ui::DateEdit("datePickerPlanningEnd")),
      m_regions(TickList("listBoxServiceArea", "Serviceregion", "Keine Serviceregionen")),
      m_orderTypes(TickList("listBoxOrderType", "Auftragsart", "Keine Auftragsarten")),
      m_employees(TickList("listBoxEmployee", "Mitarbeiter", "Keine aktiven Mitarbeiter")),
      m_dueDate(new ToggleSwitch("toggleDueDate", "Nur Aufträge mit festem Termin")),
      m_latest(new ToggleSwitch("toggleLatestAfterEndTimeLine", "Nur Aufträge, die bis zum Ende fällig sind")),
      m_zipArea(new ToggleSwitch("ToggleUseZipArea", "PLZ-Gebiete der Mitarbeiter beachten")),
      m_regionsWithoutEmployees(new ToggleSwitch("ToggleUseServiceRegionWithNoEmployeeAssignment",
                                                 "Auch Serviceregionen ohne zugeordnete Mitarbeiter")),
      m_person1(ui::Named("person1", new QRadioButton("1 Person"))),
      m_person2(ui::Named("person2", new QRadioButton("2 Personen"))),
      m_flagsHeading(ui::Named("TextBlockKennzeichen", ui::Heading("Kennzeichen"))),
      m_count(ui::Named("textblockOrderCount", ui::Title("0")))
{
    m_start->SetDate(LocalTime::Today().ToQDate());
    m_end->SetDate(LocalTime::Today().ToQDate());
    // The toggle sits in a row of its own, so that SetSupressDueDate and SetNewPlanningMode can
    // hide it together with its stretch. The row has to exist before BuildRules puts it into the
    // layout.
    m_dueDateRow = ui::Row{m_dueDate, ui::Stretch()}.ToWidget();
    for (size_t index = 0; index < m_sliders.size(); ++index)
        m_sliders[index] = ui::Slider(SliderNames[index], 0, 10);

    // Never a period other than the one shown, nor one that ends before it begins.
    auto* start = ui::PrimaryButton("btnStartPlanning", "Planung starten", "play_arrow");
    ui::OnCommand(start, this, [this, start] {
        if (TakePeriod(start))
            emit SetAutoPlannerData();
    });
    // BuildFactors places the sliders made above, while BuildFlags creates its check boxes itself;
    // both must have run before Load or Choice goes through them.
    auto* form = ui::Column{new FormPanel{{"Firma", m_company}, {"Von", m_start}, {"Bis", m_end}}, BuildLists(),
                            BuildRules(), BuildFactors(), BuildFlags()}
                     .Spacing(16)
                     .ToWidget();
    ui::Column{ui::Grow(ui::Scrolled(form, 0)), ui::Row{ui::Caption("Aufträge:"), m_count, ui::Stretch(), start}}
        .Spacing(12)
        .AttachTo(this);
    // BuildRules has connected the buttons by now, so this tick already starts a first count.
    m_person1->setChecked(true);

    // Another company brings its own weights and new lists. The new rows are unticked, so the
    // earlier selection is gone.
    connect(m_company, &SelectBox::IdChanged, this, [this] {
        SetSliders();
        RefreshData();
    });
    connect(m_regions, &ValueTableBase::RowEdited, this, [this] {
        PreselectEmployees();
        SetOrderCount();
    });
    // Both dates call EndPeriodRefusal, since a change to either can put a refused period right.
    for (DateInput* input : {m_start, m_end})
        connect(input, &DateInput::DateChanged, this, [this] {
            EndPeriodRefusal(m_end);
            SetOrderCount();
        });
    // The employee list, the zip area toggle and the toggle for regions without employees are not
    // connected: Choice does not read them, so they cannot change the count.
    connect(m_orderTypes, &ValueTableBase::RowEdited, this, [this] { SetOrderCount(); });
    for (ToggleSwitch* toggle : {m_dueDate, m_latest})
        connect(toggle, &ToggleSwitch::toggled, this, [this] { SetOrderCount(); });
}

QWidget* AutoPlannerFilter::BuildLists()
{
    return ui::Column{ui::Heading("Auswahl"), m_regions, m_orderTypes, m_employees,
                      ui::Hint("Eine Serviceregion wählt ihre Mitarbeiter mit aus.")}
        .ToWidget();
}

QWidget* AutoPlannerFilter::BuildRules()
{
    // This button needs no member, because Choice takes "neither of the other two" as its meaning
    // and passes on 0 persons.
    auto* either = ui::Named("person12", new QRadioButton("beides"));
    for (QRadioButton* button : {m_person1, m_person2, either})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // A switch between two buttons emits `toggled` twice, once for the button left and
            // once for the one chosen. Only the second is counted.
            if (checked)
                SetOrderCount();
        });
    return ui::Column{ui::Heading("Regeln"),
                      ui::Row{m_person1, m_person2, either, ui::Stretch()},
                      m_dueDateRow,
                      ui::Row{m_latest, ui::Stretch()},
                      ui::Row{m_zipArea, ui::Stretch()},
                      ui::Row{m_regionsWithoutEmployees, ui::Stretch()}}
        .ToWidget();
}

QWidget* AutoPlannerFilter::BuildFactors()
{
    auto* form = new FormPanel;
    form->SetMaximumColumns(1);
    for (size_t index = 0; index < m_sliders.size(); ++index)
        form->Add({FactorTitles[index], m_sliders[index]});
    // The reset goes through SetSliders, so it brings back the weights stored with the company
    // selected at that moment.
    auto* reset = ui::OnClick(ui::QuietButton("btnFactorDefault", "Werte der Firma", "restart_alt"), this,
                              &AutoPlannerFilter::SetSliders);
    return ui::Column{ui::Row{ui::Heading("Gewichtung"), ui::Stretch(), reset}, form}.ToWidget();
}

QWidget* AutoPlannerFilter::BuildFlags()
{
    auto* flags = new QWidget;
    auto* column = ui::Column{}.AttachTo(flags);
    for (size_t index = 0; index < m_flags.size(); ++index) {
        // The middle state asks for nothing.
        m_flags[index] = ui::CheckBox(QString("CheckBoxProp%1").arg(index + 1));
        m_flags[index]->setTristate(true);
        m_flags[index]->setCheckState(Qt::PartiallyChecked);
        m_flags[index]->setToolTip("Angehakt: nur mit, leer: nur ohne, halb: egal");
        // Hidden until Load finds a title for it; Choice leaves hidden flags out.
        m_flags[index]->hide();
        // Qt treats the half state as checked, so `toggled` would stay silent between half and
        // full. `clicked` comes with every click and is not set off by setCheckState.
        connect(m_flags[index], &QCheckBox::clicked, this, [this] { SetOrderCount(); });
        column->addWidget(m_flags[index]);
    }
    m_flagsHeading->hide();
    return ui::Column{m_flagsHeading, flags}.ToWidget();
}

Handler AutoPlannerFilter::Load()
{
    // Id 0 means that no company has been chosen yet. Later calls skip this block and so keep the
    // dates, the ticks and any company the user has picked.
    if (m_company->Id() == 0) {
        m_company->SetId(Generell::CompanyId);
        m_end->SetDate(LocalTime(m_start->Date()).AddMonths(PlanningMonths).ToQDate());
        co_await SetSliders();
        co_await RefreshData();
    }
    // The flag titles come from the signed-in company, even when another one is selected in the
    // box.
    const auto company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    // A record with Id 0 stands for a company that was not found; the flags then stay as they are.
    if (company->Id == 0)
        co_return;
    const auto titles = FlagTitlesOf(*company);
    bool anyFlag = false;
    for (size_t index = 0; index < m_flags.size(); ++index) {
        m_flags[index]->setText(titles[index].isEmpty() ? QString("-") : titles[index]);
        m_flags[index]->setVisible(!titles[index].isEmpty());
        anyFlag = anyFlag || !titles[index].isEmpty();
    }
    m_flagsHeading->setVisible(anyFlag);
}

int AutoPlannerFilter::CompanyId() const
{
    return m_company->Id();
}

LocalTime AutoPlannerFilter::PlanningStart() const
{
    return LocalTime(m_start->Date());
}

LocalTime AutoPlannerFilter::PlanningEnd() const
{
    return LocalTime(m_end->Date());
}

bool AutoPlannerFilter::TakePeriod(QAbstractButton* command)
{
    // The qualified name is needed, because the member function hides the free function of the
    // same name.
    return korvane::TakePeriod(m_start->Date(), m_end, "dem Beginn", command);
}

bool AutoPlannerFilter::UseZipArea() const
{
    return m_zipArea->isChecked();
}

bool AutoPlannerFilter::UseServiceRegionWithNoEmployeeAssignment() const
{
    return m_regionsWithoutEmployees->isChecked();
}

void AutoPlannerFilter::SetSupressDueDate(bool supress)
{
    m_supressDueDate = supress;
    if (supress)
        m_dueDateRow->hide();
}

// Either this mode or SetSupressDueDate is enough to keep the due date out of Choice, whatever the
// hidden toggle says.
void AutoPlannerFilter::SetNewPlanningMode(bool newMode)
{
    m_newPlanningMode = newMode;
    if (newMode)
        m_dueDateRow->hide();
}

AutoPlannerFilter::Factors AutoPlannerFilter::RatingFactors() const
{
    return {double(m_sliders[0]->value()), double(m_sliders[1]->value()), double(m_sliders[2]->value()),
            double(m_sliders[3]->value()), double(m_sliders[4]->value())};
}

PlannerChoice AutoPlannerFilter::Choice() const
{
    PlannerChoice choice;
    choice.companyId = m_company->Id();
    choice.regionIds = TickedIds(*m_regions);
    choice.orderTypeIds = TickedIds(*m_orderTypes);
    for (size_t index = 0; index < m_flags.size(); ++index) {
        // `isHidden` looks at the check box's own setting. `isVisible` would also be false while
        // the panel around it is not shown, and the flags would drop out of the filter.
        if (!m_flags[index]->isHidden()) {
            // A full tick stores true and an empty box false; the half state leaves the entry
            // unset, so the flag is no condition.
            if (m_flags[index]->checkState() != Qt::PartiallyChecked)
                choice.flags[index] = m_flags[index]->checkState() == Qt::Checked;
        }
    }
    choice.persons = m_person1->isChecked() ? 1 : m_person2->isChecked() ? 2 : 0;
    if (!m_supressDueDate && !m_newPlanningMode)
        choice.withDueDate = m_dueDate->isChecked();
    if (m_latest->isChecked())
        choice.latestBy = PlanningEnd();
    return choice;
}

// Employees come in the order of their ticks. The cast relies on RefreshData filling this list
// from KorvaneEmployee records alone.
std::vector<KorvaneEmployeePtr> AutoPlannerFilter::GetEmployees() const
{
    std::vector<KorvaneEmployeePtr> employees;
    for (const Pick& pick : Ticked(*m_employees))
        employees.push_back(std::static_pointer_cast<KorvaneEmployee>(pick.record));
    return employees;
}

Handler AutoPlannerFilter::SetSliders()
{
    // The weights are read from the record again and overwrite what the user has set by hand. If
    // the company is not found, the sliders keep their values.
    const auto company = co_await Table::Get<KorvaneCompany>(m_company->Id());
    if (company->Id == 0)
        co_return;
    const auto factors = FactorsOf(*company);
    for (size_t index = 0; index < m_sliders.size(); ++index)
        m_sliders[index]->setValue(factors[index]);
}

Handler AutoPlannerFilter::RefreshData()
{
    // Read once, so that all three lists belong to the same company even if the box changes while
    // the queries are awaited.
    const int companyId = m_company->Id();
    auto regions = Table::Select<KorvaneServiceRegion>(Where(&KorvaneServiceRegion::CompanyId, companyId));
    auto orderTypes = Table::Select<KorvaneOrderType>(Where(&KorvaneOrderType::CompanyId, companyId));
    auto employees = Table::Select<KorvaneEmployee>(
        Where(&KorvaneEmployee::CompanyId, companyId).And(&KorvaneEmployee::StateName, "ACTIV"));
    std::vector<Pick> areas = PicksOf(co_await regions, [](const auto& region) { return region.Name; });
    std::vector<Pick> types = PicksOf(co_await orderTypes, [](const auto& type) { return type.Name; });
    std::vector<Pick> people = PicksOf(co_await employees, [](const auto& employee) { return employee.FullName(); });
    // PreselectEmployees matches employees to ticked regions by this id; without it no region
    // would find any.
    for (Pick& pick : people)
        pick.regionId = std::static_pointer_cast<KorvaneEmployee>(pick.record)->ServiceRegionId;
    // All at once, so that a region ticked at once finds its employees.
    m_regions->SetRows(std::move(areas));
    m_orderTypes->SetRows(std::move(types));
    m_employees->SetRows(std::move(people));
    co_await SetOrderCount();
}

Handler AutoPlannerFilter::SetOrderCount()
{
    co_await m_countLoad.Begin();
    // A period that ends before it begins is refused when planning starts; a count would pass it off as one.
    if (m_end->Date() < m_start->Date()) {
        m_count->setText("–");
        m_count->setToolTip("Kein Zeitraum: das Ende liegt vor dem Beginn.");
        co_return;
    }
    m_count->setToolTip({});
    // The filter is built after the wait above, so it takes the controls as they are now and not
    // as they were when the count was asked for.
    const int count = co_await Table::Count<KorvaneOrders>(GetFilter());
    m_count->setText(QString::number(count));
}

void AutoPlannerFilter::PreselectEmployees()
{
    // Region by region, in the order in which the regions were ticked.
    std::vector<Pick> people = m_employees->Rows();
    // Ticks that were set by hand are dropped as well: after an edit of the regions, exactly the
    // employees of the ticked regions are selected.
    for (Pick& pick : people)
        Tick(pick, false);
    // With region 4 ticked before region 2, the employees of 4 get the lower numbers and
    // GetEmployees lists them first. Within one region the order of the list decides.
    for (const int region : TickedIds(*m_regions)) {
        for (Pick& pick : people) {
            if (pick.regionId == region)
                Tick(pick, true);
        }
    }
    m_employees->SetRows(std::move(people));
}

} // namespace korvane
