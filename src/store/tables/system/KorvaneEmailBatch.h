#pragma once

#include "store/Record.h"

namespace korvane {

/// A queued e-mail that the server sends.
class KorvaneEmailBatch final : public Table
{
    RECORD(KorvaneEmailBatch);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CompanyId);
    COLUMN(QString, Recepient);
    COLUMN(QString, EmailSubject, Length(2000));
    COLUMN(QString, EmailText, Length(2000));
    COLUMN(int, SuccessCode);
    COLUMN(QString, SuccessReason);
};

} // namespace korvane
