/*
 * Declares the counterpart of KorvaneReceive for the older clients. The content, state and e-mail
 * columns largely carry the same names, but the employee is also known by short name, and a folder
 * is recorded. There are no order or form ids here and no virtual or derived fields, so code
 * written for KorvaneReceive cannot treat the two records alike.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A filled form received from a device of the older mobile client generation.
class KorvaneReceiveP9 final : public Table
{
    RECORD(KorvaneReceiveP9);

    COMMON_COLUMNS(KeyCaptions);
    COLUMN(QString, KorId);
    COLUMN(QString, XmlContent, XmlDocument);
    COLUMN(QString, XmlConvertedContent, XmlDocument);
    COLUMN(QString, ReportTemplate);
    COLUMN(int, State, Indexed);
    // One print state, in contrast to KorvaneReceive, which keeps a second one for the internal
    // report.
    COLUMN(int, State_Print);
    COLUMN(int, State_Email1);
    COLUMN(int, State_Email2);
    COLUMN(int, State_DMS);
    COLUMN(int, CompanyId);
    COLUMN(QString, TableMaster);
    COLUMN(QString, TableDetail);
    COLUMN(bool, Email1_enabled);
    COLUMN(QString, Email1_to);
    COLUMN(QString, Email1_cc);
    COLUMN(QString, Email1_bcc);
    COLUMN(QString, Email1_subject);
    COLUMN(QString, Email1_body);
    COLUMN(QString, Email1_attachment);
    COLUMN(bool, Email2_enabled);
    COLUMN(QString, Email2_to);
    COLUMN(QString, Email2_cc);
    COLUMN(QString, Email2_bcc);
    COLUMN(QString, Email2_subject);
    COLUMN(QString, Email2_body);
    COLUMN(QString, Email2_attachment);
    COLUMN(QString, EmployeeShortName);
    COLUMN(QString, KorvaneFolder);
    COLUMN(int, EmployeeId);
    COLUMN(int, CustomerId);
};

} // namespace korvane
