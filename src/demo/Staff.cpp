/*
 * Creates the demo company's staff: working time models, groups, technicians, two office workers,
 * and the technicians' qualifications and absences. AddStaff works in three stages with an insert
 * after each, because the records of one stage hold the ids of the stage before. Technicians are
 * spread over regions, towns, trades and shifts by arithmetic on their index, and the Dice adds
 * only the details. Calendar, regions, zip areas and qualifications must already be in DemoData.
 */
#include "demo/Batch.h"
#include "demo/Places.h"
#include "demo/Subjects.h"
#include "demo/Trades.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendar.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneWorkingTime.h"

namespace korvane::demo {

namespace {

// The numeric value is stored as ReasonId, so the order must not change.
enum AbsenceReason { Holiday, Sick, BusinessTrip, Reserved };

// Times of day as text; the frame is the wider span around the working hours, and Friday has its
// own end.
struct Hours
{
    const char* name;
    const char* begin;
    const char* end;
    const char* fridayEnd;
    const char* frameBegin;
    const char* frameEnd;
};

KorvaneWorkingTimePtr NewWorkingTime(Batch& batch, const Hours& hours)
{
    const auto model = batch.New<KorvaneWorkingTime>();
    model->Name = hours.name;
    // Qt counts Monday as 1 and Sunday as 7, which gives columns from Begin01 to End07. In the
    // full-time model End05 is "14:00", while Begin06 and End06 are "00:00" because the weekend is
    // free.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto set = [&](const char* column, const char* time) {
            model->SetField(QString::asprintf("%s%02d", column, day), day <= Qt::Friday ? time : "00:00");
        };
        set("Begin", hours.begin);
        set("End", day == Qt::Friday ? hours.fridayEnd : hours.end);
        set("FrameBegin", hours.frameBegin);
        set("FrameEnd", hours.frameEnd);
    }
    return model;
}

KorvaneGroupPtr NewGroup(Batch& batch, const QString& name, const QString& shortName, const QString& description)
{
    const auto group = batch.New<KorvaneGroup>();
    group->GroupName = name;
    group->ShortGroupName = shortName;
    group->Description = description;
    // Built from the short name, so two groups with the same short name would share a directory.
    group->BaseDirectory = "Gruppen/" + shortName;
    return group;
}

// The first twelve technicians have fixed names and use no draw; from index 12 on, names are drawn
// and may repeat.
PersonName TechnicianName(int index, Dice& dice)
{
    static const PersonName regulars[] = {
        {"Herr", "Jan", "Albers"},      {"Herr", "Mehmet", "Aydin"},  {"Herr", "Fokko", "Boomgaarden"},
        {"Frau", "Svenja", "Claußen"},  {"Herr", "Tobias", "Dreyer"}, {"Herr", "Heiko", "Freese"},
        {"Herr", "Marek", "Jankowski"}, {"Frau", "Nele", "Köster"},   {"Herr", "Timo", "Lübbers"},
        {"Herr", "Arne", "Rüdebusch"},  {"Herr", "Kai", "Segelken"},  {"Frau", "Insa", "Tjaden"}};
    return index < std::ssize(regulars) ? regulars[index] : AnyName(dice);
}

