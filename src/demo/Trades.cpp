/*
 * Holds a fixed catalogue of trades and their typical jobs for the demo data. Four constant job
 * lists feed one table, and InfoOf hands out a row of it by trade number. The rows refer to the
 * lists through spans and to the texts through plain pointers, so nothing is copied, and the
 * references that callers get stay valid as long as the program runs.
 */
#include "demo/Trades.h"

#include <array>

namespace korvane::demo {

namespace {

// The four lists each hold at least one job of every JobKind. Here Maintenance and Fault occur
// twice, so a search by kind can match more than one job.
constexpr Job HeatingJobs[] = {
    {Maintenance, 90, "Jahreswartung Heizung",
     "Brenner und Wärmetauscher reinigen, Abgaswerte messen, Anlagendruck prüfen."},
    {Maintenance, 120, "Wartung Wärmepumpe",
     "Filter und Verdampfer reinigen, Heizkurve prüfen, Fehlerspeicher auslesen."},
    {Fault, 60, "Heizung ausgefallen",
     "Kessel geht nach dem Start auf Störung. Zündelektrode und Flammenüberwachung prüfen."},
    {Fault, 75, "Kein Warmwasser", "Der Speicher wird nicht geladen. Ladepumpe und Speicherfühler prüfen."},
    {Repair, 120, "Umwälzpumpe tauschen",
     "Pumpe läuft laut und undicht. Gegen Hocheffizienzpumpe tauschen, Anlage entlüften."},
    {Installation, 300, "Pufferspeicher einbauen",
     "Speicher mit 500 l aufstellen, anschließen und dämmen. Anlieferung erfolgt vorab."},
    {Inspection, 180, "Hydraulischer Abgleich", "Heizlast je Raum aufnehmen, Ventile einstellen, Nachweis ausfüllen."}};

// The longest duration of all lists is in this one, 360 minutes; the shortest, 45, is the plumbing
// inspection. All durations are multiples of 15.
constexpr Job CoolingJobs[] = {
    {Maintenance, 120, "Wartung Klimaanlage",
     "Innen- und Außengeräte reinigen, Filter wechseln, Kondensatablauf spülen."},
    {Maintenance, 150, "Wartung Lüftung", "Filter und Keilriemen wechseln, Volumenströme messen, Klappen prüfen."},
    {Fault, 90, "Kühlung zu warm", "Die Solltemperatur wird nicht erreicht. Kältemittelstand und Verflüssiger prüfen."},
    {Repair, 180, "Verdichter tauschen",
     "Kältemittel absaugen, Verdichter und Trockner tauschen, Anlage neu befüllen."},
    {Installation, 360, "Splitgerät montieren",
     "Innen- und Außengerät setzen, 8 m Leitung verlegen, in Betrieb nehmen."},
    {Inspection, 60, "Dichtheitsprüfung", "Wiederkehrende Prüfung des Kältekreises mit Eintrag ins Anlagenbuch."}};

constexpr Job ElectricalJobs[] = {
    {Maintenance, 90, "Wartung Notbeleuchtung", "Leuchten und Batterien prüfen, Ergebnis im Prüfbuch festhalten."},
    {Fault, 60, "FI-Schalter löst aus", "Löst mehrmals täglich aus. Isolationswiderstand je Stromkreis messen."},
    {Repair, 150, "Unterverteilung erneuern", "Schmelzsicherungen durch Automaten ersetzen, Stromkreise beschriften."},
    {Installation, 240, "Wallbox installieren",
     "Ladepunkt mit 11 kW montieren, Zuleitung verlegen, beim Netzbetreiber anmelden."},
    {Inspection, 180, "Prüfung Elektroanlage", "Wiederholungsprüfung der ortsfesten Anlage mit Messprotokoll."}};

constexpr Job PlumbingJobs[] = {
    {Maintenance, 60, "Wartung Enthärtung", "Harz und Salzvorrat prüfen, Wasserhärte messen, Rückspülfilter reinigen."},
    {Fault, 90, "Wasserschaden orten", "Feuchte Wand im Keller. Leck orten und Leitung vorläufig abdichten."},
    {Repair, 75, "Druckminderer tauschen",
     "Der Wasserdruck schwankt. Druckminderer tauschen und auf 4 bar einstellen."},
    {Installation, 270, "Hebeanlage einbauen", "Alte Anlage ausbauen, neue setzen, Druckleitung anpassen, Probelauf."},
    {Inspection, 45, "Trinkwasserprobe", "Proben an drei Zapfstellen nehmen und am selben Tag ins Labor bringen."}};

} // namespace

const TradeInfo& InfoOf(int trade)
{
    // The rows must follow the order of Trade, whose value is the index: Electrics is 2 and gives
    // the third row. TradeCount fixes the size, so a new trade without a row here would compile
    // and leave a last row of null texts and no jobs, while a row too many does not compile.
    static constexpr std::array<TradeInfo, TradeCount> trades{{
        {"Heizungstechnik", "Gas-Brennwertkessel und Wärmepumpen", "Heizungsanlage", "HZ", HeatingJobs},
        {"Kälte und Klima", "Mit Sachkundenachweis für Kältemittel", "Klimaanlage", "KL", CoolingJobs},
        {"Elektrotechnik", "Elektrofachkraft mit Prüfberechtigung", "Hauptverteilung", "EL", ElectricalJobs},
        {"Sanitärtechnik", "Trinkwasser und Entwässerung", "Trinkwasseranlage", "TW", PlumbingJobs},
    }};
    // at() checks the range: 4 throws std::out_of_range, and so does -1, which becomes a huge
    // unsigned index.
    return trades.at(trade);
}

} // namespace korvane::demo
