/*
 * Assembles the settings page from tabs and loads what they show. The inputs for the settings
 * record are made by one shared SettingsBinder, which also stores each edit, so the page itself
 * has no save step. The lists of values and the list templates are panels that load themselves,
 * and the machine's own settings need no loading at all. Load runs on each navigation to the page;
 * until it has first succeeded, the tabs stay disabled.
 */
#include "features/settings/Settings.h"

#include "features/settings/ListOfValuesPanel.h"
#include "features/settings/MachineSettings.h"
#include "features/settings/MarkupSamples.h"
#include "features/settings/SettingsBinder.h"
#include "features/settings/TemplatesPanel.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/FormPanel.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

namespace korvane {
namespace {

using namespace ui;
using R = KorvaneSettings;

// Takes the first record by Id. An empty table gets a new record with its default values, inserted
// at once, so the caller always binds a record that is already stored.
Task<KorvaneSettingsPtr> FirstOrNewSettings()
{
    KorvaneSettingsPtr settings = co_await Table::SelectFirst<R>({}, "Id");
    if (!settings) {
        settings = std::make_shared<R>();
        co_await settings->Insert();
    }
    co_return settings;
}

} // namespace

Settings::Settings()
    : Page("Grundeinstellungen"),
      m_binder(new SettingsBinder(this)),
      m_values(new ListOfValuesPanel),
      m_templates(new TemplatesPanel)
{
    // The functions called here dereference m_binder, so it has to exist before the tabs are
    // built; the initializer list sees to that.
    m_tabs = Tabs("tabsSettings", {
                                      {"Allgemein", Scrolled(BaseSettings())},
                                      {"Planung", Scrolled(SpecialSettings())},
                                      {"Plantafel-Vorlagen", BoardMarkup()},
                                      {"Wertelisten", m_values},
                                      {"Listenvorlagen", m_templates},
                                      {"Dieser Arbeitsplatz", Scrolled(MachineSettings())},
                                  });
    // No record is bound yet, and the switches and sample buttons write to it without a check.
    // Enabling the tabs before Bind would let a click reach a null pointer.
    m_tabs->setEnabled(false);
    QWidget* card = Card(m_tabs, 0);
    m_state = new StateOverlay(card);
    SetContent(card);
}

// The last argument of Number is the upper bound; the lower one is 0. The binder is stricter about
// the row limit: a value under 50 is replaced with 1000 on saving.
QWidget* Settings::BaseSettings()
{
    SettingsBinder& bind = *m_binder;
    return Named("gridBaseSetting",
                 new FormPanel{
                     Section("Listen und Anmeldung"),
                     {"Höchstzahl der Zeilen in Listen", bind.Number(&R::MaxRecords, "numMaxRecords", 1'000'000)},
                     {"Mindestlänge der Kennwörter", bind.Number(&R::MinPasswordLength, "numMinPasswordLength", 128)},
                     Section("Verzeichnisse des Servers"),
                     {"Hauptverzeichnis", bind.Folder(&R::MainDirectory)},
                     {"Temporäre Dateien", bind.Folder(&R::TempDirectory)},
                     {"Empfang", bind.Folder(&R::ReceiveDirectory)},
                     {"Anlagen", bind.Folder(&R::AttachmentDirectory)},
                     {"Berichtsvorlagen", bind.Folder(&R::ReportTemplateDirectory)},
                     {"Begleitdokumente", bind.Folder(&R::AccompanyingDocumentsDirectory)},
                     {"Hilfe", bind.Folder(&R::HelpDirectory)},
                     Section("Dienste"),
                     {"Schlüssel des Kartendienstes", bind.Text(&R::BingGeoKey)},
                     {"API-Schlüssel", bind.Text(&R::apiKEY)},
                     {"E-Mail-Empfänger für erledigte Aufträge", bind.Text(&R::EmailTo4FinishedOrders)},
                     {"QTX-Adresse", bind.Text(&R::QTXAddress)},
                     {"QTX-Benutzer", bind.Text(&R::QTXUser)},
                     {"QTX-Kennwort", bind.Text(&R::QTXPwd)},
                 });
}

// A switch carries its own text, so unlike the inputs of the other form it is added without a
// caption. It saves on the click, not when it loses focus.
QWidget* Settings::SpecialSettings()
{
    SettingsBinder& bind = *m_binder;
    return Named("gridSpecialSetting",
                 new FormPanel{
                     Section("Berechnung"),
                     bind.Switch(&R::UseNewPlanning, "Neues Planungsverfahren verwenden"),
                     bind.Switch(&R::PlanningWithoutAutomatic, "Ohne Automatik planen"),
                     bind.Switch(&R::SupressDrivingTime, "Keine Fahrzeiten einplanen"),
                     bind.Switch(&R::RatingUseOnlyDistance, "Aufträge nur nach Entfernung bewerten"),
                     Section("Plantafel"),
                     bind.Switch(&R::DistributionDialog, "Beim Einplanen das Aufteilen anbieten"),
                     bind.Switch(&R::DontUseServiceRegionInBoard, "Serviceregionen nicht berücksichtigen"),
                     bind.Switch(&R::AllowNewOrdersInPlanningBoard, "Neue Aufträge auf der Plantafel erlauben"),
                     bind.Switch(&R::AllowNewOrderInPlanningMode, "Neue Aufträge im Planungsmodus erlauben"),
                     bind.Switch(&R::ChangeEmployeeCount, "Mitarbeiterzahl beim Einplanen ändern"),
                     bind.Switch(&R::AllowOrderEndModifying, "Ändern des Auftragsendes erlauben"),
                     Section("Freigabe"),
                     bind.Switch(&R::UseBatchClearance, "Aufträge gesammelt freigeben"),
                     bind.Switch(&R::SendSharedOrdersAsReadonly, "Geteilte Aufträge schreibgeschützt senden"),
                 });
}

// The braces fill MarkupInput by position: caption, name of the text area, name of the sample
// button, sample. All four are strings, so a swapped pair would still compile.
QWidget* Settings::BoardMarkup()
{
    return ui::Column{
        Grow(m_binder->MarkupText(&R::AdditionalOrderProperties,
                                  {"Zusätzliche Angaben in den Auftragsdetails", "textBoxAddProp", "btnSample",
                                   AdditionalPropertiesSample()})),
        Grow(m_binder->MarkupText(&R::OrderItemProperties, {"Inhalt der Auftragsbalken", "textBoxAddPropOrderItem",
                                                            "btnSample2", OrderItemSample()})),
    }
        .Margins(theme::Padding)
        .Spacing(theme::Padding)
        .ToWidget();
}

Handler Settings::Load()
{
    // Lives until the coroutine ends, by an exception too, so it spans all the awaits below.
    const BusyScope busy(m_state);
    co_await m_templates->Load();
    co_await m_values->Load();
    // Bind fills the inputs at once through RecordChanged, so they show the record before the next
    // line makes them usable. An exception further up skips both lines.
    m_binder->Bind(co_await FirstOrNewSettings());
    m_tabs->setEnabled(true);
}

} // namespace korvane
