/*
 * Runs the address check over the chosen kind of record and shows its progress, its notices and
 * the doubtful addresses. CheckData does the work: it selects the records, has geocheck look at
 * them one after the other, and fills the table only when the last one is done. Stop merely clears
 * m_allowRun, which the loop reads before each record, and SetRunning keeps that flag and the
 * controls in step. Export writes whatever rows the table holds at that moment.
 */
#include "features/routing/CheckGeoLocation.h"

#include "core/CsvWriter.h"
#include "features/routing/Places.h"
#include "geo/Geocoder.h"
#include "geo/MapService.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"
#include "ui/PageHeader.h"
#include "ui/StateOverlay.h"

#include <QProgressBar>
#include <QRadioButton>

namespace korvane {

using geocheck::Kind;
using geocheck::Result;
using namespace std::chrono_literals;

CheckGeoLocation::CheckGeoLocation()
    : Page("Geo-Koordinaten"),
      m_employees(ui::Named("radioEmployee", new QRadioButton("Mitarbeiter"))),
      m_orders(ui::Named("radioOrders", new QRadioButton("Neue Aufträge"))),
      m_onlyMissing(ui::Named("radioMissingValues", new QRadioButton("Nur fehlende Koordinaten"))),
      m_save(ui::CheckBox("CheckBoxUpdateRow", "Änderungen speichern")),
      m_options(BuildOptions()),
      m_start(ui::OnClick(ui::PrimaryButton("btnStart", "Prüfung starten", "play_arrow"), this,
                          &CheckGeoLocation::CheckData)),
      m_stop(ui::OnClick(ui::Button("btnStop", "Anhalten", "stop"), this, &CheckGeoLocation::Stop)),
      m_export(
          ui::OnClick(ui::Button("ButtonExport", "Exportieren", "file_download"), this, &CheckGeoLocation::Export)),
      m_found(ui::Named("TextBlockRowFound", ui::Title())),
      m_processed(ui::Named("TextBlockRowProcessed", ui::Title())),
      m_failed(ui::Named("TextBlockRowFailed", ui::Title())),
      m_progress(new QProgressBar),
      m_notice(ui::Named("notice", new Notice)),
      m_list(new ValueTable<Result>("listview"))
{
    using namespace ui;
    using routing::Captioned;
    for (QWidget* action : {m_export, m_stop, m_start})
        Header()->AddAction(action);
    m_progress->setTextVisible(false);
    QWidget* options = Card(ui::Column{m_options, Stretch()});
    options->setFixedWidth(280);
    const auto counts = Row{Captioned("Gefunden", m_found), Captioned("Geprüft", m_processed),
                            Captioned("Auffällig", m_failed), Grow(m_progress)}
                            .Spacing(40);
    SetContent(Row{options, Grow(ui::Column{Card(counts), m_notice, Grow(Card(m_list, 0))}.Spacing(12))}.Spacing(12));

    m_list->SetEmptyText("travel_explore", "Noch keine Prüfung",
                         "Auffällige Adressen erscheinen nach der Prüfung hier.");
    m_export->setEnabled(false);
    // The titles depend on the chosen kind, so this needs the radio buttons that BuildOptions has
    // already set.
    ShowColumns();
    ShowCounts(0, 0, 0);
    SetRunning(false);
    // Starting a check clears the notice through SetRunning, so this warning stands until the
    // first run.
    if (!MapService::Geocoding.IsConfigured())
        m_notice->Show("Es ist kein Geodienst eingerichtet. Adressen werden nur bis zum Ort ihrer Postleitzahl "
                       "gefunden, und Positionen werden nur an deutschen Postleitzahlen geprüft.",
                       theme::Tone::Warning);
}

Task<> CheckGeoLocation::OnLeaving()
{
    // Leaving doesn't wait for a running check. The record in progress is finished, and the loop
    // ends before the next one.
    Stop();
    co_return;
}

QWidget* CheckGeoLocation::BuildOptions()
{
    using namespace ui;
    auto* customers = Named("radioCustomer", new QRadioButton("Kunden"));
    auto* all = Named("radioValidValues", new QRadioButton("Auch vorhandene prüfen"));
    // Each ToWidget gives its radio buttons a parent of their own, and Qt makes radio buttons
    // exclusive among siblings. With one parent for all five, choosing a scope would clear the
    // chosen kind.
    QWidget* options =
        ui::Column{
            ui::Column{Heading("Datensätze"), customers, m_employees, m_orders}.ToWidget(),
            ui::Column{Heading("Umfang"), m_onlyMissing, all}.ToWidget(),
            ui::Column{Heading("Ergebnis"), m_save,
                       Hint("Bestätigte Positionen werden gespeichert. Positionen in einem anderen Postleitzahlgebiet "
                            "werden gelöscht.")}}
            .Spacing(24)
            .ToWidget();
    customers->setChecked(true);
    m_onlyMissing->setChecked(true);
    return options;
}

Kind CheckGeoLocation::ChosenKind() const
{
    // The button for customers isn't kept as a member; customers are what remains when neither of
    // the other two is checked.
    return m_employees->isChecked() ? Kind::Employees : m_orders->isChecked() ? Kind::Orders : Kind::Customers;
}

Handler CheckGeoLocation::CheckData()
{
    // This has to come first: it sets m_allowRun, without which the loop would end at its first
    // record. It also locks the options, so the kind and the choice to save stay the same
    // throughout the run.
    SetRunning(true);
    // This covers the early co_return as well as the normal end, so the controls become usable
    // again either way.
    const OnExit idle(this, [this] { SetRunning(false); });
    const BusyScope busy(m_list->State(), "Adressen werden geprüft …");
    ShowCounts(0, 0, 0);
    ShowResults({});
    ShowColumns();
    // The text for an unfinished run is set in advance and replaced only after the loop. A run
    // that was stopped therefore ends with an empty table and this text, as results are handed
    // over only at the end.
    m_list->SetEmptyText("pause_circle_outline", "Die Prüfung wurde nicht beendet");

    const Records<Table> records = co_await geocheck::SelectRecords(ChosenKind(), m_onlyMissing->isChecked());
    ShowCounts(records.size(), 0, 0);
    std::vector<Result> results;
    for (size_t index = 0; index < records.size(); ++index) {
        // The flag is read between records, so a record already begun is completed, including its
        // saving.
        if (!m_allowRun)
            co_return;
        if (const auto result = co_await geocheck::CheckRecord(ChosenKind(), records[index], m_save->isChecked())) {
            results.push_back(*result);
            // CheckRecord appends NotSaved to any earlier reason, as in "Adresse nicht plausibel,
            // Position konnte nicht gespeichert werden", so only the end is compared. The milder
            // notice below appears only while no other is shown and can't replace this one.
            if (result->Reason.endsWith(geocheck::NotSaved))
                m_notice->Show("Der Server hat nicht alle Änderungen gespeichert.");
            else if (result->Reason == Geocoder::CouldNotAskReason() && m_notice->text().isEmpty())
                m_notice->Show(Geocoder::CouldNotAskMessage() + " Die betroffenen Positionen bleiben unverändert.",
                               theme::Tone::Warning);
        }
        // After the third of 200 records, with one of them doubtful, the counts read 200, 3 and 1.
        ShowCounts(records.size(), index + 1, results.size());
        // The pause lets the page handle clicks, such as the one on the stop button, and spaces
        // out the lookups. It sets a lower limit to the duration: 1000 records take at least 50
        // seconds.
        co_await Delay(50ms);
    }
    m_list->SetEmptyText("check_circle", "Keine auffälligen Adressen");
    ShowResults(std::move(results));
}

void CheckGeoLocation::Stop()
{
    m_allowRun = false;
    // The start button stays locked until CheckData has really ended, so two runs can't overlap.
    m_stop->setEnabled(false);
}

void CheckGeoLocation::SetRunning(bool running)
{
    m_allowRun = running;
    m_options->setEnabled(!running);
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
    // Only a start clears the notice; at the end it stays, so that the user can read what went
    // wrong.
    if (running)
        m_notice->Clear();
}

void CheckGeoLocation::ShowCounts(size_t found, size_t processed, size_t listed)
{
    m_found->setText(QString::number(found));
    m_processed->setText(QString::number(processed));
    m_failed->setText(QString::number(listed));
    // QProgressBar shows a range from 0 to 0 as a busy animation, so the upper end is at least 1
    // and an empty selection gives an empty bar.
    m_progress->setRange(0, std::max(1, int(found)));
    m_progress->setValue(int(processed));
}

void CheckGeoLocation::ShowColumns()
{
    const auto [first, second] = ChosenKind() == Kind::Employees ? std::pair<QString, QString>("Vorname", "Nachname")
                                 : ChosenKind() == Kind::Orders  ? std::pair<QString, QString>("Auftrag", "Kunde")
                                                                 : std::pair<QString, QString>("Name", "Name 2");
    m_list->SetColumns({{"Nr.", [](const Result& result) { return QString::number(result.Id); }, 64, Qt::AlignRight},
                        {first, &Result::Column1},
                        {second, &Result::Column2},
                        {"PLZ", &Result::Column3, 70},
                        {"Ort", &Result::Column4, 130},
                        {.title = "Grund", .text = &Result::Reason, .width = 230, .toolTip = &Result::Reason}});
}

void CheckGeoLocation::ShowResults(std::vector<Result> results)
{
    m_export->setEnabled(!results.empty());
    m_list->SetRows(std::move(results));
}

Handler CheckGeoLocation::Export()
{
    // The lines are collected before the file dialog is awaited, so the file holds the rows shown
    // at the click. An empty path means that no file was chosen, and nothing is written.
    CsvWriter csv;
    for (const Result& row : m_list->Rows())
        csv.AddLine({QString::number(row.Id), row.Column1, row.Column2, row.Column3, row.Column4, row.Reason});
    const QString path = co_await Desktop::Current().PickSaveFile("export.csv", "CSV (*.csv)");
    if (!path.isEmpty())
        csv.Save(path);
}

} // namespace korvane
