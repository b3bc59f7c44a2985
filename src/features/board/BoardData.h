#pragma once

#include "core/Task.h"
#include "features/board/Bar.h"
#include "features/board/TimeScale.h"
#include "geo/Position.h"
#include "planning/calendar/WorkSchedule.h"
#include "planning/operations/board/ItemEnds.h"
#include "ui/map/OrderInfo.h"
#include "ui/markup/Markup.h"

#include <vector>

namespace korvane::board {

/// One employee's row as the board shows it.
struct RowData
{
    KorvaneEmployeePtr employee;
    WorkSchedule schedule;
    std::vector<KorvaneEmployeeReservationPtr> reservations;
    std::vector<Bar> bars;
};

/// What every build reads once and every row shares.
struct BoardSources
{
    std::vector<KorvaneWorkingTimePtr> workingTimes;
    std::vector<KorvaneCalendarEntryPtr> calendarEntries;
    KorvaneCompanyPtr company;
    /// The orders of an automatic run, each with its employee and planned period; shown as bars of their own.
    std::vector<KorvaneOrdersPtr> planningOrders;
    /// What the settings add to every order bar; null without, or when the markup is faulty.
    std::shared_ptr<const Markup> barMarkup;
    /// The distance of each bar is measured from this customer when it is set.
    KorvaneCustomerPtr customer;
    /// While the distance display is on, the distances are measured from here instead.
    std::optional<Position> distanceFrom;

    /// Reads the working times, the holidays and the company; the settings go into `Generell::KorvaneSettings`.
    static Task<BoardSources> Load();
};

/// The rows of some employees over the scale's period. It reads with a fixed number of requests, however many
/// employees or items there are: reservations, absences, items with their orders' columns, the orders, their chats.
struct BoardContent
{
    std::vector<RowData> rows;
    std::vector<OrderInfo> infos;
    /// Items whose stored end is out of date; store them once, with `planning::StoreCorrectedEnds`.
    std::vector<planning::EndCorrection> endCorrections;

    static Task<BoardContent> Load(std::vector<KorvaneEmployeePtr> employees, TimeScale scale, BoardSources sources);
};

/// Colours the order bars by their distance from the sources' reference or customer, or by their state without one.
void ShowDistances(RowData& row, const BoardSources& sources);

/// Gives the bars their places on the scale and their lanes.
void Arrange(RowData& row, const TimeScale& scale);

} // namespace korvane::board
