/*
 * Lays the ground for the other demo records: the company, its holidays, regions, postcode ranges,
 * qualifications, time types and value lists. The helpers put new records into a shared batch, and
 * most also keep them in the demo data for later use. AddCompany decides when the batch is
 * inserted, and it does so in stages, because the company and holidays copy the calendar's id and
 * the postcode ranges copy the ids of their areas. The settings come last and are saved on their
 * own, outside the batch.
 */
#include "demo/Batch.h"
#include "demo/Places.h"
#include "demo/Subjects.h"
#include "demo/Trades.h"
#include "planning/calendar/HolidayDays.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane::demo {

namespace {

// Reads the calendar's id, so the calendar has to be inserted before this runs.
void NewCompany(DemoData& data, Batch& batch)
{
    const auto company = batch.New<KorvaneCompany>();
    company->Name = "Wattkamp Gebäudetechnik GmbH";
    company->ShortName = "WGT";
    company->Address1 = "Gewerbering 12";
    company->Zip = "26135";
    company->City = "Oldenburg";
    company->Country = "Deutschland";
    company->Lat = 53.1262;
    company->Lng = 8.2441;
    company->LegalHolidayCalendarId = data.calendar->Id;
    company->BaseDirectory = "Wattkamp";
    company->PdfDirectory = "Wattkamp\\PDF";
    company->EmailIntern = MailAddress("disposition", "wattkamp");
    company->UseSmtpMail = true;
    company->SmtpServer = "mail.wattkamp.example";
    company->SmtpPort = 587;
    company->SmtpSslEnabled = true;
    company->SmtpSender = MailAddress("service", "wattkamp");
    company->FinalOrderSubject = "Ihr Auftrag ist erledigt";
    // The office hears of each finished order, to write its invoice.
    company->EmailTo4FinishedOrders = MailAddress("buchhaltung", "wattkamp");
    // The names in double braces are stored as they stand; nothing is filled in here.
    company->FinalOrderText = "Hallo,\n\nder Auftrag {{OrderNumber}} ({{ShortDescription}}) für {{CustomerName}}, "
                              "{{CustomerCity}}, ist abgeschlossen und kann berechnet werden.\n\nDisposition";

    company->AirSpeed = 50;
    company->NearDistance = 15'000;
    company->ShortDistance = 15;
    company->MiddleDistance = 40;
    company->LongDistance = 80;
    company->RatingFaktorDriveTimeToHome = 1;
    company->RatingFaktorMinutesToFinishOfDay = 1;
    company->RatingFaktorOrderEndsInSameWeek = 5;
    company->RatingFaktorDrivingTime2TotalTime = 5;
    company->RatingFaktorLatestDate = 2;

    company->OrderProp1 = "Material vorhanden";
    company->OrderProp2 = "Termin bestätigt";
    company->OrderProp3 = "Gewährleistung";
    company->PropertyToChat = true;
    company->CategoryToChat = true;
    data.company = company;
}

// Covers three whole calendar years around today. For a today in 2025, the days run from 1 January
// 2024 to 31 December 2026, as the end itself is excluded. Beyond that span DemoData knows no
// holidays and skips weekends alone.
void NewHolidays(DemoData& data, Batch& batch)
{
    const LocalTime end(data.today.Year() + 2, 1, 1);
    for (LocalTime day(data.today.Year() - 1, 1, 1); day < end; day = day.AddDays(1)) {
        const QString name = HolidayDays::GetHoliday("Niedersachsen", day);
        // An empty name means that the day is no holiday in this federal state.
        if (name.isEmpty())
            continue;
        const auto entry = batch.New<KorvaneCalendarEntry>();
        entry->CalendarId = data.calendar->Id;
        entry->CalendarDate = day;
        // Stores the Christmas days with the spelling "Weihnacht"; names without the searched text
        // stay as they are. The copy is needed because replace changes the string in place and the
        // name is const.
        entry->Name = QString(name).replace("Weinacht", "Weihnacht");
        // The same days go into the list that IsWorkingDay searches, so the stored calendar and
        // the planned dates agree.
        data.holidays.push_back(day);
    }
}

// The order of the rows is the order of the Region constants, with which NewZipRanges picks an
// area. A region and its postcode area are added in the same step, so both lists keep the same
// index.
void NewRegions(DemoData& data, Batch& batch)
{
    for (const auto& [name, description] : {std::pair{"Oldenburg", "Stadt, Ammerland und Oldenburger Münsterland"},
                                            {"Bremen", "Stadt und Umland bis Wildeshausen"},
                                            {"Ostfriesland", "Von Papenburg bis zur Küste"}}) {
        const auto& region = data.regions.emplace_back(batch.New<KorvaneServiceRegion>());
        region->Name = name;
        region->Description = description;
        data.zipAreas.emplace_back(batch.New<KorvaneZipMain>())->Name = QString("Gebiet ") + name;
    }
}

// Needs the areas to have their ids, which is why it has an insert of its own after NewRegions. An
// area may have several ranges. The range from 26655 to 26655 stands for a single postcode, which
// goes to Oldenburg although it lies between the two ranges of East Frisia.
void NewZipRanges(const DemoData& data, Batch& batch)
{
    for (const auto& [region, first, last] : {std::tuple{Oldenburg, "26121", "26349"},
                                              {Oldenburg, "26655", "26655"},
                                              {Oldenburg, "49661", "49699"},
                                              {Bremen, "27711", "27809"},
                                              {Bremen, "28195", "28879"},
                                              {EastFrisia, "26409", "26639"},
                                              {EastFrisia, "26721", "26909"}}) {
        const auto range = batch.New<KorvaneZipDetail>();
        range->ZipMainId = data.zipAreas[region]->Id;
        range->RangeStart = first;
        range->RangeEnd = last;
    }
}

// Adds the qualifications in the order of the trade numbers, so that a trade number is also the
// index into the list.
void NewQualifications(DemoData& data, Batch& batch)
{
    for (int trade = 0; trade < TradeCount; ++trade) {
        const auto& qualification = data.qualifications.emplace_back(batch.New<KorvaneQualification>());
        qualification->Name = InfoOf(trade).name;
        qualification->Description = InfoOf(trade).description;
    }
}

void NewTimeTypes(DemoData& data, Batch& batch)
{
    for (const auto& [name, description] : {std::pair{"Arbeitszeit", "Arbeit beim Kunden"},
                                            {"Fahrzeit", "An- und Abfahrt"},
                                            {"Rüstzeit", "Lager, Fahrzeug und Werkzeug"},
                                            {"Pause", "Unbezahlte Pause"}}) {
        const auto& type = data.timeTypes.emplace_back(batch.New<KorvaneTimeType>());
        type->Name = name;
        type->Description = description;
        type->Active = true;
        // Both flags are worked out from the name just set, so a changed name in the list above
        // must be changed here as well. Fahrzeit requires a distance, Rüstzeit and Pause are
        // unproductive, and Arbeitszeit is neither.
        type->RequiresDrivingDistance = type->Name == u"Fahrzeit";
        type->IsUnproductive = type->Name == u"Rüstzeit" || type->Name == u"Pause";
    }
}

void NewValueList(Batch& batch, const char* area, std::initializer_list<std::pair<const char*, const char*>> values)
{
    // The sequence follows the order of the list and starts at 1: CALL gets 1 and TASK, the fifth
    // activity type, gets 5. It starts afresh with each call, so each area has its own numbering.
    for (int sequence = 0; const auto& [code, value] : values) {
        const auto entry = batch.New<KorvaneListOfValues>();
        entry->Area = area;
        entry->LanguageCode = "de";
        entry->Code = code;
        entry->Value = value;
        entry->Sequence = ++sequence;
    }
}

// Loads the settings record with id 1 and changes five switches; the other fields keep their
// loaded values.
Task<> ChooseSettings()
{
    const auto settings = co_await Table::Get<KorvaneSettings>(1);
    settings->UseNewPlanning = true;
    settings->AllowNewOrdersInPlanningBoard = true;
    settings->AllowNewOrderInPlanningMode = true;
    settings->AllowOrderEndModifying = true;
    settings->ChangeEmployeeCount = true;
    co_await settings->Save();
}

} // namespace

Task<> AddCompany(DemoData* data)
{
    // The calendar goes in alone, because the company and the holiday entries need its id next.
    Batch batch(*data);
    data->calendar = batch.New<KorvaneCalendar>();
    data->calendar->Name = "Niedersachsen";
    data->calendar->Description = "Gesetzliche Feiertage";
    co_await batch.Insert();

    NewCompany(*data, batch);
    NewHolidays(*data, batch);
    co_await batch.Insert();

    NewRegions(*data, batch);
    NewQualifications(*data, batch);
    NewTimeTypes(*data, batch);
    NewValueList(
        batch, "ACTIVITY.TYPENAME",
        {{"CALL", "Telefonat"}, {"VISIT", "Besuch"}, {"MAIL", "E-Mail"}, {"OFFER", "Angebot"}, {"TASK", "Aufgabe"}});
    NewValueList(
        batch, "ACTIVITY.STATENAME",
        {{"NEW", "Offen"}, {"PROCESSING", "In Arbeit"}, {"WAITING", "Wartet auf Kunden"}, {"CLOSED", "Erledigt"}});
    co_await batch.Insert();

    NewZipRanges(*data, batch);
    co_await batch.Insert();
    co_await ChooseSettings();
}

} // namespace korvane::demo
