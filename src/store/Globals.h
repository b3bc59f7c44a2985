#pragma once

#include "store/RecordPtrs.h"

#include <QString>

#include <vector>

namespace korvane {

/// Records that the whole program shares. Written on the UI thread only.
struct Globals
{
    /// The settings row; null before the login.
    static inline KorvaneSettingsPtr korvaneSettings;

    // Loaded by the planning board, and kept after it is closed.
    static inline KorvaneCompanyPtr CurrentKorvaneCompany;
    static inline std::vector<KorvaneZipMainPtr> korvaneZipMainCollection;
    static inline std::vector<KorvaneCalendarEntryPtr> CalendarEntries;

    /// The map service's key: that of the settings row, else the local setting "MapServiceKey". Empty before the login.
    static QString BingGeoKey();

    /// Drops the company and zip areas that the board loaded, at a switch to another company.
    static void ForgetCompany();
    /// Back to the state before the first login.
    static void Reset();
};

} // namespace korvane
