/*
 * Declares the template from which device forms are made, with its report, attachment and e-mail
 * settings. Most captions here are text keys such as "table_name", whereas KorvaneFormRevision
 * gives its captions as German text.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A form template for the mobile client.
class KorvaneForms final : public Table
{
    RECORD(KorvaneForms);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, FileName, Header("table_filename"));
    COLUMN(QString, Author, Header("table_author"));
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(bool, AllowRejecting);
    COLUMN(QString, ReportFileName, Header("report_filename"));
    COLUMN(QString, ReportFileNameInternal);
    COLUMN(bool, IsAttachment);
    COLUMN(bool, IsAttachmentInternal);
    COLUMN(QString, AttachmentName);
    COLUMN(bool, IsSubForm, Header("is_subform"));
    COLUMN(int, OrderTypeId, Header("table_ordertype"));
    COLUMN(int, XmlExportHeaderId);
    COLUMN(QString, EmailBody, Length(4000));

    // A selection mark held on the object in memory; it is not a column, so it does not belong to
    // the stored template.
    VIRTUAL_FIELD(bool, IsSelected);

    PICKER_COLUMNS("Name", "FileName", "Author");
};

} // namespace korvane
