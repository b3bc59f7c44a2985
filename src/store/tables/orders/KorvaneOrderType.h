/*
 * Declares the order types that orders refer to through OrderTypeId. Name is what the Seek fields
 * of KorvaneOrders and KorvaneOrderItem show, so renaming a type affects the display of existing
 * orders.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// An order type with colour and its assigned forms.
class KorvaneOrderType final : public Table
{
    RECORD(KorvaneOrderType);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, Name, Header("Name"));
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(QString, HexColor, Header("Farbe"));
    COLUMN(int, CompanyId, Header("Mandant"));
    COLUMN(QString, SourceCompanyId);
    COLUMN(QString, SourceIdentifier);
    COLUMN(QString, SourceIdentifier2);
    COLUMN(QString, SourceIdentifier3);
    // An XML document in a text column; KorvaneOrders has a column of the same name for its own
    // forms.
    COLUMN(QString, AssignedFormsXml, XmlDocument);

    PICKER_COLUMNS("Name", "Description", "Id");
};

} // namespace korvane
