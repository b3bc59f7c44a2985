/*
 * Lets the user pick a month and save its time bookings as a semicolon-separated file without
 * quotes. The button starts Export, which builds the whole table through BuildCsv and asks for a
 * file name after that, so a failed query ends the run before a dialog appears. BuildCsv loads
 * employees, time types and companies once, indexes them by id and joins them to the bookings in
 * memory. ColumnNames and the values in BuildCsv must keep the same order, as position alone ties
 * them together.
 */
#include "features/exports/TimeAccountingExport.h"

#include "core/Format.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneTimeAccounting.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Desktop.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Mouse.h"

namespace korvane {
namespace {

using Booking = KorvaneTimeAccounting;

const QStringList ColumnNames = {
    "Id",         "KorId", "StartTime", "EndTime",  "Minutes",   "EmployeeId",   "CompanyId",   "OrderNumber",
    "TimeTypeId", "Note",  "ShortName", "LastName", "FirstName", "TimeTypeName", "CompanyName", "SourceIdentifier",
    "Distance"};

// A ";" or a line break would shift the fields after it, as the file has no quotes; so every text loses them.
QString Clean(const QString& text)
{
    QString cleaned = text;
    cleaned.replace(';', ' ');
    // The pair goes before the single line feed: "a\r\nb" becomes "a b", while the other order
    // would leave the carriage return behind.
    cleaned.replace("\r\n", " ");
    cleaned.replace('\n', ' ');
    return cleaned;
}

QString TimeText(LocalTime time)
{
    return DefaultText(QVariant::fromValue(time));
}

// Keeps the first record if an id comes twice. Looking up an unknown id with value() gives a null
// pointer, which BuildCsv relies on.
template <class R>
QHash<int, std::shared_ptr<R>> ById(const Records<R>& records)
{
    QHash<int, std::shared_ptr<R>> byId;
    for (const auto& record : records) {
        if (!byId.contains(record->Id))
            byId.insert(record->Id, record);
    }
    return byId;
}

} // namespace

TimeAccountingExport::TimeAccountingExport()
    : Page("Export Zeitbuchungen"),
      m_datepicker(ui::DateEdit("datepicker", "MMMM yyyy")),
      m_ok(ui::PrimaryButton("btnOK", "Exportieren", "file_download"))
{
    m_datepicker->SetDate(LocalTime::Today().ToQDate());
    ui::OnCommand(m_ok, this, &TimeAccountingExport::Export);
    SetContent(ui::Column{ui::Card(ui::Column{ui::Paragraph("Die Zeitbuchungen des gewählten Monats werden als "
                                                            "CSV-Datei gespeichert."),
                                              new FormPanel{{"Monat", m_datepicker}}, ui::Row{m_ok, ui::Stretch()}}),
                          ui::Stretch()});
}

Task<CsvWriter> TimeAccountingExport::BuildCsv(LocalTime day)
{
    const auto employees = ById(co_await Table::Select<KorvaneEmployee>());
    const auto timeTypes = ById(co_await Table::Select<KorvaneTimeType>());
    const auto companies = ById(co_await Table::Select<KorvaneCompany>());
    const LocalTime from = day.StartOfMonth();
    // An exclusive upper bound needs no month length: 2019-01-15 gives 2019-01-01 up to, but not
    // including, 2019-02-01.
    const LocalTime to = from.AddMonths(1);
    // By the start alone: a booking over midnight at the month's end belongs to the month in which it began. The
    // bounds are sent as days without a time of day ("2019-01-01").
    const auto bookings =
        co_await Table::Select<Booking>(Where(&Booking::StartTime, ">=", from.ToString(u"yyyy-MM-dd"))
                                            .And(&Booking::StartTime, "<", to.ToString(u"yyyy-MM-dd")));

    CsvWriter csv(CsvWriter::Quoting::Never); // the file has no quotes: Clean keeps the fields whole
    csv.AddLine(ColumnNames);
    for (const auto& booking : bookings) {
        const auto employee = employees.value(booking->EmployeeId);
        // Id 0 stands for no time type. An unknown id ends as null too and is written as 0 with
        // empty texts, whereas employee and company ids are written as booked even if their
        // records are not found.
        const auto timeType = booking->TimeTypeId != 0 ? timeTypes.value(booking->TimeTypeId) : nullptr;
        const auto company = companies.value(booking->CompanyId);
        csv.AddLine({QString::number(booking->Id), Clean(booking->KorId), TimeText(booking->StartTime),
                     TimeText(booking->EndTime), QString::number(booking->Minutes),
                     QString::number(booking->EmployeeId), QString::number(booking->CompanyId),
                     Clean(booking->OrderNumber), QString::number(timeType ? timeType->Id : 0), Clean(booking->Note),
                     employee ? Clean(employee->ShortName) : QString(),
                     employee ? Clean(employee->LastName) : QString(),
                     employee ? Clean(employee->FirstName) : QString(), timeType ? Clean(timeType->Name) : QString(),
                     company ? Clean(company->Name) : QString(),
                     timeType ? Clean(timeType->SourceIdentifier) : QString(), FormatNumber(booking->Distance)});
    }
    co_return csv;
}

Guarded<> TimeAccountingExport::Export()
{
    m_ok->setEnabled(false);
    // Enables the button again however the coroutine ends: after saving, after a cancelled dialog
    // or on an error in a query.
    const OnExit enable(m_ok, [button = m_ok] { button->setEnabled(true); });
    CsvWriter csv;
    {
        // The block ends the wait cursor before the file dialog opens; csv is declared outside it
        // to live on.
        const WaitCursor waiting;
        csv = co_await BuildCsv(LocalTime(m_datepicker->Date()));
    }
    const QString path = co_await Desktop::Current().PickSaveFile("export.csv", Desktop::FileType("csv"));
    if (!path.isEmpty())
        csv.Save(path);
}

} // namespace korvane
