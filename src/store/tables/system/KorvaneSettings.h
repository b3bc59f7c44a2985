#pragma once

#include "store/Record.h"

namespace korvane {

/// The global settings. There is one row, with Id 1.
class KorvaneSettings final : public Table
{
    RECORD(KorvaneSettings);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, TempDirectory, Header("Temp-Verzeichnis"));
    COLUMN(QString, MainDirectory, Header("Haupt-Verzeichnis"));
    COLUMN(QString, ReceiveDirectory, Header("Empfangs-Verzeichnis"));
    COLUMN(QString, AttachmentDirectory, Header("Anlagen-Verzeichnis"));
    COLUMN(QString, ReportTemplateDirectory, Header("Reportvorlagen-Verzeichnis"));
    COLUMN(QString, HelpDirectory, Header("Hilfe-Verzeichnis"));
    COLUMN(QString, apiKEY, Header("apiKey"), Secret);
    COLUMN(QString, QTXAddress);
    COLUMN(QString, QTXUser);
    COLUMN(QString, QTXPwd, Secret);
    COLUMN(QString, BingGeoKey, Header("Bing Geo-Key"), Secret);
    COLUMN(QString, EmailTo4FinishedOrders);
    COLUMN(QString, AccompanyingDocumentsDirectory);
    COLUMN(bool, UseNewPlanning);
    COLUMN(bool, SupressDrivingTime);
    COLUMN(bool, DistributionDialog);
    COLUMN(bool, DontUseServiceRegionInBoard);
    COLUMN(bool, UseBatchClearance);
    COLUMN(bool, RatingUseOnlyDistance);
    COLUMN(int, MaxRecords);
    COLUMN(bool, AllowNewOrdersInPlanningBoard);
    COLUMN(bool, SendSharedOrdersAsReadonly);
    COLUMN(bool, ChangeEmployeeCount);
    COLUMN(bool, AllowOrderEndModifying);
    COLUMN(bool, AllowNewOrderInPlanningMode);
    COLUMN(bool, PlanningWithoutAutomatic);
    COLUMN(int, MinPasswordLength);
    COLUMN(QString, AdditionalOrderProperties, Length(4000));
    COLUMN(QString, OrderItemProperties, Length(4000));
};

} // namespace korvane
