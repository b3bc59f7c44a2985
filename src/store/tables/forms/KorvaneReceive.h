/*
 * Declares the record of a filled form and tracks what happens to it afterwards. The content is
 * kept both as received and converted, and printing, e-mailing and document storage each have
 * their own state column, so one step can be repeated or fail without touching the others. Order,
 * employee and customer are stored as ids; the objects themselves are virtual fields.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A filled form received from a device, with its print, e-mail and document-store states.
class KorvaneReceive final : public Table
{
    RECORD(KorvaneReceive);

    COMMON_COLUMNS(KeyCaptions);
    COLUMN(QString, KorId, Header("KorId"));
    COLUMN(QString, XmlContent, XmlDocument);
    COLUMN(QString, XmlConvertedContent, XmlDocument);
    COLUMN(QString, ReportTemplate);
    COLUMN(QString, ReportTemplateInternal);
    COLUMN(int, State, Indexed);
    // The customer-facing and the internal report have separate print states, matching the
    // separate templates and relative paths.
    COLUMN(int, State_Print, Header("Printstate"));
    COLUMN(int, State_Print_Internal, Header("Printinternalstate"));
    COLUMN(int, State_Email1, Header("Email1state"));
    COLUMN(int, State_Email2, Header("Email2state"));
    COLUMN(int, State_Email3, Header("Email3state"));
    COLUMN(int, State_DMS, Header("DMSState"));
    COLUMN(QString, DmsRelativePath);
    COLUMN(QString, DmsRelativePathInternal);
    COLUMN(int, CompanyId);
    COLUMN(QString, TableMaster);
    COLUMN(QString, TableDetail);
    // The two e-mails are described by parallel sets of columns told apart by the number in the
    // name; a new mail property has to be added to both sets.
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
    COLUMN(int, EmployeeId, Header("EmployeeId"), RelationTable("KorvaneEmployee"));
    COLUMN(int, CustomerId, Header("CustomerId"), RelationTable("KorvaneCustomer"));
    COLUMN(int, FormId);
    COLUMN(QString, FormName);
    COLUMN(int, OrderId, Header("OrderId"));
    COLUMN(int, OrderItemId);

    // Not stored with the form, which keeps only OrderId. If nobody fills it, OrderNumberOrOrderId
    // falls back to the id.
    VIRTUAL_FIELD(QString, OrderNumber);
    VIRTUAL_FIELD(KorvaneOrdersPtr, Order);
    VIRTUAL_FIELD(KorvaneEmployeePtr, Employee);
    VIRTUAL_FIELD(KorvaneCustomerPtr, Customer);

    DERIVED_FIELD(QString, OrderNumberOrOrderId);
};

} // namespace korvane
