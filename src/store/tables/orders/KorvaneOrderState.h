/*
 * Declares the configurable states that orders and visits refer to by number. KorvaneOrderItem and
 * KorvaneOrders take names and colours from here, so editing a row changes how existing records
 * are shown.
 */
#pragma once

#include "store/OrderStateId.h"
#include "store/Record.h"

#include <QColor>

namespace korvane {

/// A configurable order state: display name, base event code, sequence and colour.
class KorvaneOrderState final : public Table
{
    RECORD(KorvaneOrderState);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, Name, Header("Statusname"));
    COLUMN(QString, BaseEvent, Header("Ereignis"));
    // Text, not a number: in a plain text comparison "10" comes before "2".
    COLUMN(QString, Sequence, Header("Folge"));
    COLUMN(QString, HexColor, Header("Farbe"));

    DERIVED_FIELD(QString, DefaultColumnName1);
    DERIVED_FIELD(QString, DefaultColumnName2);
    DERIVED_FIELD(QString, DefaultColumnName3);
    // Default1 to Default3 belong by number to DefaultColumnName1 to DefaultColumnName3: Default1
    // is the translated text for the column "Name".
    DERIVED_FIELD(QString, Default1);
    DERIVED_FIELD(QString, Default2);
    DERIVED_FIELD(QString, Default3);
    DERIVED_FIELD(QColor, StateBrush);
};

} // namespace korvane