// Fills what technicians and office workers have in common; state, group and the rest are up to
// the caller. The number must be unique across both, since OriginId is derived from it.
KorvaneEmployeePtr NewEmployee(const DemoData& data, Batch& batch, Dice& dice, int number, const PersonName& name,
                               const Town& home)
{
    const Address address = AddressIn(home, dice);
    const auto employee = batch.New<KorvaneEmployee>();
    employee->OriginId = QString::number(1001 + number);
    employee->Salutation = name.salutation;
    employee->FirstName = name.first;
    employee->LastName = name.last;
    // Anke and Ahlers give "AAH". Bulk data has many drawn names that shorten to the same letters,
    // so the number is added there, as in "AAH40". UserDirectory below is built from this and
    // needs it set first.
    employee->ShortName =
        (name.first.left(1) + name.last.left(2)).toUpper() + (data.size.bulk ? QString::number(number) : "");
    employee->Address1 = address.street;
    employee->Zip = address.zip;
    employee->City = address.city;
    employee->Country = "Deutschland";
    employee->Lat = address.lat;
    employee->Lng = address.lng;
    employee->Phone = address.phone;
    employee->MobilePhone = AnyMobilePhone(dice);
    employee->EmailAddress = MailAddress(name.first + u'.' + name.last, "wattkamp");
    // The first day of a month at least eight months back, so nobody has only just joined.
    employee->employeeddate = data.today.StartOfMonth().AddMonths(-dice.Between(8, 190));
    employee->LegalHolidayCalendarId = data.calendar->Id;
    employee->UserDirectory = "Mitarbeiter/" + employee->ShortName;
    employee->HoursPerDay = 8;
    employee->MaxHoursPerDay = 10;
    return employee;
}

/// Regions take turns, and so do trades: every region has two people for each trade.
void NewTechnicians(DemoData& data, Batch& batch, Dice& dice, const std::vector<KorvaneGroupPtr>& teams,
                    const std::vector<KorvaneWorkingTimePtr>& models)
{
    for (int index = 0; index < data.size.technicians; ++index) {
        // Index 7 falls into region 1 as its third person, place 2. Teams, regions and zip areas
        // are read at the same position and so must all follow the order of Region.
        const int region = index % RegionCount;
        const int place = index / RegionCount;
        const std::span<const Town> towns = TownsOf(region);
        const PersonName name = TechnicianName(index, dice);
        // Steps of two spread the homes, and the remainder keeps them within the list: place 2 in
        // Bremen takes entry 4, Ganderkesee. A list of even length only has its even entries used.
        const auto technician = NewEmployee(data, batch, dice, index, name, towns[place * 2 % towns.size()]);
        technician->StateName = "ACTIV";
        technician->GroupId = teams[region]->Id;
        technician->ServiceRegionId = data.regions[region]->Id;
        technician->ZipMainId = data.zipAreas[region]->Id;
        // Indexes 4, 9, 14 and so on work the early shift, model 1; the others work full-time,
        // model 0.
        technician->WorkingTime = models[index % 5 == 4 ? 1 : 0];
        technician->WorkingTimeId = technician->WorkingTime->Id;
        // Each person has the trade of their place and the next one, wrapping at the end.
        // Neighbours overlap by one trade, so a region with TradeCount people has two for each.
        technician->Qualifications = {data.qualifications[place % TradeCount]->Id,
                                      data.qualifications[(place + 1) % TradeCount]->Id};
        // True for the first technician of each region, which is index 0 to 2.
        technician->HasOneAttendant = place == 0;
        technician->DrivingMinutesLimitHomeRide = 120;
        technician->MinimumRemaingTime4NewOrder = 30;
        technician->StockName = "OL-WG " + QString::number(201 + index);
        technician->AllowCalendarEntry = true;
        technician->AllowOrderRequest = true;
        // Between 15:00 and 17:00 on the previous working day.
        technician->LastClientConnect = data.WorkingDay(-1).AddMinutes(dice.Between(15 * 60, 17 * 60));
        data.technicians.push_back(technician);
    }
}

/// Only active employees are planned, so the office is passive.
KorvaneEmployeePtr NewOfficeWorker(const DemoData& data, Batch& batch, Dice& dice, int number, const PersonName& name,
                                   int groupId)
{
    // Office numbers continue after the technicians: with 12 of them, the first office worker gets
    // OriginId 1013. The number also picks the home town by position and must stay below the
    // length of that list, as the index is not checked.
    const auto employee =
        NewEmployee(data, batch, dice, data.size.technicians + number, name, TownsOf(Oldenburg)[number]);
    employee->StateName = "PASSIV";
    employee->GroupId = groupId;
    employee->HasNoTimeAccounting = true;
    return employee;
}

