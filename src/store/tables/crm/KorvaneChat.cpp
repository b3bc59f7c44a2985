#include "store/tables/crm/KorvaneChat.h"

namespace korvane {

QString KorvaneChat::CreatedNice() const
{
    const LocalTime today = LocalTime::Today();
    const QString time = Created.ToString(u"HH:mm");
    if (Created.Date() == today)
        return "heute " + time;
    if (Created.Date() == today.AddDays(-1))
        return "gestern " + time;
    if (Created.Date() == today.AddDays(1))
        return "morgen " + time;
    return Created.ToString(Created.Year() == today.Year() ? u"dddd dd.MM." : u"dd.MM.yy") + u' ' + time;
}

QString KorvaneChat::ReceiveBackColor() const
{
    return Accepted ? "White" : "LightYellow";
}

bool KorvaneChat::AcceptVisibility() const
{
    return Accepted;
}

QString KorvaneChat::AcceptText() const
{
    return Accepted ? AcceptedDate.ToString(u"ddd dd.MM. HH:mm") + " / " + AcceptedByName : QString("");
}

} // namespace korvane
