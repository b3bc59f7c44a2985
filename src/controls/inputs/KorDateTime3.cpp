/*
 * Combines two date inputs into a period and passes their typing and leaving on. Changes by the
 * user go through KeepOrder, which adjusts the other end and then reports a single Changed.
 * SetPeriod bypasses this, so it stores both ends as given and stays silent.
 */
#include "controls/inputs/KorDateTime3.h"

#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {

namespace {

constexpr int EarliestYear = 1950;
constexpr LocalTime StandIn(2010, 1, 1);

void Show(KorDateTime* input, LocalTime value)
{
    // A value from 1900 at 8:15 appears as 1 January 2010, 8:15, while Value still returns the one
    // from 1900.
    input->SetValue(value, value.IsSet() && value.Year() < EarliestYear ? StandIn + value.TimeOfDay() : value);
}

} // namespace

KorDateTime3::KorDateTime3(Options options) : m_options(options)
{
    using Parts = KorDateTime::Parts;
    const Parts parts = options.ShowOnlyDate ? Parts::Date : Parts::DateAndTime;
    m_start = ui::Named("start", new KorDateTime(parts));
    m_end = ui::Named("end", new KorDateTime(options.ShowOneDateTwoTime ? Parts::Time : parts));
    ui::Row{m_start, options.isOneDate ? nullptr : ui::Caption("bis"), m_end, ui::Stretch()}.AttachTo(this);
    m_end->setHidden(options.isOneDate);

    for (KorDateTime* input : {m_start, m_end}) {
        connect(input, &KorDateTime::Typing, this, &KorDateTime3::Typing);
        connect(input, &KorDateTime::Left, this, &KorDateTime3::Left);
        connect(input, &KorDateTime::Changed, this, [this, input] { KeepOrder(input); });
        connect(input, &KorDateTime::NowRequested, this, [this, input] {
            input->SetValue(LocalTime::Now());
            // SetValue sends no Changed, so the order has to be restored by hand here.
            KeepOrder(input);
        });
    }
}

void KorDateTime3::SetPeriod(LocalTime start, LocalTime end)
{
    Show(m_start, start);
    Show(m_end, end);
}

void KorDateTime3::Finish()
{
    m_start->Finish();
    m_end->Finish();
}

void KorDateTime3::CloseCalendars()
{
    m_start->CloseCalendar();
    m_end->CloseCalendar();
}

void KorDateTime3::KeepOrder(KorDateTime* moved)
{
    // The end has no date of its own on the screen, so it lies on the start's day.
    if (m_options.ShowOneDateTwoTime && StartDateTime().IsSet())
        m_end->SetValue(StartDateTime().Date() + EndDateTime().TimeOfDay());
    // The day was aligned first because this compares date and time. If the start moves to 15:00
    // and the end is 14:00, the end becomes 15:00; an input that was just emptied moves nothing.
    if (!m_options.isOneDate && moved->Value().IsSet() && EndDateTime() < StartDateTime())
        (moved == m_start ? m_end : m_start)->SetValue(moved->Value());
    emit Changed();
}

} // namespace korvane
