#pragma once

#include "store/Record.h"

namespace korvane {

/// A chart or list item of a dashboard.
class KorvaneDashboardItems final : public Table
{
    RECORD(KorvaneDashboardItems);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, DashboardMainId, Indexed);
    COLUMN(QString, ItemName, Header("Name der Ansicht"));
    COLUMN(QString, DashboardType);
    COLUMN(QString, TableFieldName, Header("Tabellenfeld"));
    COLUMN(QString, ViewName, Header("Viewname"));
    COLUMN(QString, ViewFieldName, Header("Sichtfeld"));
    COLUMN(QString, SecondaryAxisHeader);
    COLUMN(double, SecondaryAxisMinimum);
    COLUMN(double, SecondaryAxisMaximum);
    COLUMN(double, SecondaryAxisIntervall);
    COLUMN(int, GridRow);
    COLUMN(int, GridRowSpan);
    COLUMN(int, GridColumn);
    COLUMN(int, GridColumnSpan);
    COLUMN(QString, LayoutDefinition, XmlDocument);
    COLUMN(QString, ColorPalette);
    COLUMN(bool, AllowExcelExport);
    COLUMN(bool, AllowPdfExport);
};

} // namespace korvane