// Writes the ids in each technician's Qualifications as records of their own. It needs the
// technicians' Ids and so runs after their insert.
void NewSkills(const DemoData& data, Batch& batch)
{
    for (const KorvaneEmployeePtr& technician : data.technicians) {
        for (const int qualificationId : technician->Qualifications) {
            const auto skill = batch.New<KorvaneQualification2Employee>();
            skill->EmployeeId = technician->Id;
            skill->QualificationId = qualificationId;
        }
    }
}

// The absences are fixed, so they fall on the same technicians and the same distance from today
// each time.
void NewAbsences(DemoData& data, Batch& batch)
{
    struct Away
    {
        std::size_t technician;
        AbsenceReason reason;
        int firstDay, lastDay; // Working days from today.
        int fromHour, toHour;
        const char* note;
    };
    for (const Away& away : {Away{4, Holiday, 3, 7, 7, 17, "Resturlaub"},
                             {8, Sick, -1, 1, 7, 17, "Krankmeldung liegt vor"},
                             {1, BusinessTrip, 4, 5, 7, 17, "Schulung Wärmepumpen in Hannover"},
                             {6, Reserved, 2, 2, 13, 16, "Fahrzeug zur Inspektion"},
                             {10, Holiday, 12, 21, 7, 17, "Jahresurlaub"},
                             {3, Holiday, -14, -10, 7, 17, "Urlaub"}}) {
        // The reference is only good until the next emplace_back, so it is not kept beyond this
        // pass.
        const auto& absence = data.absences.emplace_back(batch.New<KorvaneAbsence>());
        // The remainder keeps the positions valid in a smaller staff: with six technicians,
        // position 10 becomes 4. There must be at least one technician.
        absence->EmployeeId = data.technicians[away.technician % data.technicians.size()]->Id;
        absence->ReasonId = away.reason;
        // One record covers the whole stretch, from the first day's opening hour to the last day's
        // closing hour, with the nights and free days in between.
        absence->StartDateTime = data.WorkingDay(away.firstDay).AddHours(away.fromHour);
        absence->EndDateTime = data.WorkingDay(away.lastDay).AddHours(away.toHour);
        absence->Note = away.note;
    }
}

} // namespace

Task<> AddStaff(DemoData* data)
{
    Dice dice(1);
    Batch batch(*data);
    // The positions matter to NewTechnicians: 0 is the usual model and 1 the early shift.
    const std::vector models{NewWorkingTime(batch, {"Vollzeit", "07:30", "16:30", "14:00", "06:30", "18:00"}),
                             NewWorkingTime(batch, {"Frühdienst", "07:00", "15:30", "13:00", "06:00", "17:00"})};
    // In the order of Region, because technicians find their team by region number.
    const std::vector teams{NewGroup(batch, "Team Oldenburg", "OL", "Kundendienst am Hauptsitz"),
                            NewGroup(batch, "Team Bremen", "HB", "Kundendienst in Bremen und im Umland"),
                            NewGroup(batch, "Team Ostfriesland", "OF", "Kundendienst ab Stützpunkt Leer")};
    const KorvaneGroupPtr office = NewGroup(batch, "Innendienst", "ID", "Serviceleitung und Disposition");
    // Technicians and office workers copy the ids of these groups and models, so they are stored
    // first.
    co_await batch.Insert();

    NewTechnicians(*data, batch, dice, teams, models);
    data->manager = NewOfficeWorker(*data, batch, dice, 0, {"Herr", "Henning", "Wattkamp"}, office->Id);
    data->dispatcher = NewOfficeWorker(*data, batch, dice, 1, {"Frau", "Maike", "Voigt"}, office->Id);
    // Stores the employees before skills and absences are made, which refer to them by Id.
    co_await batch.Insert();

    NewSkills(*data, batch);
    NewAbsences(*data, batch);
    co_await batch.Insert();
}

} // namespace korvane::demo
