#include "features/staff/CalendarEntries.h"

#include "core/Format.h"
#include "features/routing/HolidayDialogs.h"
#include "features/staff/SelectedRowButton.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

using Entry = KorvaneCalendarEntry;

CalendarEntries::CalendarEntries()
    : m_list(new ValueTable<KorvaneCalendarEntryPtr>(
          "listboxLeft",
          {{.title = "Datum",
            .text = [](const auto& entry) { return FormatDate(entry->CalendarDate); },
            .width = 110,
            .sortKey = [](const auto& entry) { return QVariant::fromValue(entry->CalendarDate.ToQDate()); }},
           {.title = "Bezeichnung", .text = [](const auto& entry) { return entry->Name; }}}))
{
    m_list->SetEmptyText("event_busy", "Keine Tage eingetragen",
                         "Übernehmen Sie die gesetzlichen Feiertage eines Jahres oder fügen Sie einen Tag hinzu.");
    connect(m_list, &ValueTableBase::RowActivated, this, &CalendarEntries::EditSelected);
    auto* remove =
        SelectedRowButton(m_list, "btnRemove", "delete", "Tag entfernen", this, &CalendarEntries::RemoveSelected);

    using namespace ui;
    ui::Column{
        Row{OnClick(Button("btnImport", "Feiertage übernehmen", "event_available"), this, &CalendarEntries::Import),
            OnClick(Button("btnAdd", "Tag hinzufügen", "add"), this, &CalendarEntries::Add), remove, Stretch()},
        Grow(m_list)}
        .AttachTo(this);
}

Handler CalendarEntries::Load(TablePtr record)
{
    auto entries = co_await Table::Select<Entry>(Where(&Entry::CalendarId, record->Id));
    std::ranges::stable_sort(entries, {}, &Entry::CalendarDate);
    m_list->SetRows(std::move(entries));
}

void CalendarEntries::Clear()
{
    m_list->SetRows({});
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
    // Shown last until the next reading puts it in its place.
    auto rows = m_list->Rows();
    rows.push_back(entry);
    m_list->SetRows(std::move(rows));
    m_list->SelectRow(int(m_list->Rows().size()) - 1);
}

Handler CalendarEntries::RemoveSelected()
{
    if (const auto selected = m_list->Current()) {
        co_await (*selected)->Remove();
        co_await Reload();
    }
}

Handler CalendarEntries::EditSelected()
{
    const auto selected = m_list->Current();
    if (!selected)
        co_return;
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
    const int calendarId = Record()->Id;
    const auto holidays = co_await (new GetExtraHolidaysDialog)->ShowAsync();
    if (!holidays)
        co_return;
    {
        const BusyScope busy(m_list->State(), "Feiertage werden übernommen …");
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
