#pragma once

#include <QString>

#include <vector>

namespace korvane::board {

/// Which actions the planned-item panel offers for an item, and whether its duration can be edited.
struct ItemButtons
{
    bool save = false;
    bool send = false;
    bool remove = false;
    bool storno = false;
    bool planNew = false;
    bool planNewAndDelete = false;
    bool durationEditable = false;
    bool syncSwitch = false;

    struct Item
    {
        /// The item's own state where it has one, else its order's.
        int state = 0;
        bool isSubItem = false;
        bool clientGenerated = false;
        bool isChildOrder = false;
        bool isPartnerOrder = false;
        /// Somebody else has saved it since it was read: nothing may be written.
        bool changedByOther = false;
        /// The settings allow changing the end in any state.
        bool allowEndModifying = false;
        bool allHidden = false;
    };

    static ItemButtons For(const Item& item);
};

/// One line of an item's time plan: consecutive parts of one kind are merged.
struct TimePartRow
{
    QString type;
    int quarters = 0;

    /// Hours and minutes, with the whole hours of longer parts: 100 quarters are "25:00".
    QString Duration() const;
};

std::vector<TimePartRow> TimePartRows(const QString& timePartsInfo, bool supressHomeRide);

} // namespace korvane::board
