/*
 * Supplies the colour, translated name and column defaults of an order state. The colour and the
 * first default text are derived from the stored HexColor and BaseEvent.
 */
#include "store/tables/orders/KorvaneOrderState.h"

#include "core/Lang.h"
#include "store/Generell.h"

namespace korvane {

QColor KorvaneOrderState::StateBrush() const
{
    // Light steel blue is the fallback colour handed over with the stored text.
    return Generell::ColorFromHex(HexColor, QColorConstants::Svg::lightsteelblue);
}

QString KorvaneOrderState::Default1() const
{
    // Builds the text key from the event code: a BaseEvent of "X" looks up "orderstate_X". A new
    // code therefore needs a matching text.
    return Lang::GetString("orderstate_" + BaseEvent);
}

QString KorvaneOrderState::Default2() const
{
    return "";
}

QString KorvaneOrderState::Default3() const
{
    return "";
}

QString KorvaneOrderState::DefaultColumnName1() const
{
    return "Name";
}

QString KorvaneOrderState::DefaultColumnName2() const
{
    return "";
}

QString KorvaneOrderState::DefaultColumnName3() const
{
    return "";
}

} // namespace korvane
