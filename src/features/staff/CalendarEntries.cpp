/*
 * Shows and edits the days of the calendar bound through ChildRows. Adding, editing and importing
 * each write to the database first and then update the list, by appending the new row or reading
 * the rows again. While a coroutine waits, another calendar may be bound, so each one holds on to
 * the id or entry it started with.
 */
#include "features/staff/CalendarEntries.h"

#include "core/Format.h"
#include "features/routing/HolidayDialogs.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

using Entry = KorvaneCalendarEntry;

CalendarEntries::CalendarEntries()
    : ChildRows(&Entry::CalendarId, "listboxLeft",
                {{.title = "Datum",
                  .text = [](const auto& entry) { return FormatDate(entry->CalendarDate); },
                  .width = 110,
                  .sortKey = [](const auto& entry) { return QVariant::fromValue(entry->CalendarDate.ToQDate()); }},
                 {.title = "Bezeichnung", .text = [](const auto& entry) { return entry->Name; }}})
{
    List()->SetEmptyText("event_busy", "Keine Tage eingetragen",
                         "Übernehmen Sie die gesetzlichen Feiertage eines Jahres oder fügen Sie einen Tag hinzu.");
    using namespace ui;
    ui::Column{
        Row{OnClick(Button("btnImport", "Feiertage übernehmen", "event_available"), this, &CalendarEntries::Import),
            OnClick(Button("btnAdd", "Tag hinzufügen", "add"), this, &CalendarEntries::Add),
            RemoveButton("Tag entfernen"), Stretch()},
        Grow(List())}
        .AttachTo(this);
}

void CalendarEntries::Arrange(Records<Entry>& entries) const
{
    // Days with the same date keep their order.
    std::ranges::stable_sort(entries, {}, &Entry::CalendarDate);
}

Handler CalendarEntries::Add()
{
    if (!Record())
        co_return;
    const auto entry = std::make_shared<Entry>();
    entry->CalendarId = Record()->Id;
    entry->CalendarDate = LocalTime::Now();
    entry->Name = "neuer Feiertag";
    co_await entry->Insert();
    // If calendar 3 was bound at the click and calendar 5 is bound now, the day is stored for 3
    // but not added to the list on screen.
    if (Record() && Record()->Id == entry->CalendarId)
        Append(entry);
}

Handler CalendarEntries::EditSelected()
{
    const auto selected = List()->Current();
    if (!selected)
        co_return;
    // The shared pointer keeps the entry alive while the dialog is open, even if the selection
    // changes.
    const KorvaneCalendarEntryPtr entry = *selected;
    if (const auto holiday = co_await (new ExtraHolidayDialog({entry->CalendarDate, entry->Name}))->ShowAsync()) {
        co_await entry->SaveValues(
            {{&Entry::CalendarDate, holiday->HolidayDate.Date()}, {&Entry::Name, holiday->HolidayName}});
        co_await Reload();
    }
}

Handler CalendarEntries::Import()
{
    if (!Record())
        co_return;
    // Taken before the dialog opens, so all holidays go to the calendar that was bound at the
    // click.
    const int calendarId = Record()->Id;
    const auto holidays = co_await (new GetExtraHolidaysDialog)->ShowAsync();
    if (!holidays)
        co_return;
    {
        // The inner block ends the busy display before the rows are read again.
        const BusyScope busy(List()->State(), "Feiertage werden übernommen …");
        for (const Holiday& holiday : *holidays) {
            const auto entry = std::make_shared<Entry>();
            entry->CalendarId = calendarId;
            entry->CalendarDate = holiday.HolidayDate;
            entry->Name = holiday.HolidayName;
            co_await entry->Insert();
        }
    }
    co_await Reload();
}

} // namespace korvane
