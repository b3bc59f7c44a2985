/*
 * Declares one sub-form as a row of its own, tied to its parent by ReceiveId. It has its own
 * content, template, print state and document-store state, so it can be processed separately from
 * the parent; it has no e-mail columns.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A sub-form of a received form.
class KorvaneReceiveSubForm final : public Table
{
    RECORD(KorvaneReceiveSubForm);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, ReceiveId);
    COLUMN(QString, KorId, Indexed);
    COLUMN(QString, XmlContent, XmlDocument);
    COLUMN(QString, XmlConvertedContent, XmlDocument);
    COLUMN(QString, ReportTemplate);
    COLUMN(int, State_Print);
    COLUMN(int, State_DMS);
    COLUMN(QString, DmsRelativePath);
    COLUMN(QString, DmsRelativePathInternal);
    COLUMN(int, CompanyId);
    COLUMN(QString, TableMaster);
    COLUMN(QString, TableDetail);
    COLUMN(bool, IsAttachment);
    COLUMN(bool, IsAttachmentInternal);
    COLUMN(QString, FormName);
    COLUMN(int, FormId);
};

} // namespace korvane
