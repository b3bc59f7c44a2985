/*
 * Turns plain facts about an item into the panel's button flags, and a packed time-part text into
 * rows for display. Both work on their arguments alone, so no store or widget is needed to call
 * them. For the flags, the state gives a starting set and later conditions override it, so the
 * order of the conditions is part of the rule.
 */
#include "features/board/ItemButtons.h"

#include "core/Format.h"
#include "store/OrderStateId.h"

#include <QStringList>

namespace korvane::board {

ItemButtons ItemButtons::For(const Item& item)
{
    ItemButtons buttons;
    switch (item.state) {
    case OrderStateId::Planned:
        buttons.save = buttons.remove = buttons.storno = buttons.durationEditable = true;
        // A sub item in this state can be saved or removed, but not sent on its own.
        buttons.send = !item.isSubItem;
        break;
    case OrderStateId::Clearance:
    case OrderStateId::Submitted:
    case OrderStateId::Received:
    case OrderStateId::Accepted:
    case OrderStateId::Processing:
    case OrderStateId::OnWayToCustomer:
    case OrderStateId::Pending:
        buttons.planNew = buttons.planNewAndDelete = true;
        break;
    case OrderStateId::PartnerRequest:
        buttons.save = buttons.send = true;
        break;
    default:
        break;
    }
    // Only the plain replanning goes; planNewAndDelete keeps what the state gave it.
    if (item.clientGenerated)
        buttons.planNew = false;
    if (item.allHidden || item.changedByOther)
        buttons.save = buttons.send = buttons.remove = buttons.storno = buttons.planNew = buttons.planNewAndDelete =
            false;
    if (item.isSubItem && !item.isPartnerOrder) {
        buttons.syncSwitch = true;
        buttons.storno = false;
    }
    if (item.isChildOrder)
        buttons.remove = buttons.storno = buttons.planNew = buttons.planNewAndDelete = false;
    if (item.isSubItem)
        buttons.planNew = buttons.planNewAndDelete = false;
    if (item.allowEndModifying)
        buttons.save = buttons.durationEditable = true;
    // Has to follow allowEndModifying, which would otherwise make a partner order's duration
    // editable again.
    if (item.isPartnerOrder)
        buttons.durationEditable = false;
    return buttons;
}

QString TimePartRow::Duration() const
{
    return FormatMinutes(quarters * 15);
}

std::vector<TimePartRow> TimePartRows(const QString& timePartsInfo, bool supressHomeRide)
{
    if (timePartsInfo.isEmpty())
        return {};
    // "A:2@A:3@B:1" becomes A with 5 quarters and B with 1; without the last part, only A with 5
    // is left. A sole part is kept even then.
    QStringList parts = timePartsInfo.split('@');
    if (parts.size() > 1 && supressHomeRide)
        parts.removeLast();
    std::vector<TimePartRow> rows;
    QString previous;
    for (const QString& part : parts) {
        const QStringList fields = part.split(':');
        bool isNumber = false;
        // isNumber stays false unless there are exactly two fields, so a malformed part is skipped
        // below. It leaves `previous` alone, and equal parts on either side of it still merge.
        const int quarters = fields.size() == 2 ? fields[1].toInt(&isNumber) : 0;
        if (!isNumber || fields[0].isEmpty())
            continue;
        if (fields[0] == previous && !rows.empty())
            rows.back().quarters += quarters;
        else
            rows.push_back({fields[0], quarters});
        previous = fields[0];
    }
    return rows;
}

} // namespace korvane::board
