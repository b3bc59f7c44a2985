#pragma once

#include "store/Record.h"

namespace korvane {

/// A weekly working-time model: the regular window and the outer frame of each weekday (01 is Monday) as "HH:mm"
/// texts, and the limits for overtime and overnight stays.
class KorvaneWorkingTime final : public Table
{
    RECORD(KorvaneWorkingTime);

    COMMON_COLUMNS(KeyCaptions);
    COLUMN(QString, Name, Header("Name"));
    COLUMN(QString, Begin01);
    COLUMN(QString, End01);
    COLUMN(QString, Begin02);
    COLUMN(QString, End02);
    COLUMN(QString, Begin03);
    COLUMN(QString, End03);
    COLUMN(QString, Begin04);
    COLUMN(QString, End04);
    COLUMN(QString, Begin05);
    COLUMN(QString, End05);
    COLUMN(QString, Begin06);
    COLUMN(QString, End06);
    COLUMN(QString, Begin07);
    COLUMN(QString, End07);
    COLUMN(QString, FrameBegin01);
    COLUMN(QString, FrameEnd01);
    COLUMN(QString, FrameBegin02);
    COLUMN(QString, FrameEnd02);
    COLUMN(QString, FrameBegin03);
    COLUMN(QString, FrameEnd03);
    COLUMN(QString, FrameBegin04);
    COLUMN(QString, FrameEnd04);
    COLUMN(QString, FrameBegin05);
    COLUMN(QString, FrameEnd05);
    COLUMN(QString, FrameBegin06);
    COLUMN(QString, FrameEnd06);
    COLUMN(QString, FrameBegin07);
    COLUMN(QString, FrameEnd07);
    COLUMN(double, MinDrivingDistance4OvernightStay);
    COLUMN(double, MinDrivingTime4OvernightStay);
    COLUMN(double, MaxDailyOvertime);
    COLUMN(double, MaxWeeklyOvertime);

    PICKER_COLUMNS("Name", "", "");
};

} // namespace korvane
