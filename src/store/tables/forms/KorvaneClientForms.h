/*
 * Declares the server's record of one form on one employee's device: its content, titles, folder,
 * dates and a row of state flags. The flags are separate booleans rather than one state code, so
 * several can be set at the same time and setting one does not clear another.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A form instance on an employee's mobile device with its state flags.
class KorvaneClientForms final : public Table
{
    RECORD(KorvaneClientForms);

    // Declares its id column directly instead of through COMMON_COLUMNS, so the columns which that
    // macro brings to the other tables are not to be expected here.
    ID_COLUMN(Indexed, DefaultField);
    COLUMN(int, EmployeeId, Indexed);
    COLUMN(QString, KorId, Indexed);
    COLUMN(QString, FormName);
    COLUMN(QString, BackColor);
    COLUMN(QString, Title1, Initial(""));
    COLUMN(QString, Title2, Initial(""));
    COLUMN(QString, Title3, Initial(""));
    COLUMN(QString, Title4, Initial(""));
    COLUMN(LocalTime, ClientModified);
    COLUMN(LocalTime, ChangedDateUTC);
    COLUMN(QString, FolderName);
    COLUMN(int, KanbanFolderId);
    COLUMN(bool, IsDeleted);
    COLUMN(QString, XmlContent, XmlDocument);
    COLUMN(QString, CustomerRequired);
    COLUMN(QString, Folder);
    COLUMN(int, Version);
    COLUMN(QString, SourceFileName);
    COLUMN(LocalTime, DueDate);
    COLUMN(LocalTime, EndDate);
    COLUMN(bool, IsSubForm);
    COLUMN(QString, FormXml);
    // Starts as true, unlike the other flags of this table, which name no initial value. Code that
    // wants a form without an order item has to clear it explicitly.
    COLUMN(bool, CreatesOrderItem, Initial(true));
    COLUMN(QString, guid, Initial(""));
    COLUMN(LocalTime, SendOrOutDate);
    COLUMN(bool, IsClientGeneratedForm);
    COLUMN(bool, StateClientGeneratedFormSubmitted);
    COLUMN(bool, StateSetReceived);
    COLUMN(bool, StateTransmittedFormReceived);
    COLUMN(bool, StateSetDraft);
    COLUMN(bool, StateTransmittedFormDraft);
    COLUMN(bool, StateTransmittedFormOnWayToCustomer);
    COLUMN(bool, StateSetOnWayToCustomer);
    COLUMN(bool, StateClientGeneratedFormDeleted);
    COLUMN(bool, StateSetFormDeleted);
    COLUMN(bool, StateClientGeneratedFormDateChanged);
    COLUMN(bool, StateSetFormDateChanged);
};

} // namespace korvane
