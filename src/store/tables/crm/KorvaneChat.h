#pragma once

#include "store/Record.h"

namespace korvane {

/// A chat message about a record (order chat).
class KorvaneChat final : public Table
{
    RECORD(KorvaneChat);

    COMMON_COLUMNS(IdCaptionOnly, DefaultField);
    COLUMN(QString, guidId, After("Id"), Indexed);
    COLUMN(int, CompanyId);
    COLUMN(int, SenderEmployee);
    COLUMN(QString, SenderEmployeeName);
    COLUMN(bool, Accepted);
    COLUMN(LocalTime, AcceptedDate);
    COLUMN(int, AcceptedBy);
    COLUMN(QString, AcceptedByName);
    COLUMN(QString, ObjectName);
    COLUMN(int, ObjectId);
    COLUMN(int, ObjectSubId);
    COLUMN(QString, ObjectDescription);
    COLUMN(QString, ChatText, Length(1000));

    DERIVED_FIELD(QString, AcceptText);
    DERIVED_FIELD(bool, AcceptVisibility);
    DERIVED_FIELD(QString, ReceiveBackColor);
    DERIVED_FIELD(QString, CreatedNice);
};

} // namespace korvane
