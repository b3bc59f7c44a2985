/*
 * Fills an empty database with the demo company. Fill sets the sign-in state for the run, lets the
 * tables be checked and then calls the subjects one after another, passing them the same DemoData.
 * Subjects leave their records there for later ones, and its working-day methods give them dates
 * that respect the holidays.
 */
#include "demo/DemoData.h"

#include "core/Error.h"
#include "demo/Subjects.h"
#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneUser.h"

#include <QScopedValueRollback>

namespace korvane::demo {

namespace {

struct Subject
{
    const char* name;
    Task<> (*add)(DemoData*);
};

// The order matters: customers need the regions of the company, and the chat needs visits and the
// dispatcher. A new subject belongs after those whose records it reads.
constexpr Subject Subjects[] = {
    {"Unternehmen", AddCompany},
    {"Mitarbeiter", AddStaff},
    {"Benutzer", AddUsers},
    {"Kunden", AddCustomers},
    {"Aufträge", AddOrders},
    {"Planung", AddPlan},
    {"Chat", AddChat},
    {"Formulare", AddForms},
    {"Empfang", AddReceipts},
    {"Partneranfragen", AddPartnerRequests},
    {"Kategorien und Notizen", AddOrderMarks},
    {"Dokumentenverzeichnisse", AddDirectories},
    {"Geräte", AddDevices},
    {"Zeitarten", AddTimeTypeNames},
    {"Dashboards", AddDashboards},
    {"Kategorien", AddCategories},
    {"Kampagnen", AddCampaigns},
    {"Verkauf", AddSales},
};

Task<> PrepareEmptyDatabase()
{
    for (const TableInfo* table : AllTables()) {
        if (table->Name() != u"KorvaneDefault" && !co_await Table::CheckTable(*table))
            throw Error(QString("Die Tabelle %1 konnte nicht angelegt werden.").arg(table->Name()));
    }
    // Counting comes after the table check, which makes sure that the tables exist.
    if (co_await Table::Count<KorvaneUser>() != 0 || co_await Table::Count<KorvaneCustomer>() != 0 ||
        co_await Table::Count<KorvaneOrders>() != 0)
        throw Error("Der Server enthält schon Daten. Demodaten werden nur in eine leere Datenbank geschrieben.");
    co_await Table::ReadOrderStates();
}

} // namespace

bool DemoData::IsWorkingDay(LocalTime day) const
{
    // Date() drops the time of day, since the holidays are stored as midnights.
    return !day.IsWeekend() && std::ranges::find(holidays, day.Date()) == holidays.end();
}

LocalTime DemoData::WorkingDay(int offset) const
{
    const int step = offset < 0 ? -1 : 1;
    LocalTime day = today;
    // Without holidays, Friday plus 1 gives Monday and Monday minus 1 gives Friday. Offset 0 on a
    // Saturday moves on to Monday, because the loop also runs until it reaches a working day.
    for (int left = std::abs(offset); left > 0 || !IsWorkingDay(day);) {
        day = day.AddDays(step);
        left -= IsWorkingDay(day) ? 1 : 0;
    }
    return day;
}

Task<DemoData> Fill(DemoSize size, std::function<void(const QString&)> progress)
{
    // The rollbacks restore the three values even when a subject throws.
    const QScopedValueRollback userName(Generell::UserName, QString("admin"));
    const QScopedValueRollback companyId(Generell::CompanyId, 0);
    const QScopedValueRollback employeeId(Generell::EmployeeId, 0);

    co_await PrepareEmptyDatabase();
    DemoData data{.size = size};
    for (const Subject& subject : Subjects) {
        if (progress)
            progress(subject.name);
        co_await subject.add(&data);
    }
    co_return data;
}

} // namespace korvane::demo
