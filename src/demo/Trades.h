#pragma once

#include <span>

namespace korvane::demo {

/// What the company does, in the order of DemoData::qualifications.
enum Trade { Heating, Cooling, Electrics, Plumbing, TradeCount };

/// The order types, in the order of DemoData::orderTypes.
enum JobKind { Maintenance, Fault, Repair, Installation, Inspection };

/// A job that keeps coming in.
struct Job
{
    JobKind kind;
    int minutes;
    const char* title;
    const char* description;
};

struct TradeInfo
{
    const char* name;
    const char* description;
    /// What customers of this trade have installed.
    const char* plant;
    const char* plantCode;
    std::span<const Job> jobs;
};

const TradeInfo& InfoOf(int trade);

} // namespace korvane::demo
